#include "screens/ScreenSet.h"

TScreenSet::TScreenSet() {
    Play.GameOverScreen = &GameOver;
    Play.GameFinished = &GameFinished;
    // No map yet: the results scroll leads straight into the next level.
    Play.AfterLevelComplete = nullptr;
    // No title yet: Escape on the board saves the run and ends the program, and the end of
    // a run starts the player's saved run again.
    Play.EscapeDestination = nullptr;
    // The pause menu's Options and Help lead here; the credits go back to the options.
    Play.OptionsScreen = &Options;
    Play.HelpScreen = &Instructions;
    Options.CreditsScreen = &Credits;
    Credits.Destination = &Options;
    GameOver.Next = &Play;
    GameFinished.Next = &Play;
}

TScreen* TScreenSet::First() { return &Play; }
