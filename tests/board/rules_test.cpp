#include <filesystem>
#include <fstream>
#include <set>

#include "../support/TestTempDir.h"
#include "BoardFixture.h"
#include "board/Board.h"
#include "board/BoardFill.h"
#include "rules/RunFinder.h"

using RulesTest = BoardFixture;

TEST_F(RulesTest, RunOfFiveScoresFiveTimesThirty) {
    Layout({"11111", "23232"});
    EXPECT_EQ(ClearRuns(), 5);
    EXPECT_EQ(host.score, 150);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(TypeAt(x, 0), -1);
    EXPECT_EQ(TypeAt(0, 1), 2);
}

TEST_F(RulesTest, LShapeSharesItsCornerAndScoresFiveTimesForty) {
    Layout({"1112", "1233", "1322"});
    EXPECT_EQ(FindRuns(Board.State(), false).cells, 5);
    EXPECT_EQ(ClearRuns(), 5);
    EXPECT_EQ(host.score, 200);
}

TEST_F(RulesTest, BonusGemBreaksARun) {
    Layout({"11211", "23132"});
    Put(2, 0, 9);
    EXPECT_EQ(FindRuns(Board.State(), false).cells, 0);
}

TEST_F(RulesTest, LockedGemInARunIsUnlockedAndScoresWhileTheOthersExplode) {
    // The first seed on which both cleared neighbours roll a bonus: only destroyed gems
    // may roll, so the locked one in the middle must stay what it was.
    std::shared_ptr<TGem> locked;
    for (int seed = 1; seed < 100000; ++seed) {
        Board.Seed(seed);
        host = RecordingHost();
        Layout({"111", "232"});
        Lock(1, 0);
        locked = Board.Cells[1][0]->Gem;
        AllowBonus(BONUS_ROW);
        AllowBonus(BONUS_STAR);
        ASSERT_EQ(ClearRuns(), 3);
        if (TypeAt(0, 0) > GEM_COLOURS && TypeAt(2, 0) > GEM_COLOURS) break;
    }
    ASSERT_GT(TypeAt(0, 0), GEM_COLOURS);
    ASSERT_GT(TypeAt(2, 0), GEM_COLOURS);
    EXPECT_EQ(Board.Cells[1][0]->Gem, locked);
    EXPECT_EQ(locked->GemType, 1);
    EXPECT_EQ(locked->locked, 0);
    EXPECT_EQ(Board.Grid->Locked, 0);
    EXPECT_EQ(host.score, 30);
    // No gem of the list is without a cell unless exploding.
    for (const auto& g : Board.Gems->Items) {
        if (g->GemType == -1) continue;
        EXPECT_EQ(Board.Cells[g->gx][g->gy]->Gem, g);
    }
}

TEST_F(RulesTest, BonusAndCreatureChancesDoNotDependOnTheLengthOfTheUpdate) {
    // A roll per cleared or entering gem: an update cut short by the frame timing must play
    // the same game as a whole one, or the checker and the game would part ways.
    auto bonusRate = [&](float delta) {
        Board.Seed(5);
        int made = 0;
        for (int i = 0; i < 4000; ++i) {
            Layout({"111"});
            AllowBonus(BONUS_BLAST);
            AllowBonus(BONUS_ROW);
            Board.Rules.gold = 10;
            Delta = delta;
            Board.Grid->Manage();  // an update of that length before the clearing
            ClearRuns();
            Delta = 1.0f;
            for (int x = 0; x < 3; ++x) made += TypeAt(x, 0) > GEM_COLOURS;
        }
        return made;
    };
    const int full = bonusRate(1.0f);
    EXPECT_NEAR(full / 12000.0, 29 / 1000.0, 0.006);
    EXPECT_EQ(bonusRate(0.25f), full);

    auto creatures = [&](float delta) {
        Board.Seed(6);
        int freed = 0;
        for (int i = 0; i < 3000; ++i) {
            Layout({"."});
            Delta = delta;
            Board.Grid->Manage();  // the new gem enters in an update of that length
            Delta = 1.0f;
            freed += Board.Rules.gems.front()->creature;
        }
        return freed;
    };
    const int whole = creatures(1.0f);
    EXPECT_NEAR(whole / 3000.0, 0.1, 0.02);
    EXPECT_EQ(creatures(0.25f), whole);
}

TEST_F(RulesTest, RefusedSwapSlidesBackAndScoresNothing) {
    Layout({"123", "231", "312"});
    auto a = Board.Cells[0][0]->Gem, b = Board.Cells[1][0]->Gem;
    Click(0, 0);
    EXPECT_EQ(Board.Grid->Mode, 1);
    Pointer(1, 0, true);
    EXPECT_GT(Board.Grid->SwapCounter, 0);
    int frames = 0;
    float furthest = a->x;
    while ((Board.Grid->SwapCounter > 0 || Board.Rules.failedMove) && frames < 1000) {
        Pointer(1, 0, false);
        furthest = std::max(furthest, a->x);
        ++frames;
    }
    EXPECT_GT(furthest, Board.Grid->sx + 40.0f);  // it went over before coming back
    EXPECT_NEAR(frames, 2 * Board.Rules.swapTime, 2);
    EXPECT_EQ(Board.Cells[0][0]->Gem, a);
    EXPECT_EQ(Board.Cells[1][0]->Gem, b);
    EXPECT_FLOAT_EQ(a->x, Board.Grid->sx);
    EXPECT_FLOAT_EQ(b->x, Board.Grid->sx + 50.0f);
    EXPECT_EQ(a->Swapping + b->Swapping, 0);
    EXPECT_EQ(Board.Grid->Mode, 0);
    EXPECT_EQ(host.score, 0);
}

