/*
 * Sets up and tears down the shown board of one level attempt. Create builds the grid and runs
 * Init, which loads the cursor pictures, reserves the landing channel, restarts the board's bonus
 * idle clocks and sets the glow, hint and gauge-text clocks. CreateCells and Clear fill and empty
 * the board's cell table. FindEdges then marks which sides and corners of each playing cell face a
 * hole or the rim. Kill returns the landing channel to the pool, and the destructor calls it too.
 */
#include "board/GameGrid.h"

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "resources/GameChannel.h"
#include "resources/GameImage.h"
#include "sprites/SineCounter.h"

TGameGrid::TGameGrid(TBoard& board)
    : Board(board), glow(std::make_unique<TSineCounter>()), glow2(std::make_unique<TSineCounter>()) {}

// The landing sound's channel is lent from the shared pool for this board only; every level
// makes a new board, so a board that kept it would silence the pool a channel at a time.
TGameGrid::~TGameGrid() { Kill(); }

std::unique_ptr<TGameGrid> TGameGrid::Create(TBoard& board) {
    auto grid = std::make_unique<TGameGrid>(board);
    grid->Init();
    return grid;
}

void TGameGrid::Init() {
    SetImages();
    ReserveLandChannel();
    Board.BonusIdleClocks.Restart();
    glow->Init(0, 180, 1.0f, 0);
    glow2->Init(0, 180, 0.75f, 0);
    // TicksForMs turns milliseconds into logic ticks, so the hint lasts 3 s and the gauge text 2 s
    // whatever the update rate.
    HintLength = LogicClock().TicksForMs(3000);
    DiagonalTextLength = static_cast<int>(LogicClock().TicksForMs(2000));
}

void TGameGrid::SetImages() {
    CursorImage = BoardImage("cursor");
    // The handle centres the cursor on a 50-pixel cell. For example, a 70 x 70 cursor gets the
    // handle (10, 10).
    if (CursorImage) SetBoardImageHandle(CursorImage, (CursorImage->w - 50) / 2, (CursorImage->h - 50) / 2);
    BonusHighlightImage = BoardImage("BonusHighlight");
    BonusHighlightMidImage = BoardImage("BonusHighlightMid");
}

void TGameGrid::Clear() {
    for (auto& column : Board.Cells)
        for (auto& cell : column) cell.reset();
}

void TGameGrid::CreateCells() {
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y) Board.Cells[x][y] = TCell::Create(Board, x, y);
}

// Cells off the board count as holes. The first pass marks, for each hole, the facing sides of its
// active neighbours. The second pass gives rim cells their outer sides. The third draws a corner
// only where both its sides are drawn and the diagonal cell is a hole or off the board. No pass
// ever clears a flag, so the cells must start cleared, as they do from CreateCells.
void TGameGrid::FindEdges() {
    const int lastX = levelwidth - 1, lastY = levelheight - 1;
    auto activeAt = [this](int x, int y) -> TCell* {
        TCell* c = Board.CellAt(x, y);
        return c && c->active ? c : nullptr;
    };
    auto holeAt = [this](int x, int y) {
        const TCell* c = Board.CellAt(x, y);
        return !c || !c->active;
    };
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) {
            if (!holeAt(x, y)) continue;
            if (TCell* l = activeAt(x - 1, y)) {
                l->DrawRight = 1;
                // DrawCorner is set by whichever of the right and bottom sides is marked second,
                // so the order of the holes does not matter.
                if (l->DrawBottom) l->DrawCorner = 1;
            }
            if (TCell* u = activeAt(x, y - 1)) {
                u->DrawBottom = 1;
                if (u->DrawRight) u->DrawCorner = 1;
            }
            if (TCell* r = activeAt(x + 1, y)) r->DrawLeft = 1;
            if (TCell* d = activeAt(x, y + 1)) d->DrawTop = 1;
        }
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) {
            TCell* c = activeAt(x, y);
            if (!c) continue;
            if (x == 0) c->DrawLeft = 1;
            if (x == lastX) {
                c->DrawRight = 1;
                if (c->DrawBottom) c->DrawCorner = 1;
            }
            if (y == 0) c->DrawTop = 1;
            if (y == lastY) {
                c->DrawBottom = 1;
                if (c->DrawRight) c->DrawCorner = 1;
            }
            // The board's bottom-right cell always gets the corner piece.
            if (x == lastX && y == lastY) c->DrawCorner = 1;
        }
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) {
            TCell* c = activeAt(x, y);
            if (!c) continue;
            c->DrawTL = c->DrawTop && c->DrawLeft && (x == 0 || y == 0 || holeAt(x - 1, y - 1));
            c->DrawTR = c->DrawTop && c->DrawRight && (y == 0 || x == lastX || holeAt(x + 1, y - 1));
            c->DrawBR = c->DrawBottom && c->DrawRight && (x == lastX || y == lastY || holeAt(x + 1, y + 1));
            c->DrawBL = c->DrawBottom && c->DrawLeft && (x == 0 || y == lastY || holeAt(x - 1, y + 1));
        }
}

void TGameGrid::Kill() {
    // Reserved is cleared before the pointer is dropped, so the pool can lend the channel again. A
    // second Kill finds the pointer null and does nothing.
    if (LandChannel) LandChannel->Reserved = 0;
    LandChannel.reset();
}
