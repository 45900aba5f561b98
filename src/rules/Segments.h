#pragma once
#include "rules/BoardState.h"

// The runs of playing cells down each column, top first: a hole splits a column, and new
// gems enter each run at its top. A column without a playing cell has no run (and its
// first top reads -1).
struct TSegments {
    int top[MAX_GRID_WIDTH][MAX_SEGMENTS]{};
    int count[MAX_GRID_WIDTH]{};
};

TSegments FindSegments(const TBoardState& board);
