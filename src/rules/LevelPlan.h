#pragma once
#include <array>
#include <string>
#include <vector>

#include "rules/RulesLimits.h"

// One cell as a level file lays it out.
struct TLevelCell {
    int active = 0;  // a playing cell; 0 is a hole
    int gold = 0;    // the brick layer
    int armour = 0;  // the armour layer above it
    int locked = 0;  // the gem that starts here is locked
    int bonus = 0;   // the bonus item that starts here, 0 for a gem of a random colour
};

// What a level file holds: a few header lines and one line of cell codes per board row.
// The file is input like any other: every value is clamped into the tables it indexes.
struct TLevelPlan {
    std::string name;           // the optional "REM,name" line
    int timeLimitSeconds = 0;
    std::vector<int> bonusTypes;  // as listed; the board keeps those that are bonus items
    int width = 1, height = 1;    // 1..MAX_GRID_WIDTH, 1..MAX_GRID_HEIGHT
    int offsetX = 0, offsetY = 0;
    std::array<std::array<TLevelCell, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> cells{};
    int layers = 0;   // brick and armour layers in all
    int locked = 0;   // locked gems
    int playing = 0;  // playing cells; a level without one cannot be played
};

// Reads a level file's text (lines end in "\n" or "\r\n").
TLevelPlan ReadLevelPlan(const std::string& text);
