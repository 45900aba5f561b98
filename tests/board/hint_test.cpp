#include <gtest/gtest.h>

#include <utility>

#include "BoardFixture.h"

class HintTest : public BoardFixture {
protected:
    // Runs the hint clock until the shown hint ends; the number of frames it lasted.
    int RunHintOut(int limit = 100000) {
        int frames = 0;
        while (Grid->HintCounter > 0 && frames < limit) {
            Grid->HintManage();
            ++frames;
        }
        return frames;
    }
    int Wobbling() {
        int n = 0;
        for (int y = 0; y < Grid->levelheight; ++y)
            for (int x = 0; x < Grid->levelwidth; ++x)
                if (const TCell* c = CellAt(x, y); c && c->Gem && c->Gem->HintWobble) ++n;
        return n;
    }
};

// Two moves: the 2 at [2,0] trading with the 1 below it completes 1-1-1 on the top row (the
// hint marks the 1 that moves up), then the 4 at [1,1] moving right completes 4-4-4.
TEST_F(HintTest, RepeatedHintsCycleThroughTheMovesInSearchOrder) {
    Board({"11233", "34144"});
    const std::pair<int, int> expected[] = {{2, 1}, {1, 1}, {2, 1}, {1, 1}};
    for (const auto& [x, y] : expected) {
        ASSERT_EQ(Grid->HintStart(), 1);
        EXPECT_EQ(Grid->HintX, x);
        EXPECT_EQ(Grid->HintY, y);
        EXPECT_EQ(Cells[x][y]->Gem->HintWobble, 1);
        EXPECT_EQ(Wobbling(), 1);
        EXPECT_EQ(Grid->HintStart(), 0) << "a second press while a hint shows does nothing";
        const int frames = RunHintOut();
        EXPECT_NEAR(frames, Grid->HintLength / Delta, 1.0);
        EXPECT_EQ(Wobbling(), 0);
    }
    EXPECT_EQ(TypeAt(2, 0), 2) << "the search leaves the board as it was";
    EXPECT_EQ(TypeAt(1, 1), 4);
}

TEST_F(HintTest, DeadBoardShowsNoHintAndMarksNothing) {
    Board({"123", "231", "312"});
    EXPECT_EQ(Grid->HintStart(), 0);
    EXPECT_EQ(Grid->HintX, -1);
    EXPECT_EQ(Grid->HintY, -1);
    EXPECT_EQ(Grid->HintCounter, 0);
    EXPECT_EQ(Wobbling(), 0);
    Grid->HintEnd();  // ending a hint that never showed touches no cell
    EXPECT_EQ(Wobbling(), 0);
}

TEST_F(HintTest, BoardWhoseOnlyMoveIsABonusIsNotDeadAndTheHintMarksTheBonus) {
    Board({"123", "231", "312"});
    Put(1, 1, 12);
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(Grid->HintStart(), 1);
        EXPECT_EQ(Grid->HintX, 1);
        EXPECT_EQ(Grid->HintY, 1);
        RunHintOut();
    }
    RunUntilRest();
    EXPECT_EQ(Grid->NoMore, 0);
    EXPECT_EQ(host.quits, 0);
}

TEST_F(HintTest, NoHintWhileTheBoardIsBusy) {
    Board({"11233", "34144"});
    Grid->BlockInput = 1;
    EXPECT_EQ(Grid->HintStart(), 0);
    Grid->BlockInput = 0;
    host.outro = 1;
    EXPECT_EQ(Grid->HintStart(), 0);
    host.outro = 0;
    Grid->NoMore = 1;
    EXPECT_EQ(Grid->HintStart(), 0);
    EXPECT_EQ(Wobbling(), 0);
}

// Only a diagonal trade completes a run: the 1 at [3,1] up-left onto the 2 makes 1-1-1.
TEST_F(HintTest, DiagonalMovesCountOnlyWhileTheGaugeIsFull) {
    Board({"1123", "4561"});
    EXPECT_EQ(Grid->NoMoreMoves(0), 1);
    EXPECT_EQ(Grid->HintStart(), 0);
    Grid->DiagonalMoves = 1;
    EXPECT_EQ(Grid->NoMoreMoves(0), 0);
    ASSERT_EQ(Grid->HintStart(), 1);
    EXPECT_EQ(std::make_pair(Grid->HintX, Grid->HintY), std::make_pair(3, 1)) << "the gem that completes the run";
}

TEST_F(HintTest, BoardIsNotJudgedDeadWhileAGemStillHangsOverAGap) {
    // Before the 1 at [3,0] drops there is no move; once it lands, [2,1] and [3,1] trade
    // for 1-1-1. A wave pause leaves it hanging for a few frames with nothing moving.
    Board({"5341", "113."});
    Cells[0][0]->gold = Grid->Gold = 1;  // so that the level does not end at rest
    Grid->MakeNewGems = 0;
    Grid->FallCounter = 6;
    EXPECT_FALSE(Grid->Settled());
    for (int f = 0; f < 3; ++f) Grid->Manage();
    EXPECT_EQ(host.quits, 0);
    for (int f = 0; f < 300; ++f) Grid->Manage();
    EXPECT_TRUE(Grid->Settled());
    EXPECT_EQ(TypeAt(3, 1), 1);
    EXPECT_EQ(host.quits, 0);
    EXPECT_EQ(Grid->NoMoreMoves(0), 0);
}
