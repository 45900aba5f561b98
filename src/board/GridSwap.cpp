// The board's logic update: the pointer becomes the rules' presses, the rules run in the
// parts of the update their effects belong to, and the board shows what they did.
#include <cmath>

#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "resources/LogicClock.h"
#include "sprites/SineCounter.h"

void TGameGrid::Manage(const TPointerInput& pointer, const TBoardKeys& keys) {
    TBoardRules& rules = Board.Rules;
    rules.playerLevel = Board.Host->PlayerLevel();
    rules.levelEndAllowed = Board.Host->LevelMayEnd();
    FollowPointer(pointer);
    CheckMouse(pointer);
    ManageKeys(keys);
    MouseUpFlag = pointer.held ? 0 : 1;
    AnimatePointer();
    IntroFlash();
    RandomFlash();
    glow->Manage();
    glow2->Manage();
    DiagonalManage();
    const float before = rules.noMoreCounter;
    rules.StepMoves(LogicClock().Delta);
    Board.TakeRulesEvents();
    Board.Gems->Manage();
    rules.StepFalls();
    Board.TakeRulesEvents();
    ManageNoMoreMoves(before);
}

int TGameGrid::CheckMouse(const TPointerInput& pointer) {
    if (SwapCounter > 0 || Board.Host->OutroRunning() || NoMoreCounter > 0) return 0;
    const int px = pointer.x - sx, py = pointer.y - sy;
    if (px < 0 || py < 0) {
        mx = my = -1;
        return 1;
    }
    mx = px / CELL_SIZE;
    my = py / CELL_SIZE;
    if (mx >= levelwidth || my >= levelheight) return 0;
    if (!Board.Cells[mx][my]->active) return 0;
    // A press counts from the events: a press and release that came in the same update
    // (a quick tap) leave the button up but still make a click.
    if (!pointer.held && !pointer.pressed) return 1;
    const bool fresh = pointer.pressed || MouseUpFlag == 1;
    // A held drag swaps diagonally only from the part of the cell the mask marks.
    const int ix = pointer.x - sx - CELL_SIZE * mx, iy = pointer.y - sy - CELL_SIZE * my;
    const bool onDiagonal = fresh || !DiagonalMoves || Board.Art.DiagonalMask.ReadPixel(ix, iy) != 0;
    const int taken = Board.Rules.Press(mx, my, fresh, onDiagonal);
    Board.TakeRulesEvents(false);
    return taken;
}

int TGameGrid::LevelEndStart() {
    Board.Rules.levelEndAllowed = Board.Host->LevelMayEnd();
    const int started = Board.Rules.LevelEndStart();
    Board.TakeRulesEvents();
    return started;
}
