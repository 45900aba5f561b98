#include "screens/ScreenSet.h"

TScreenSet::TScreenSet() {
    // Play: a new run hears the story's introduction in the book, which then opens the map;
    // a run under way goes straight to the map. The title music plays on over both.
    Title.NewRunDestination = &Book;
    Title.ContinueDestination = &Map;
    Title.PlayFadesMusic = 0;
    Title.HighScoresDestination = &HighScores;
    Title.KeepMusicFrom = {&HighScores, &Map};
    HighScores.Back = &Title;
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
    // Escape on the board saves the run and goes back to the title, as do the ends of a run.
    Play.EscapeDestination = &Title;
    GameOver.Next = &Title;
    GameFinished.Next = &Title;
}

TScreen* TScreenSet::First() {
    if (Play.StartLevel > 0 || !Play.LevelFile.empty()) return &Play;
    return &Title;
}
