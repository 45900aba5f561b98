#pragma once

#include "screens/CreditsScreen.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/InstructionsScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"

// Every screen of the game, made once at start, and the ways that lead from one to another.
class TScreenSet {
public:
    TPlayScreen Play;
    TGameOverScreen GameOver;
    TGameFinishedScreen GameFinished;
    TOptionsScreen Options;
    TCreditsScreen Credits;
    TInstructionsScreen Instructions;

    TScreenSet();
    // The screen the program opens on.
    TScreen* First();
};
