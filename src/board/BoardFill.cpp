#include "board/BoardFill.h"

#include <cmath>

#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "media/Random.h"
#include "persistence/ErrorMessage.h"

namespace {
// True when two gems of `type` lie next to [x, y] in the direction (stepX, stepY).
bool PairBefore(int x, int y, int stepX, int stepY, int type) {
    for (int i = 1; i <= 2; ++i) {
        const TCell* c = CellAt(x - i * stepX, y - i * stepY);
        if (!c || !c->Gem || c->Gem->GemType != type) return false;
    }
    return true;
}
}  // namespace

void FillGrid() {
    Gems = std::make_unique<TGemList>();
    int colours = 0;
    for (int y = 0; y < Grid->levelheight; ++y)
        for (int x = 0; x < Grid->levelwidth; ++x) {
            TCell& cell = *Cells[x][y];
            cell.Gem.reset();
            if (!cell.active) continue;
            int type = cell.bonus;
            if (type <= 0) {
                // Two pairs can rule out at most two colours; the bound only matters for a
                // level with fewer than three colours, which then keeps its run.
                int draws = 0;
                do type = TGem::Random();
                while ((PairBefore(x, y, 1, 0, type) || PairBefore(x, y, 0, 1, type)) && ++draws < 100);
                ++colours;
            }
            auto gem = TGem::Make(x, y, type, 0);
            gem->locked = cell.gemlocked;
            Gems->Append(gem);
            cell.Gem = gem;
        }
    const int creatures = static_cast<int>(std::floor(0.15 * colours));
    for (int i = 0; i < creatures; ++i) {
        for (;;) {
            TCell* c = CellAt(Rand(0, Grid->levelwidth - 1), Rand(0, Grid->levelheight - 1));
            TGem* g = c ? c->Gem.get() : nullptr;
            if (g && g->GemType >= 1 && g->GemType <= 7 && !g->Wuzzet) {
                g->CreateWuzzet();
                break;
            }
        }
    }
}

int FillGridWithMove() {
    for (int fills = 1;; ++fills) {
        FillGrid();
        if (!Grid->NoMoreMoves(0)) return fills;
        if (fills >= MAX_OPENING_FILLS) {
            ErrorLogWrite("Level has no possible move after " + std::to_string(fills) + " fills");
            return fills;
        }
    }
}
