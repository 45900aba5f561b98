#include "screens/ScreenSet.h"

TScreenSet::TScreenSet() {
    // No map or story book yet: Play goes straight to the board.
    Title.NewRunDestination = &Play;
    Title.ContinueDestination = &Play;
    Title.PlayFadesMusic = 1;
    Title.HighScoresDestination = &HighScores;
    Title.KeepMusicFrom = {&HighScores, &Options, &Instructions};
    HighScores.Back = &Title;
    Play.GameOverScreen = &GameOver;
    Play.GameFinished = &GameFinished;
    // No map yet: the results scroll leads straight into the next level.
    Play.AfterLevelComplete = nullptr;
    // The pause menu's Save and Exit (and Escape while it cannot open) saves the run and goes
    // back to the title, as do the ends of a run.
    Play.EscapeDestination = &Title;
    GameOver.Next = &Title;
    GameFinished.Next = &Title;
    // The options and the instructions, from the title or the pause menu, go back to
    // whichever opened them; the credits go back to the options.
    Title.OptionsDestination = &Options;
    Title.InstructionsDestination = &Instructions;
    Play.OptionsScreen = &Options;
    Play.HelpScreen = &Instructions;
    Options.CreditsScreen = &Credits;
    Credits.Destination = &Options;
}

TScreen* TScreenSet::First() {
    if (Play.StartLevel > 0 || !Play.LevelFile.empty()) return &Play;
    return &Title;
}
