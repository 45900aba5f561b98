#include "board/BoardFill.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "persistence/ErrorMessage.h"
#include "rules/OpeningFill.h"

void FillGrid(TBoard& board) {
    board.Gems = std::make_unique<TGemList>(board);
    TBoardState layout = board.State();
    for (int x = 0; x < layout.width; ++x)
        for (int y = 0; y < layout.height; ++y) {
            const TCell* cell = board.CellAt(x, y);
            layout.cells[x][y].gem = TGemRecord{};
            if (cell && cell->bonus > 0) layout.cells[x][y].gem.type = cell->bonus;
        }
    const TOpening opening = PlanOpening(layout, board.GemTypesInLevel, board.NumGemTypes, board.RulesRandom);
    for (int y = 0; y < board.Grid->levelheight; ++y)
        for (int x = 0; x < board.Grid->levelwidth; ++x) {
            TCell& cell = *board.Cells[x][y];
            cell.Gem.reset();
            if (!cell.active) continue;
            auto gem = TGem::Make(board, x, y, opening.types[x][y], 0);
            gem->locked = cell.gemlocked;
            board.Gems->Append(gem);
            cell.Gem = gem;
        }
    for (const auto& [x, y] : opening.creatures) board.Cells[x][y]->Gem->CreateWuzzet();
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
