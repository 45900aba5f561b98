#pragma once
#include "rules/RulesLimits.h"

// The cells a bonus item used at [x, y] acts on, in the order it acts on them; `visit(cx, cy)`
// is called for each, edges not clipped (a cell off the board is the caller's to skip).
// The blast reaches its eight neighbours, the row item its whole row and the paint pot its
// 3 x 3 square (each row of them from the top, left to right); the tornado's twister sweeps
// its whole column from the top. The star, axe and key act on the one cell they are aimed
// at, so they have no reach of their own here.
template <typename Visit>
void ForEachCellInReach(int kind, int x, int y, int width, int height, Visit&& visit) {
    switch (kind) {
    case BONUS_BLAST:
    case BONUS_PAINT:
        for (int cy = y - 1; cy <= y + 1; ++cy)
            for (int cx = x - 1; cx <= x + 1; ++cx)
                if (kind == BONUS_PAINT || cx != x || cy != y) visit(cx, cy);
        break;
    case BONUS_ROW:
        for (int cx = 0; cx < width; ++cx) visit(cx, y);
        break;
    case BONUS_TORNADO:
        for (int cy = 0; cy < height; ++cy) visit(x, cy);
        break;
    default:
        break;
    }
}
