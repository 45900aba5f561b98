/*
 * Fills the board through the rule engine, then hands the rules' events to the board with
 * TakeRulesEvents; the capped variant also logs a layout that still has no move.
 */
#include "board/BoardFill.h"

#include "board/Board.h"
#include "board/GemList.h"
#include "persistence/ErrorMessage.h"

void FillGrid(TBoard& board) {
    board.Rules.Fill();
    board.TakeRulesEvents();
}

int FillGridWithMove(TBoard& board) {
    const int fills = board.Rules.FillWithMove(MAX_OPENING_FILLS);
    board.TakeRulesEvents();
    if (fills >= MAX_OPENING_FILLS && board.Rules.NoMoreMoves(0))
        ErrorLogWrite("Level has no possible move after " + std::to_string(fills) + " fills");
    return fills;
}
