#pragma once
#include <span>

#include "rules/SeededRandom.h"

// What decides which bonus item a cleared gem may leave behind.
struct TBonusOdds {
    std::span<const int> levelTypes;  // the items the level lists (a type may repeat: more likely)
    int layersLeft = 0;               // brick and armour layers left on the board
    int lockedLeft = 0;               // locked gems left
    int playerLevel = 1;              // the player's level in the run
    bool anyGemLocked = false;        // some gem on the board is locked now
};

// The chance, in thousandths, that a cleared gem leaves a bonus item: doubled near the end
// of a level while locks alone would not finish it.
int BonusChancePerMille(int layersLeft, int lockedLeft);

// Draws the item a cleared gem leaves, 0 for none. Near the end of a level keys join in
// while one or two locks are left, and axes (from the player's fourth level) while bricks
// outnumber locks; a key is only offered while some gem is locked.
int DrawBonusType(const TBonusOdds& odds, TRandom& random);
