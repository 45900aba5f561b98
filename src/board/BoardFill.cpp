#include "board/BoardFill.h"

#include <cmath>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "persistence/ErrorMessage.h"

namespace {
// True when two gems of `type` lie next to [x, y] in the direction (stepX, stepY).
bool PairBefore(const TBoard& board, int x, int y, int stepX, int stepY, int type) {
    for (int i = 1; i <= 2; ++i) {
        const TCell* c = board.CellAt(x - i * stepX, y - i * stepY);
        if (!c || !c->Gem || c->Gem->GemType != type) return false;
    }
    return true;
}
}  // namespace

void FillGrid(TBoard& board) {
    board.Gems = std::make_unique<TGemList>(board);
    int colours = 0;
    for (int y = 0; y < board.Grid->levelheight; ++y)
        for (int x = 0; x < board.Grid->levelwidth; ++x) {
            TCell& cell = *board.Cells[x][y];
            cell.Gem.reset();
            if (!cell.active) continue;
            int type = cell.bonus;
            if (type <= 0) {
                // Two pairs can rule out at most two colours; the bound only matters for a
                // level with fewer than three colours, which then keeps its run.
                int draws = 0;
                do type = board.RandomGemType();
                while ((PairBefore(board, x, y, 1, 0, type) || PairBefore(board, x, y, 0, 1, type)) && ++draws < 100);
                ++colours;
            }
            auto gem = TGem::Make(board, x, y, type, 0);
            gem->locked = cell.gemlocked;
            board.Gems->Append(gem);
            cell.Gem = gem;
        }
    const int creatures = static_cast<int>(std::floor(0.15 * colours));
    for (int i = 0; i < creatures; ++i) {
        for (;;) {
            TCell* c = board.CellAt(board.RulesRandom.Rand(0, board.Grid->levelwidth - 1), board.RulesRandom.Rand(0, board.Grid->levelheight - 1));
            TGem* g = c ? c->Gem.get() : nullptr;
            if (g && g->GemType >= 1 && g->GemType <= GEM_COLOURS && !g->Wuzzet) {
                g->CreateWuzzet();
                break;
            }
        }
    }
}

int FillGridWithMove(TBoard& board) {
    for (int fills = 1;; ++fills) {
        FillGrid(board);
        if (!board.Grid->NoMoreMoves(0)) return fills;
        if (fills >= MAX_OPENING_FILLS) {
            ErrorLogWrite("Level has no possible move after " + std::to_string(fills) + " fills");
            return fills;
        }
    }
}
