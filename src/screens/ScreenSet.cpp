#include "screens/ScreenSet.h"

TScreenSet::TScreenSet(TScreenContext& context)
    : Title(context), Play(context), GameOver(context), GameFinished(context), HighScores(context), Map(context),
      Book(context), Options(context), Credits(context), Instructions(context) {
    // Play: a new run hears the story's introduction in the book, which then opens the map;
    // a run under way goes straight to the map. The title music plays on over both.
    Title.NewRunDestination = &Book;
    Title.ContinueDestination = &Map;
    Title.PlayFadesMusic = 0;
    Title.HighScoresDestination = &HighScores;
    Title.KeepMusicFrom = {&HighScores, &Map, &Options, &Instructions};
    HighScores.Back = HighScores.Home = &Title;
    Book.IntroFrom = &Title;
    Book.IntroDestination = &Map;
    // The map leads through the book into the level, and back to the title.
    Map.Book = &Book;
    Map.Play = &Play;
    Map.ExitDestination = &Title;
    Book.FinalDestination = &Play;
    Book.EscapeDestination = &Title;
    Play.GameOverScreen = &GameOver;
    Play.GameFinished = &GameFinished;
    // After a won level's results the map shows the way on.
    Play.AfterLevelComplete = &Map;
    // The pause menu's Save and Exit (and Escape while it cannot open) saves the run and goes
    // back to the title, as do the ends of a run.
    Play.EscapeDestination = &Title;
    GameOver.Next = &Title;
    GameFinished.Next = &Title;
    // A name entered at the end of a run shows the table with its line; a run that won every
    // level is entered after the closing page, on the same name field as a lost one.
    GameOver.TableScreen = &HighScores;
    GameFinished.EntryScreen = &GameOver;
    // The options and the instructions, from the title or the pause menu, go back to
    // whichever opened them; the credits go back to the options.
    Title.OptionsDestination = &Options;
    Title.InstructionsDestination = &Instructions;
    Play.OptionsScreen = &Options;
    Play.HelpScreen = &Instructions;
    Options.CreditsScreen = &Credits;
    Credits.Destination = &Options;
    // Before the very first level the book shows the instructions once, which then lead
    // into the level.
    Book.OpenInstructions = [this](TScreen* then) -> TScreen* {
        Instructions.Destination = then;
        return &Instructions;
    };
    Instructions.StoryBook = &Book;
}

void TScreenSet::ProgramClosing(TScreen* current) {
    // The game screen may hold its level while the options or help are visited from it.
    Play.ProgramClosing();
    if (current == &GameOver) GameOver.ProgramClosing();
    if (current == &GameFinished) GameFinished.ProgramClosing();
}

TScreen* TScreenSet::First() {
    if (Play.StartLevel > 0 || !Play.LevelFile.empty()) return &Play;
    return &Title;
}
