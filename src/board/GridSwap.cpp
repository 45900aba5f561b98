// The board's logic update: the pointer path that selects and swaps gems, the swap itself,
// refused swaps sliding back, and the level end once the board rests.
#include <cmath>
#include <cstdlib>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "sprites/SineCounter.h"

void TGameGrid::Manage(const TPointerInput& pointer) {
    CheckMouse(pointer);
    MouseUpFlag = pointer.held ? 0 : 1;
    AnimatePointer();
    IntroFlash();
    RandomFlash();
    glow->Manage();
    glow2->Manage();
    HintManage();
    SwapManage();
    DiagonalManage();

    const int previous = BlockInput;
    const int exploding = Board.Gems->Manage();
    const int outro = Board.Host->OutroRunning();
    // The dead-board sequence keeps input blocked until the level restarts.
    if (!outro && NoMoreCounter <= 0) BlockInput = exploding;
    DropGems();
    if (SwapCounter > 0) BlockInput = 1;
    if (!outro && previous == 1 && BlockInput == 0) LevelEndTest();
    ManageNoMoreMoves();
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
    TCell& pointed = *Board.Cells[mx][my];
    if (!pointed.active) return 0;
    // A press counts from the events: a press and release that came in the same update
    // (a quick tap) leave the button up but still make a click.
    const bool pressedNow = pointer.pressed;
    if (!pointer.held && !pressedNow) return 1;

    const bool freshPress = pressedNow || MouseUpFlag == 1;
    if (Mode == 0) {
        if (!freshPress) return 0;
        MouseUpFlag = 0;
        TGem* g = pointed.Gem.get();
        if (!g || g->GemType == -1) {
            Board.PlaySound(InvalidSound);
            return 1;
        }
        if (g->locked) {
            Board.PlaySound(LockedSound);
            return 1;
        }
        if (g->GemType == BONUS_BLAST || g->GemType == BONUS_ROW || g->GemType == BONUS_TORNADO ||
            g->GemType == BONUS_PAINT) {
            BonusClick(mx, my);
            return 1;
        }
        CursorSet(mx, my);
        Board.PlaySound(ClickSound);
        if (g->GemType == BONUS_STAR || g->GemType == BONUS_AXE || g->GemType == BONUS_KEY) SetBonusPointer(g->GemType, 0);
        return 1;
    }

    if (mx == cx && my == cy) {
        if (freshPress) {
            Board.PlaySound(ClickReverseSound);
            CursorClear();
            RestorePointer();
        }
        return 1;
    }
    TCell* selectedCell = Board.CellAt(cx, cy);
    TGem* selected = selectedCell ? selectedCell->Gem.get() : nullptr;
    const int selectedType = selected ? selected->GemType : 0;
    if ((selectedType == BONUS_STAR || selectedType == BONUS_AXE || selectedType == BONUS_KEY) && !freshPress) return 1;
    if (selectedType > GEM_COLOURS) {
        if (BonusTarget(mx, my)) CursorClear();
        return 1;
    }
    TGem* target = pointed.Gem.get();
    if (target && target->locked) {
        Board.PlaySound(LockedSound);
        CursorClear();
        return 1;
    }
    if (DiagonalMoves && !freshPress) {
        const int ix = pointer.x - sx - CELL_SIZE * mx, iy = pointer.y - sy - CELL_SIZE * my;
        if (Board.Art.DiagonalMask.ReadPixel(ix, iy) == 0) return 1;
    }
    const int ax = std::abs(mx - cx), ay = std::abs(my - cy);
    const bool orthogonal = ax + ay == 1;
    const bool diagonal = DiagonalMoves && ax == 1 && ay == 1;
    if (!orthogonal && !diagonal) {
        Board.PlaySound(ClickReverseSound);
        CursorClear();
        return 1;
    }
    if (!target || target->GemType == -1) return 1;
    StartSwap();
    return 1;
}

