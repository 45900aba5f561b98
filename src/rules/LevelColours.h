#pragma once
#include <array>

#include "rules/RulesLimits.h"
#include "rules/SeededRandom.h"

// The colours a level plays with: `count` different colours (at most GEM_COLOURS) drawn
// from the rules' generator, in the order drawn; the rest of the table is left as it was.
void DrawLevelColours(TRandom& random, int count, std::array<int, 14>& colours);
