#pragma once
#include <array>
#include <utility>
#include <vector>

#include "rules/BoardState.h"
#include "rules/SeededRandom.h"

// The gems a level opens with.
struct TOpening {
    std::array<std::array<int, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> types{};  // 0 in a hole
    std::vector<std::pair<int, int>> creatures;  // the cells given a creature, in the order given
};

// Fills every playing cell of `layout` (whose gem types are the bonus items the level places,
// 0 elsewhere) row by row: a random colour of the level's `colours` that makes no run of three
// with the two cells to its left or above, then a creature in 15 % of the colour gems, at
// random cells. Every draw comes from the rules' generator.
TOpening PlanOpening(const TBoardState& layout, const std::array<int, 14>& colours, int colourCount, TRandom& random);