void TGameGrid::StartSwap() {
    TCell* fromCell = Board.CellAt(cx, cy);
    if (!fromCell || !fromCell->Gem) {
        CursorClear();
        return;
    }
    dx = mx;
    dy = my;
    HintEnd();
    const float v = CELL_SIZE / SwapTime;
    TCell& from = *fromCell;
    TCell& to = *Board.Cells[dx][dy];
    SwapDest = to.Gem;
    if (SwapDest) {
        SwapDest->dx = (cx - dx) * v;
        SwapDest->dy = (cy - dy) * v;
        SwapDest->Swapping = 1;
    }
    SwapSource = from.Gem;
    SwapSource->dx = (dx - cx) * v;
    SwapSource->dy = (dy - cy) * v;
    SwapSource->Swapping = 1;
    Board.PlaySound(SwapSound);
    SwapCounter = SwapTime;
}

void TGameGrid::SwapManage() {
    if (SwapCounter <= 0) return;
    SwapCounter -= LogicClock().Delta;
    if (SwapCounter > 0) {
        if (SwapSource) SwapSource->Move();
        if (SwapDest) SwapDest->Move();
        return;
    }
    SwapCounter = 0;
    SwapGems();
}

namespace {
void SettleGem(std::shared_ptr<TGem>& gem, int x, int y) {
    if (!gem) return;
    gem->CalcCoords(x, y);
    gem->Stop();
    gem->Swapping = 0;
    gem.reset();
}
}  // namespace

void TGameGrid::SwapGems() {
    if (NoMoreCounter > 0 && NoMore == 1 && JiggleDirection == 0) return;
    if (FailedMove) {
        FailedMove = 0;
        SettleGem(SwapSource, cx, cy);
        SettleGem(SwapDest, dx, dy);
        CursorClear();
        Board.Host->KillsAdd(DoMatches(0, 0));
        return;
    }
    TCell& from = *Board.Cells[cx][cy];
    TCell& to = *Board.Cells[dx][dy];
    if (MoveNeedsMatchFlag) {
        if (!SwapDest && to.Gem) {
            SwapReverse();
            return;
        }
        from.Gem = SwapDest;
        to.Gem = SwapSource;
        const int found = DoMatches(1, 1);
        const bool refused = found == 0 || (!from.match && !to.match);
        if (refused) ClearMatches();
        from.Gem = SwapSource;
        to.Gem = SwapDest;
        if (refused) {
            SwapReverse();
            return;
        }
    }
    from.Gem = SwapDest;
    to.Gem = SwapSource;
    if (cx != dx && cy != dy) DiagonalUsed();
    const bool noMore = NoMoreCounter > 0;
    if (SwapSource) SwapSource->CalcCoords(dx, dy);
    if (SwapDest) SwapDest->CalcCoords(cx, cy);
    if (!noMore) {
        for (auto* gem : {&SwapSource, &SwapDest})
            if (*gem) {
                (*gem)->Stop();
                (*gem)->Swapping = 0;
                gem->reset();
            }
    }
    CursorClear();
    Board.Gems->SortAll();
    ChimeStep = 0;  // the player's move starts a new cascade
    if (!noMore) Board.Host->KillsAdd(DoMatches(0, 0));
}

void TGameGrid::SwapReverse() {
    if (NoMoreCounter <= 0) Board.PlaySound(FailedSound);
    for (auto* gem : {SwapSource.get(), SwapDest.get()})
        if (gem) {
            gem->dx = -gem->dx;
            gem->dy = -gem->dy;
        }
    SwapCounter = SwapTime;
    FailedMove = 1;
}

void TGameGrid::LevelEndTest() {
    if (Gold <= 0) LevelEndStart();
}

int TGameGrid::LevelEndStart() {
    if (!Board.Host->NextLevel()) return 0;
    if (SwapCounter > 0) {
        SwapCounter = 0;
        FailedMove = 0;
        SettleGem(SwapSource, cx, cy);
        SettleGem(SwapDest, dx, dy);
    }
    RestorePointer();
    CursorClear();
    HintEnd();
    BlockInput = 1;
    Board.Gems->ExplodeWuzzets();
    Board.Gems->ExplodeAll(1);
    return 1;
}
