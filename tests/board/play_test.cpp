// Whole games through the mouse path: a simple player looks for a swap that makes a run,
// clicks the two gems and lets the board run until it rests, until the level ends.
#include <utility>

#include "BoardFixture.h"
#include "board/BoardFill.h"

namespace {
class PlayTest : public BoardFixture {
protected:
    // The orthogonal swap whose run breaks the most brick layers and chains, or false.
    bool FindMove(int& x1, int& y1, int& x2, int& y2) {
        int best = 0;
        for (int y = 0; y < Grid->levelheight; ++y)
            for (int x = 0; x < Grid->levelwidth; ++x)
                for (auto [ox, oy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    TCell* a = CellAt(x, y);
                    TCell* b = CellAt(x + ox, y + oy);
                    if (!a || !b || !a->active || !b->active || !a->Gem || !b->Gem) continue;
                    if (a->Gem->locked || b->Gem->locked || a->Gem->GemType > 7 || b->Gem->GemType > 7) continue;
                    std::swap(a->Gem, b->Gem);
                    const int found = Grid->DoMatches(1, 1);
                    int worth = 0;
                    if (found && (a->match || b->match))
                        for (int cx = 0; cx < Grid->levelwidth; ++cx)
                            for (int cy = 0; cy < Grid->levelheight; ++cy) {
                                const TCell& c = *Cells[cx][cy];
                                if (c.match) worth += 1 + 10 * (c.gold + c.armour + (c.Gem && c.Gem->locked));
                            }
                    Grid->ClearMatches();
                    std::swap(a->Gem, b->Gem);
                    if (worth > best) {
                        best = worth;
                        x1 = x, y1 = y, x2 = x + ox, y2 = y + oy;
                    }
                }
        return best > 0;
    }
    void ExpectConsistent() {
        int layers = 0, cellGems = 0;
        for (int x = 0; x < Grid->levelwidth; ++x)
            for (int y = 0; y < Grid->levelheight; ++y) {
                const TCell& c = *Cells[x][y];
                layers += c.gold + c.armour;
                if (c.Gem) ++cellGems;
                // At rest a playing cell is empty only below a locked gem, which holds back
                // the gems above it.
                if (c.active && !c.Gem && !host.outro) {
                    bool lockAbove = false;
                    for (int up = y - 1; up >= 0 && Cells[x][up]->active; --up)
                        lockAbove |= Cells[x][up]->Gem && Cells[x][up]->Gem->locked;
                    EXPECT_TRUE(lockAbove) << x << "," << y;
                }
            }
        EXPECT_EQ(layers, Grid->Gold);
        int live = 0;
        for (const auto& g : Gems->Items) {
            if (g->GemType == -1) continue;
            ++live;
            ASSERT_TRUE(CellAt(g->gx, g->gy));
            EXPECT_EQ(Cells[g->gx][g->gy]->Gem, g);
        }
        EXPECT_EQ(live, cellGems);
    }
    // Plays until the level ends; the moves made.
    int Play(int maxMoves) {
        FillGridWithMove();
        RunUntilRest();
        int moves = 0;
        while (!host.levelEnds && moves < maxMoves) {
            int x1, y1, x2, y2;
            if (!FindMove(x1, y1, x2, y2)) break;
            Click(x1, y1);
            Click(x2, y2);
            ++moves;
            for (int f = 0; f < 3000 && !host.levelEnds && (Grid->BlockInput || Grid->SwapCounter > 0); ++f)
                Grid->Manage();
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
    while (!host.levelEnds && attempts++ < 10) {
        Grid = TGameGrid::Create();
        ASSERT_EQ(LoadLevel(level), 1);
        moves = Play(400);
    }
    EXPECT_EQ(host.levelEnds, 1) << "after " << moves << " moves, " << Grid->Gold << " layers left";
    EXPECT_EQ(Grid->Gold, 0);
    EXPECT_EQ(Grid->Locked, 0);
    EXPECT_GT(host.score, 0);
}

TEST_F(PlayTest, TheSameSeedAndInputsPlayTheSameGame) {
    const std::string level = "60\n0\n6,6\n0,0\n1,1,1,1,1,1\n1,1,1,1,1,1\n1,1,0,0,1,1\n1,1,1,1,1,1\n1,1,1,1,1,1\n1,1,1,1,1,1\n";
    auto run = [&](int seed) {
        SeedRnd(seed);
        host = RecordingHost();
        Grid = TGameGrid::Create();
        EXPECT_EQ(LoadLevel(level), 1);
        Play(12);
        std::string state = std::to_string(host.score) + ":" + std::to_string(Rand(0, 1 << 30)) + ":";
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) state += std::to_string(TypeAt(x, y)) + ",";
        return state;
    };
    const std::string first = run(99);
    EXPECT_EQ(run(99), first);
    EXPECT_NE(run(100), first);
}
