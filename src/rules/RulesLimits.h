#pragma once

// Board limits: cells are 50 pixels square on the 800 x 600 screen.
constexpr int MAX_GRID_WIDTH = 15;
constexpr int MAX_GRID_HEIGHT = 10;
constexpr int MAX_SEGMENTS = 5;
constexpr int MAX_BONUS_TYPES = 20;
constexpr int CELL_SIZE = 50;
constexpr int GEM_COLOURS = 7;

// What a gem holds: a colour 1..GEM_COLOURS or one of the bonus items.
enum TBonusType : int {
    BONUS_BLAST = 8,     // clears its eight neighbours
    BONUS_ROW = 9,       // clears its row
    BONUS_TORNADO = 10,  // a twister sweeps its column from the top
    BONUS_STAR = 11,     // destroys the gem clicked next
    BONUS_PAINT = 12,    // a brick layer off every unlocked cell of its 3 x 3 square
    BONUS_AXE = 13,      // a brick layer off the unlocked cell clicked next
    BONUS_KEY = 14,      // frees the lock clicked next
};
constexpr int FIRST_BONUS_TYPE = BONUS_BLAST;
constexpr int LAST_BONUS_TYPE = BONUS_KEY;
