#pragma once

#include "screens/BookScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoresScreen.h"
#include "screens/InstructionsScreen.h"
#include "screens/LevelSelectScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"
#include "screens/TitleScreen.h"

// Every screen of the game, made once at start, and the ways that lead from one to another.
class TScreenSet {
public:
    TTitleScreen Title;
    TPlayScreen Play;
    TGameOverScreen GameOver;
    TGameFinishedScreen GameFinished;
    THighScoresScreen HighScores;
    TLevelSelectScreen Map;
    TBookScreen Book;
    TOptionsScreen Options;
    TCreditsScreen Credits;
    TInstructionsScreen Instructions;

    // Every screen works with the services of `context`.
    explicit TScreenSet(TScreenContext& context);
    // The screen the program opens on: the title, or the board when a level was asked for.
    TScreen* First();
    // The window is closing (or the player quit): whatever run is in hand is kept, and a
    // run that has ended is closed without asking anything.
    void ProgramClosing(TScreen* current);
};
