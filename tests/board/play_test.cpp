// Whole games through the mouse path: a simple player looks for a swap that makes a run,
// clicks the two gems and lets the board run until it rests, until the level ends.
#include <utility>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/BoardFill.h"
#include "rules/RunFinder.h"

namespace {
class PlayTest : public BoardFixture {
protected:
    // The orthogonal swap whose run breaks the most brick layers and chains, or false.
    bool FindMove(int& x1, int& y1, int& x2, int& y2) {
        // Scores start at zero, so only a swap that makes a run can be chosen.
        int best = 0;
        const TBoardState board = Board.State();
        for (int y = 0; y < board.height; ++y)
            for (int x = 0; x < board.width; ++x)
                for (auto [ox, oy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const TGemRecord* a = board.GemAt(x, y);
                    const TGemRecord* b = board.GemAt(x + ox, y + oy);
                    // Holes, locked gems and types outside 1 to 7 are never swapped.
                    if (!a || !b || a->locked || b->locked || a->type > 7 || b->type > 7 || a->type < 1 || b->type < 1)
                        continue;
                    // The swap is tried on a copy of the state, so the board itself is untouched.
                    TBoardState swapped = board;
                    std::swap(swapped.cells[x][y].gem, swapped.cells[x + ox][y + oy].gem);
                    const TRuns runs = FindRuns(swapped, true);
                    // Runs elsewhere on the board don't make this swap a move.
                    if (!runs.marked[x][y] && !runs.marked[x + ox][y + oy]) continue;
                    int worth = 0;
                    for (int cx = 0; cx < board.width; ++cx)
                        for (int cy = 0; cy < board.height; ++cy) {
                            const TCellRecord& c = swapped.cells[cx][cy];
                            // Each cleared cell is worth 1, plus 10 for each gold or armour layer
                            // and for a locked gem. A run of three with one gold cell is worth 3 +
                            // 10 = 13.
                            if (runs.marked[cx][cy]) worth += 1 + 10 * (c.gold + c.armour + c.gem.locked);
                        }
                    // Strict comparison keeps the first of equal swaps in scan order: row by row,
                    // left to right, the swap to the right before the one below.
                    if (worth > best) {
                        best = worth;
                        x1 = x, y1 = y, x2 = x + ox, y2 = y + oy;
                    }
                }
        return best > 0;
    }
    // Checks three things against the board: the summed gold and armour layers match Grid->Gold,
    // each live gem sits in the cell its gx and gy name, and live gems match cell gems one for
    // one.
    void ExpectConsistent() {
        int layers = 0, cellGems = 0;
        for (int x = 0; x < Board.Grid->levelwidth; ++x)
            for (int y = 0; y < Board.Grid->levelheight; ++y) {
                const TCell& c = *Board.Cells[x][y];
                layers += c.gold + c.armour;
                if (c.Gem) ++cellGems;
                // At rest a playing cell is empty only below a locked gem, which holds back
                // the gems above it.
                if (c.active && !c.Gem && !host.outro) {
                    bool lockAbove = false;
                    // The walk up stops at the first inactive cell, so only the gems of the same
                    // segment count.
                    for (int up = y - 1; up >= 0 && Board.Cells[x][up]->active; --up)
                        lockAbove |= Board.Cells[x][up]->Gem && Board.Cells[x][up]->Gem->locked;
                    EXPECT_TRUE(lockAbove) << x << "," << y;
                }
            }
        EXPECT_EQ(layers, Board.Grid->Gold);
        int live = 0;
        for (const auto& g : Board.Gems->Items) {
            // Gems of type -1 are left out of both the count and the cell check.
            if (g->GemType == -1) continue;
            ++live;
            ASSERT_TRUE(Board.CellAt(g->gx, g->gy));
            EXPECT_EQ(Board.Cells[g->gx][g->gy]->Gem, g);
        }
        EXPECT_EQ(live, cellGems);
    }
    // Plays until the level ends; the moves made.
    int Play(int maxMoves) {
        // Fills so that a move exists, and lets the board settle before the first search.
        FillGridWithMove(Board);
        RunUntilRest();
        int moves = 0;
        while (!host.levelEnds && moves < maxMoves) {
            int x1, y1, x2, y2;
            if (!FindMove(x1, y1, x2, y2)) break;
            Click(x1, y1);
            Click(x2, y2);
            ++moves;
            // Updates run while the swap or the clearing it causes holds input, capped so that a
            // stuck board cannot hang the test.
            for (int f = 0; f < 3000 && !host.levelEnds && (Board.Grid->BlockInput || Board.Grid->SwapCounter > 0); ++f)
                Board.Grid->Manage();
            // Checked only while the level goes on.
            if (!host.levelEnds) ExpectConsistent();
        }
        return moves;
    }
};
}  // namespace

TEST_F(PlayTest, ALevelWithHolesArmourAndLocksIsPlayedToItsEnd) {
    const std::string level = "REM,test\n60\n0\n8,8\n0,0\n"
                              "1,1,1,1,1,1,1,1\n1,3,1,1,1,1,3,1\n1,1,2,1,1,4,1,1\n1,1,1,0,1,1,1,1\n"
                              "1,1,1,1,0,1,1,1\n1,1,4,1,1,2,1,1\n1,3,1,1,1,1,3,1\n1,1,1,1,1,1,1,1\n";
    // A board without moves restarts the level, as the game does.
    int attempts = 0, moves = 0;
    // Play stops on a board with no move without ending the level, so each attempt builds a new
    // grid and reloads the level, up to ten times.
    while (!host.levelEnds && attempts++ < 10) {
        Board.NewGrid();
        ASSERT_EQ(LoadLevel(level), 1);
        moves = Play(400);
    }
    EXPECT_EQ(host.levelEnds, 1) << "after " << moves << " moves, " << Board.Grid->Gold << " layers left";
    EXPECT_EQ(Board.Grid->Gold, 0);
    EXPECT_EQ(Board.Grid->Locked, 0);
    EXPECT_GT(host.score, 0);
}

TEST_F(PlayTest, TheSameSeedAndInputsPlayTheSameGame) {
    const std::string level = "60\n0\n6,6\n0,0\n1,1,1,1,1,1\n1,1,1,1,1,1\n1,1,0,0,1,1\n1,1,1,1,1,1\n1,1,1,1,1,1\n1,1,1,1,1,1\n";
    auto run = [&](int seed) {
        Board.Seed(seed);
        // A fresh host sets the score back to zero for each run.
        host = RecordingHost();
        Board.NewGrid();
        EXPECT_EQ(LoadLevel(level), 1);
        Play(12);
        // The next draw from the rules' random source joins the score and cells, so runs that use
        // it a different number of times also differ.
        std::string state = std::to_string(host.score) + ":" + std::to_string(Board.Rules.random.Rand(0, 1 << 30)) + ":";
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) state += std::to_string(TypeAt(x, y)) + ",";
        return state;
    };
    const std::string first = run(99);
    EXPECT_EQ(run(99), first);
    // Another seed must give a different game.
    EXPECT_NE(run(100), first);
}
