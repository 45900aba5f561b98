#include "screens/ScreenSet.h"

TScreenSet::TScreenSet() {
    // No map or story book yet: Play goes straight to the board.
    Title.NewRunDestination = &Play;
    Title.ContinueDestination = &Play;
    Title.PlayFadesMusic = 1;
    Title.HighScoresDestination = &HighScores;
    Title.KeepMusicFrom = {&HighScores};
    HighScores.Back = &Title;
    Play.GameOverScreen = &GameOver;
    Play.GameFinished = &GameFinished;
    // No map yet: the results scroll leads straight into the next level.
    Play.AfterLevelComplete = nullptr;
    // Escape on the board saves the run and goes back to the title, as do the ends of a run.
    Play.EscapeDestination = &Title;
    GameOver.Next = &Title;
    GameFinished.Next = &Title;
}

TScreen* TScreenSet::First() {
    if (Play.StartLevel > 0 || !Play.LevelFile.empty()) return &Play;
    return &Title;
}
