// Gravity: gems fall segment by segment, new gems enter at the top of each segment, and
// every landing looks for new runs, which is what makes cascades.
#include <algorithm>
#include <cmath>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"

namespace {
// Speed in pixels per tick given to a gem when it starts to fall, and again after it backs off.
constexpr float FALL_START_SPEED = 0.04f;
constexpr float FALL_GRAVITY = 0.04f;
constexpr float FALL_MAX_SPEED = 2.0f;
// Ticks to wait between waves of gems released from their cells.
constexpr float WAVE_PAUSE = 6.0f;
}  // namespace

void TGameGrid::CheckTopRow() {
    // No gems spawn while spawning is off or the board is dead.
    if (!MakeNewGems || NoMore == 1) return;
    for (int x = 0; x < levelwidth; ++x)
        for (int j = 0; j < Board.SegmentCount[x]; ++j) {
            const int top = Board.SegmentTop[x][j];
            // SegmentPending counts gems spawned into a segment that have not yet passed its top,
            // so each segment feeds one new gem at a time.
            if (Board.Cells[x][top]->Gem || Board.SegmentPending[x][j] != 0) continue;
            auto gem = TGem::Make(Board, x, top, Board.RandomGemType(), 1);
            gem->SetDropInY();
            // One gem in ten brings a creature, whatever the length of the update it enters in.
            if (Board.RulesRandom.Rand(1, 10000) < 1000) gem->CreateWuzzet();
            Board.Gems->InsertGem(gem);
            // Cleared again in DropGems once this gem's gy passes below the segment top.
            ++Board.SegmentPending[x][j];
        }
}

int TGameGrid::DropGems() {
    // Returns 1 whether or not anything falls.
    if (!DropGemsFlag || NoMoreCounter > 0 || Board.Host->OutroRunning()) return 1;
    CheckTopRow();

    bool falling = false;
    // A new wave is released only after the pause since the last one has run out.
    if (FallCounter <= 0) {
        // The bottom row is skipped because nothing lies below it.
        for (int y = 0; y + 1 < levelheight; ++y)
            for (int x = 0; x < levelwidth; ++x) {
                TCell& cell = *Board.Cells[x][y];
                TGem* g = cell.Gem.get();
                // Locked, already falling, exploding or swapping gems stay where they are.
                if (!g || g->locked || g->dy != 0 || g->GemType == -1 || g->Swapping) continue;
                const TCell& below = *Board.Cells[x][y + 1];
                if (!below.active || below.Gem) continue;
                // A falling gem cannot stay selected.
                if (cx == x && cy == y) {
                    CursorClear();
                    RestorePointer();
                }
                g->dy = FALL_START_SPEED;
                // The gem leaves its cell but stays in the gem list, where the loop below moves it
                // by y.
                cell.Gem.reset();
                FallCounter = WAVE_PAUSE;
                falling = true;
            }
    }
    if (FallCounter > 0) FallCounter -= LogicClock().Delta;

    bool moved = false, landed = false;
    auto& items = Board.Gems->Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TGem& g = *items[i];
        if (g.dy <= 0 || g.Swapping) continue;
        moved = true;
        falling = true;
        const int oldRow = g.gy;
        // Whole-pixel y to go back to if the gem must back off.
        const float oldY = std::trunc(g.y);
        g.y += g.dy * LogicClock().Delta;
        // Speed grows by gravity up to 2: from 0.04 with a delta of 1, y gains 0.04 and dy becomes
        // 0.08.
        g.dy = std::min(g.dy + FALL_GRAVITY * LogicClock().Delta, FALL_MAX_SPEED);

        // Gems are kept lowest first: everything before this one in the list is below it.
        for (std::size_t j = 0; j < i; ++j) {
            const TGem& other = *items[j];
            // Larger y is lower, so once another gem is no lower than this one, none after it are
            // either.
            if (other.y <= g.y) break;
            // A falling gem in the same column less than a cell below blocks this one, which steps
            // back and restarts slowly.
            if (other.dy > 0 && other.x == g.x && other.y - g.y < CELL_SIZE) {
                g.y = oldY;
                g.dy = FALL_START_SPEED;
                break;
            }
        }

        g.gx = Board.ScreenToGridX(g.x);
        g.gy = Board.ScreenToGridY(g.y);
        // Columns off the board or with no segments are not tracked.
        if (g.gx < 0 || g.gx >= levelwidth || Board.SegmentCount[g.gx] == 0) continue;
        // A gem still above the first segment top has not entered the board yet.
        if (g.gy < Board.SegmentTop[g.gx][0]) continue;
        if (g.gy > oldRow)
            for (int j = 0; j < Board.SegmentCount[g.gx]; ++j) {
                const int top = Board.SegmentTop[g.gx][j];
                // Crossing a segment top releases that segment's pending count so CheckTopRow can
                // spawn the next gem there.
                if (top > oldRow && top <= g.gy && Board.SegmentPending[g.gx][j] > 0) --Board.SegmentPending[g.gx][j];
            }
        g.gy = std::min(g.gy, levelheight - 1);
        const TCell* below = Board.CellAt(g.gx, g.gy + 1);
        // The gem lands on the bottom row, above an inactive cell, or on a gem that is not
        // exploding.
        const bool lands = g.gy == levelheight - 1 || !below->active ||
                           (below->Gem && below->Gem->GemType != -1);
        if (lands) {
            // The landed gem snaps to its cell's exact screen row and takes the cell.
            g.y = static_cast<float>(Board.GridToScreenY(g.gy));
            g.dy = 0;
            Board.Cells[g.gx][g.gy]->Gem = items[i];
            landed = true;
        }
    }
    // Re-sorting keeps the lowest-first order the blocking check relies on.
    if (moved) Board.Gems->SortAll();
    if (landed) {
        Board.PlayLandSound();
        // Each landing looks for new runs, which is what produces cascades.
        Board.Host->KillsAdd(DoMatches(0, 0));
    }
    // Input stays blocked while anything is falling or has just been released.
    if (falling) BlockInput = 1;
    return 1;
}