TEST_F(RulesTest, DraggingOntoANeighbourMakesTheMoveAndItClears) {
    Layout({"1213", "2132", "3321"});
    Pointer(1, 0, true);  // press on the 2 between the 1s
    Pointer(1, 1, true);  // drag down onto the 1 below: the top row becomes 1 1 1
    EXPECT_GT(Board.Grid->SwapCounter, 0);
    RunUntilRest();
    EXPECT_GT(host.score, 0);
    EXPECT_GT(host.kills, 0);
}

TEST_F(RulesTest, TargetIsMetAtOnceButTheLevelEndsOnlyAtRest) {
    ASSERT_EQ(LoadLevel("60\n0\n3,3\n0,0\n-1,-1,-1\n-1,-1,-1\n1,1,1\n"), 1);
    const int rows[3][3] = {{2, 3, 2}, {3, 2, 3}, {1, 1, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) Put(x, y, rows[y][x]);
    ClearRuns();
    EXPECT_EQ(Board.Grid->Gold, 0);
    EXPECT_EQ(Board.Grid->TargetMet, 1);
    int frames = 0;
    bool fell = false;
    while (!host.levelEnds && frames++ < 2000) {
        for (const auto& g : Board.Gems->Items) fell |= g->dy > 0;
        Board.Grid->Manage();
    }
    EXPECT_TRUE(fell);
    ASSERT_EQ(host.levelEnds, 1);
    // The board had come to rest: nothing falls, every gem now explodes.
    for (const auto& g : Board.Gems->Items) {
        EXPECT_EQ(g->dy, 0.0f);
        EXPECT_EQ(g->GemType, -1);
    }
}

TEST_F(RulesTest, LowerSegmentFillsFromItsOwnTop) {
    // One column: two cells, a hole, two cells.
    ASSERT_EQ(LoadLevel("60\n0\n1,5\n0,0\n1\n1\n0\n1\n1\n"), 1);
    auto top0 = Put(0, 0, 1), top1 = Put(0, 1, 2);
    Board.Rules.colourCount = 1;
    Board.Rules.colours[0] = 3;
    float highest = 1e9f;
    for (int frame = 0; frame < 400; ++frame) {
        Board.Grid->Manage();
        for (const auto& g : Board.Gems->Items)
            if (g != top0 && g != top1) highest = std::min(highest, g->y);
    }
    EXPECT_EQ(Board.Cells[0][0]->Gem, top0);
    EXPECT_EQ(Board.Cells[0][1]->Gem, top1);
    EXPECT_EQ(TypeAt(0, 3), 3);
    EXPECT_EQ(TypeAt(0, 4), 3);
    // New gems entered one cell above the segment's top (the hole), never above the board.
    EXPECT_GE(highest, Board.Grid->sy + 50.0f * 2);
    EXPECT_EQ(Board.Rules.segmentPending[0][0], 0);
    EXPECT_EQ(Board.Rules.segmentPending[0][1], 0);
}

TEST_F(RulesTest, FreshFillHasNoRunAndAMove) {
    ASSERT_EQ(LoadLevel("60\n0\n8,8\n0,0\n1,1,1,1,1,1,1,1\n1,0,1,1,1,1,0,1\n1,1,1,1,1,1,1,1\n1,1,1,1,1,1,1,1\n"
                        "1,1,1,1,1,1,1,1\n1,1,1,1,1,1,1,1\n1,0,1,1,1,1,0,1\n1,1,1,1,1,1,1,1\n"),
              1);
    for (int seed = 1; seed <= 200; ++seed) {
        Board.Seed(seed);
        FillGridWithMove(Board);
        ASSERT_EQ(FindRuns(Board.State(), false).cells, 0) << seed;
        ASSERT_EQ(Board.Grid->NoMoreMoves(0), 0) << seed;
        int creatures = 0, colours = 0;
        std::set<int> seen;
        for (const auto& g : Board.Gems->Items) {
            creatures += g->Wuzzet;
            colours += g->GemType <= 7;
            seen.insert(g->GemType);
        }
        ASSERT_EQ(creatures, colours * 15 / 100);
        ASSERT_LE(static_cast<int>(seen.size()), Board.Rules.colourCount);
    }
}

TEST_F(RulesTest, OpeningFillGivesUpOnABoardThatCanNeverMove) {
    const std::string folder = TestTempDir() + "board-fill-log/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string previous = ErrorLogFolder();
    SetErrorLogFolder(folder);
    ASSERT_EQ(LoadLevel("60\n0\n3,3\n0,0\n1,0,1\n0,1,0\n1,0,1\n"), 1);
    EXPECT_EQ(FillGridWithMove(Board), MAX_OPENING_FILLS);
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 1);
    EXPECT_EQ(Board.Gems->Items.size(), 5u);  // the last fill is kept
    SetErrorLogFolder(previous);
    std::ifstream log(folder + "ErrorLog.txt");
    std::string line, all;
    int lines = 0;
    while (std::getline(log, line)) {
        all += line;
        lines += line.find("no possible move") != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << all;
}

TEST_F(RulesTest, MoveSearchFindsTheCompletingGem) {
    Layout({"1213", "3431", "4344"});
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 0);
    // Swapping [1,0] (2) down with [1,1] (4) ... the first move found in search order.
    EXPECT_GE(Board.Rules.foundX, 0);
    Layout({"123", "231", "312"});
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 1);
    EXPECT_EQ(Board.Rules.foundX, -1);
    Put(1, 1, 12);  // a bonus is always a move
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 0);
    EXPECT_EQ(Board.Rules.foundX, 1);
    EXPECT_EQ(Board.Rules.foundY, 1);
}
