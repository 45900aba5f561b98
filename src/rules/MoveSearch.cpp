#include "rules/MoveSearch.h"

#include <algorithm>

namespace {
// Counts runs along a line of cells; true (and the colour) at the third gem in a row.
template <typename At>
bool ThreeInLine(int from, int to, At at, int& colour) {
    int run = 0, last = 0;
    for (int i = from; i <= to; ++i) {
        const int t = at(i);
        if (t == 0) {
            run = 0;
        } else if (t == last) {
            if (++run == 3) {
                colour = t;
                return true;
            }
        } else {
            run = 1;
        }
        last = t;
    }
    return false;
}
}  // namespace

int TMoveSearch::TypeAfterSwap(int x, int y, int sx, int sy, int tx, int ty) const {
    if (x == sx && y == sy) x = tx, y = ty;
    else if (x == tx && y == ty) x = sx, y = sy;
    const TGemRecord* g = board_.GemAt(x, y);
    if (!g) return 0;
    const int t = g->type;
    return t >= 1 && t <= GEM_COLOURS ? t : 0;
}

bool TMoveSearch::SwapMakesRun(int x, int y, int x2, int y2, int diagonal, TMove& move) const {
    const TCellRecord* source = board_.At(x, y);
    const TCellRecord* target = board_.At(x2, y2);
    if (!target || !target->active) return false;
    // The pointer never swaps into an empty cell, so neither may a hint or the dead-board
    // test: a board whose only "moves" are such swaps is dead for the player.
    if (!source || source->gem.type == 0 || target->gem.type == 0) return false;
    if (target->gem.locked || target->gem.type == -1) return false;
    const int lastX = board_.width - 1, lastY = board_.height - 1;
    auto at = [&](int cx, int cy) { return TypeAfterSwap(cx, cy, x, y, x2, y2); };
    int colour = 0;
    bool run = false;
    // The rows of the swap: the source's and the one below it, widened by one for a diagonal.
    for (int row = y; row <= std::min(y + 1, lastY) && !run; ++row) {
        const int widen = (row == y + 1 && diagonal != 0) ? 1 : 0;
        const int from = std::max(x - 2 - widen, 0), to = std::min(x + 3 + widen, lastX);
        run = ThreeInLine(from, to, [&](int i) { return at(i, row); }, colour);
    }
    // The columns of the swap.
    const int firstColumn = diagonal == 1 ? x - 1 : x, lastColumn = diagonal == 1 ? x : x + 1;
    for (int col = std::max(firstColumn, 0); col <= std::min(lastColumn, lastX) && !run; ++col) {
        const int widen = (col == lastColumn && diagonal != 0) ? 1 : 0;
        const int from = std::max(y - 2 - widen, 0), to = std::min(y + 3 + widen, lastY);
        run = ThreeInLine(from, to, [&](int i) { return at(col, i); }, colour);
    }
    if (!run) return false;
    move = TMove{};
    move.x = x, move.y = y, move.x2 = x2, move.y2 = y2;
    move.diagonal = diagonal;
    move.colour = colour;
    // The hint points at the gem whose move completes the run.
    const bool sourceCompletes = source->gem.type == colour;
    move.hintX = sourceCompletes ? x : x2;
    move.hintY = sourceCompletes ? y : y2;
    return true;
}
