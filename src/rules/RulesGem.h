#pragma once

// One piece as the rules move it: where it is (in logical screen pixels, as the board is
// laid out on the 800 x 600 screen, so falls and tornadoes meet it where it is shown), how
// fast it moves, and what it is. `id` names it to whoever shows it.
struct TRulesGem {
    int id = 0;
    int gx = -1, gy = -1;  // the cell it is over; gy is -1 above the board
    float x = 0.0f, y = 0.0f;
    float dx = 0.0f, dy = 0.0f;  // pixels per tick; dy > 0 while it falls
    int type = 0;      // a colour 1..GEM_COLOURS, a bonus item, or -1 once it no longer counts
    int origType = 0;  // what it was made as
    int swapping = 0;
    int locked = 0;
    int creature = 0;
    int activating = 0;  // a triggered bonus item plays out before it explodes
    float explosionCounter = 0.0f;  // ticks left of its explosion; 0 when it is not exploding
    float explosionLength = 60.0f;
};
