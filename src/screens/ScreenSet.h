#pragma once

#include "screens/BookScreen.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/LevelSelectScreen.h"
#include "screens/PlayScreen.h"

// Every screen of the game, made once at start, and the ways that lead from one to another.
class TScreenSet {
public:
    TPlayScreen Play;
    TGameOverScreen GameOver;
    TGameFinishedScreen GameFinished;
    TLevelSelectScreen Map;
    TBookScreen Book;

    TScreenSet();
    // The screen the program opens on.
    TScreen* First();
    // Where "play" leads for the current player: a run at its first level (new, or
    // finished) opens the book at the introduction, which leads to the map; any other run
    // goes straight to the map.
    TScreen* PlayEntrance();
};
