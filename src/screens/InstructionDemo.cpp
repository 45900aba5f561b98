/*
 * Runs one instructions-page lesson on a private 3 x 2 board. Setup loads the block from level
 * text, places it at X, Y and calls Restart. The page's loop clock then calls Burst once per pass
 * and Manage on every tick. Draw places the gems by phase and by RowGone, and DrawEffects draws
 * the particle layers afterwards, so the page can stack them over its own pictures.
 */
#include "screens/InstructionDemo.h"

#include <algorithm>
#include <string>

#include "board/BoardAssets.h"
#include "resources/Assets.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "resources/LogicClock.h"

namespace {
constexpr int RING_MS = 300, RING_FADE_MS = 100;
constexpr float RING_START_SCALE = 0.3f;  // the ring grows to its full size over the cell
constexpr int FALL_DELAY_MS = 350, FALL_MS = 250;  // the top row drops into the cleared row
constexpr float GEM_HALF = 25;

// A 3 x 2 level: playing cells, with a brick layer under the bottom row when asked.
std::string BlockLevel(bool bricks) {
    return std::string("REM,lesson\n0\n0\n3,2\n0,0\n-1,-1,-1\n") + (bricks ? "1,1,1\n" : "-1,-1,-1\n");
}
}  // namespace

TInstructionDemo::TInstructionDemo(Kind kind, float x, float y) : DemoKind(kind), X(x), Y(y), Board(1 + kind) {}

// Indexed by Kind, whose four values match the four entries. In the diagonal lesson the top-right
// 3 moves to the bottom middle, where it replaces the 1 and makes the bottom row 3, 3, 3.
const TInstructionDemo::Layout& TInstructionDemo::LayoutOf(Kind kind) {
    // The moved gem completes the bottom row; the diagonal lesson moves it corner-wise.
    static const Layout layouts[] = {
        {{3, 5, 1}, {1, 1, 4}, 2, 0, 2, 1},
        {{2, 6, 4}, {4, 4, 7}, 2, 0, 2, 1},
        {{5, 3, 2}, {2, 2, 6}, 2, 0, 2, 1},
        {{6, 4, 3}, {3, 1, 3}, 2, 0, 1, 1},
    };
    return layouts[kind];
}

void TInstructionDemo::Setup(const TAssets& assets) {
    Board.Art = TBoardArt::From(assets);
    TGameGrid& grid = Board.NewGrid();
    grid.LoadFromText(BlockLevel(DemoKind == BRICKS), "lesson");
    grid.sx = static_cast<int>(X);
    grid.sy = static_cast<int>(Y);
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y)
            if (TCell* cell = Board.CellAt(x, y)) cell->SetCoords();
    Restart();
}

void TInstructionDemo::Restart() {
    RowGone = 0;
    // Only the brick lesson puts gold under its bottom row, and Burst takes it away again, so each
    // pass of the loop must restore it here.
    if (DemoKind == BRICKS)
        for (int x = 0; x < COLUMNS; ++x)
            if (TCell* cell = Board.CellAt(x, ROWS - 1)) cell->gold = 1;
}

void TInstructionDemo::Burst() {
    RowGone = 1;
    ++Bursts;
    const float rowY = CellY(ROWS - 1);
    for (int x = 0; x < COLUMNS; ++x) {
        // GEM_HALF is half of CELL, so the effects start at each cell's centre.
        const float cx = CellX(x) + GEM_HALF, cy = rowY + GEM_HALF;
        Board.MatchSparkle(cx, cy, 6);
        if (DemoKind == BRICKS) {
            if (TCell* cell = Board.CellAt(x, ROWS - 1)) cell->gold = 0;
            Board.BrickDebris(cx, cy);
        }
    }
    // The two trapped creatures leap free and run off the page.
    if (DemoKind == CREATURES)
        for (int x = 0; x < 2; ++x) Board.WuzzetFall(CellX(x) + GEM_HALF, rowY + GEM_HALF, LayoutOf(DemoKind).Bottom[x]);
}

void TInstructionDemo::Manage() {
    Board.DebrisParticles.Move();
    Board.SparkleParticles.Move();
    Board.ManageWuzzets();
}

