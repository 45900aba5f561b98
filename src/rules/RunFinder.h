#pragma once
#include <array>
#include <cstdint>

#include "rules/BoardState.h"

// The runs of three or more gems of one colour in a row or a column.
struct TRuns {
    std::array<std::array<std::uint8_t, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> marked{};
    int total = 0;  // the length of every run, a cell where two runs cross counted in both
    int cells = 0;  // the cells marked
};

// Finds every run on the board. A run begins on a colour and goes on through gems of the
// same colour; a bonus item, an exploding gem, an empty cell or a hole ends it, and so does
// a gem in a swap unless `includeSwapping` (the swap being tested counts as made).
TRuns FindRuns(const TBoardState& board, bool includeSwapping);
