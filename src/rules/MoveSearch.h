#pragma once

#include "rules/BoardState.h"

// One move a player could make on a resting board: a swap of [x, y] with [x2, y2] that
// makes a run of three at once, or a click on a bonus item at [x, y].
struct TMove {
    int x = -1, y = -1;
    int x2 = -1, y2 = -1;  // -1 for a bonus item
    int diagonal = 0;      // 0 straight, 1 down and left, 2 down and right
    int bonus = 0;         // the item's type, or 0 for a swap
    int colour = 0;        // the colour of the run a swap makes
    int hintX = -1, hintY = -1;  // the gem a hint points at: the one that completes the run
};

// Lists the moves of a board without touching it: the opening fill, the dead-board test,
// the hints and the level checker's bot all see the same moves in the same order.
class TMoveSearch {
public:
    explicit TMoveSearch(const TBoardState& board) : board_(board) {}

    // Calls visit(const TMove&) for every move in search order (rows from the top, each cell
    // against the cell below, to the right and, while diagonal moves are allowed, the two
    // lower diagonals; a bonus item where it lies) until visit returns true. True when it did.
    template <typename Visit>
    bool ForEach(Visit&& visit) const {
        const int lastX = board_.width - 1, lastY = board_.height - 1;
        for (int y = 0; y <= lastY; ++y)
            for (int x = 0; x <= lastX; ++x) {
                const TCellRecord* cell = board_.At(x, y);
                if (!cell || !cell->active) continue;
                const TGemRecord& g = cell->gem;
                if (g.type != 0 && g.locked) continue;
                if (g.type > GEM_COLOURS) {
                    // A bonus item can always be clicked.
                    TMove m;
                    m.x = m.hintX = x;
                    m.y = m.hintY = y;
                    m.bonus = g.type;
                    if (visit(static_cast<const TMove&>(m))) return true;
                    continue;
                }
                if (g.type == -1) continue;
                const int targets[4][3] = {{x, y + 1, 0}, {x + 1, y, 0}, {x - 1, y + 1, 1}, {x + 1, y + 1, 2}};
                for (int k = 0; k < 4; ++k) {
                    const auto [x2, y2, diagonal] = targets[k];
                    if (x2 < 0 || x2 > lastX || y2 > lastY || (diagonal && !board_.diagonalMoves)) continue;
                    TMove m;
                    if (!SwapMakesRun(x, y, x2, y2, diagonal, m)) continue;
                    if (visit(static_cast<const TMove&>(m))) return true;
                }
            }
        return false;
    }

    // True when swapping [x, y] with [x2, y2] makes a run of three at once (looked for in
    // the window a swap can reach); fills the move in.
    bool SwapMakesRun(int x, int y, int x2, int y2, int diagonal, TMove& move) const;

private:
    // The colour at [x, y] as it would be with [sx, sy] and [tx, ty] swapped; 0 for none.
    int TypeAfterSwap(int x, int y, int sx, int sy, int tx, int ty) const;

    const TBoardState& board_;
};