void TInstructionDemo::DrawGem(int colour, bool creature, float x, float y, float creatureRatio) const {
    if (creature && Board.Art.WuzzetImages[colour]) {
        const auto& picture = Board.Art.WuzzetImages[colour];
        const int frames = std::max(1, picture->FrameCount());
        picture->Draw(x, y, std::clamp(static_cast<int>(creatureRatio * frames), 0, frames - 1));
    } else if (Board.Art.GemsImage) {
        Board.Art.GemsImage->Draw(x, y, colour - 1);
    }
}

void TInstructionDemo::Draw(int phase, float progress, float phaseTicks, float creatureRatio) const {
    if (!Board.Grid) return;
    SetBlend(ALPHABLEND);
    SetColor(220, 220, 220);
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y)
            if (TCell* cell = Board.CellAt(x, y)) cell->DrawBorder();
    SetColor(255, 255, 255);
    SetAlpha(1);
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y)
            if (TCell* cell = Board.CellAt(x, y)) cell->Draw();

    const Layout& l = LayoutOf(DemoKind);
    // Where each gem stands: the pair trades places during phase 1 and stays traded after.
    const float swap = phase == 0 ? 0.0f : phase == 1 ? progress : 1.0f;
    // The drop waits FALL_DELAY_MS into the burst phase, then eases in over FALL_MS. Halfway
    // through the drop, fall is 0.5 and the gem has moved CELL * 0.25 = 12.5 px.
    const bool fallen = RowGone && phaseTicks > LogicClock().TicksForMs(FALL_DELAY_MS);
    const float fall =
        fallen ? std::min(1.0f, (phaseTicks - LogicClock().TicksForMs(FALL_DELAY_MS)) / LogicClock().TicksForMs(FALL_MS))
               : 0.0f;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            // The two traded gems each slide toward the other's cell, so at swap 1 each stands
            // exactly where the other began.
            const bool from = x == l.FromX && y == l.FromY, to = x == l.ToX && y == l.ToY;
            int colour = y == 0 ? l.Top[x] : l.Bottom[x];
            float gx = CellX(x), gy = CellY(y);
            if (from) {
                gx += (l.ToX - l.FromX) * CELL * swap;
                gy += (l.ToY - l.FromY) * CELL * swap;
            } else if (to) {
                gx += (l.FromX - l.ToX) * CELL * swap;
                gy += (l.FromY - l.ToY) * CELL * swap;
            }
            // After the burst the bottom row is empty and the top row drops into it.
            const bool endsInBottomRow = (y == ROWS - 1 && !to) || from;
            if (RowGone && endsInBottomRow) continue;
            if (RowGone) gy += CELL * fall * fall;
            const bool creature = DemoKind == CREATURES && y == ROWS - 1 && x < 2;
            DrawGem(colour, creature, gx, gy, creatureRatio);
        }
    }
    // The cursor marks the gem that is about to move, and only while the lesson is waiting.
    if (phase == 0 && Board.Art.GemsImage) {
        if (const auto cursor = BoardImage("cursor")) cursor->Draw(CellX(l.FromX), CellY(l.FromY));
    }
    // A ring swells from each burst gem and fades.
    const auto ring = BoardImage("particlering");
    const float ringTicks = LogicClock().TicksForMs(RING_MS), fadeTicks = LogicClock().TicksForMs(RING_FADE_MS);
    if (RowGone && ring && phaseTicks < ringTicks) {
        // The ring stays opaque until its last RING_FADE_MS and then fades linearly. With 300 and
        // 100 ms, it is at half alpha at 250 ms.
        const float alpha = phaseTicks < ringTicks - fadeTicks ? 1.0f : (ringTicks - phaseTicks) / fadeTicks;
        SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
        // The ring grows linearly from 0.3 of its size to full size over RING_MS.
        const float scale = RING_START_SCALE + (1.0f - RING_START_SCALE) * phaseTicks / ringTicks;
        SetScale(scale, scale);
        for (int x = 0; x < COLUMNS; ++x) ring->Draw(CellX(x) + GEM_HALF, CellY(ROWS - 1) + GEM_HALF);
        SetScale(1, 1);
        SetAlpha(1);
    }
}

void TInstructionDemo::DrawEffects() {
    Board.DebrisParticles.Draw();
    Board.SparkleParticles.Draw();
    Board.WuzzetParticles.Draw();
}
