// The board's side of the diagonal gauge: the "gauge full" text's clock. The rules keep the
// gauge, the reminder while the diagonal swap waits unused, and the swap that uses it up.
#include <algorithm>

#include "board/GameGrid.h"
#include "resources/LogicClock.h"

void TGameGrid::DiagonalManage() { DiagonalTextCounter = std::max(0.0f, DiagonalTextCounter - LogicClock().Delta); }
