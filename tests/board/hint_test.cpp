#include <gtest/gtest.h>

#include <utility>

#include "BoardFixture.h"
#include "board/Board.h"

class HintTest : public BoardFixture {
protected:
    // Runs the hint clock until the shown hint ends; the number of frames it lasted.
    int RunHintOut(int limit = 100000) {
        int frames = 0;
        while (Board.Grid->HintCounter > 0 && frames < limit) {
            Board.Grid->Manage();
            ++frames;
        }
        return frames;
    }
    int Wobbling() {
        int n = 0;
        for (int y = 0; y < Board.Grid->levelheight; ++y)
            for (int x = 0; x < Board.Grid->levelwidth; ++x)
                if (const TCell* c = Board.CellAt(x, y); c && c->Gem && c->Gem->HintWobble) ++n;
        return n;
    }
};

// Two moves: the 2 at [2,0] trading with the 1 below it completes 1-1-1 on the top row (the
// hint marks the 1 that moves up, and the 2 it trades with), then the 4 at [1,1] moving
// right completes 4-4-4.
TEST_F(HintTest, RepeatedHintsCycleThroughTheMovesInSearchOrder) {
    Layout({"11233", "34144"});
    struct Shown { int x, y, x2, y2; };
    const Shown expected[] = {{2, 1, 2, 0}, {1, 1, 2, 1}, {2, 1, 2, 0}, {1, 1, 2, 1}};
    for (const auto& [x, y, x2, y2] : expected) {
        ASSERT_EQ(Board.Grid->HintStart(), 1);
        EXPECT_EQ(Board.Grid->HintX, x);
        EXPECT_EQ(Board.Grid->HintY, y);
        EXPECT_EQ(Board.Grid->HintX2, x2);
        EXPECT_EQ(Board.Grid->HintY2, y2);
        EXPECT_EQ(Board.Cells[x][y]->Gem->HintWobble, 1);
        EXPECT_EQ(Board.Cells[x2][y2]->Gem->HintWobble, 1) << "both gems of the move are shown";
        EXPECT_EQ(Wobbling(), 2);
        EXPECT_EQ(Board.Grid->HintStart(), 0) << "a second press while a hint shows does nothing";
        const int frames = RunHintOut();
        EXPECT_NEAR(frames, Board.Grid->HintLength / Delta, 1.0);
        EXPECT_EQ(Wobbling(), 0);
    }
    EXPECT_EQ(TypeAt(2, 0), 2) << "the search leaves the board as it was";
    EXPECT_EQ(TypeAt(1, 1), 4);
}

TEST_F(HintTest, DeadBoardShowsNoHintAndMarksNothing) {
    Layout({"123", "231", "312"});
    EXPECT_EQ(Board.Grid->HintStart(), 0);
    EXPECT_EQ(Board.Grid->HintX, -1);
    EXPECT_EQ(Board.Grid->HintY, -1);
    EXPECT_EQ(Board.Grid->HintCounter, 0);
    EXPECT_EQ(Wobbling(), 0);
    Board.Grid->HintEnd();  // ending a hint that never showed touches no cell
    EXPECT_EQ(Wobbling(), 0);
}

TEST_F(HintTest, BoardWhoseOnlyMoveIsABonusIsNotDeadAndTheHintMarksTheBonus) {
    Layout({"123", "231", "312"});
    Put(1, 1, 12);
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(Board.Grid->HintStart(), 1);
        EXPECT_EQ(Board.Grid->HintX, 1);
        EXPECT_EQ(Board.Grid->HintY, 1);
        RunHintOut();
    }
    RunUntilRest();
    EXPECT_EQ(Board.Grid->NoMore, 0);
    EXPECT_EQ(host.quits, 0);
}

TEST_F(HintTest, NoHintWhileTheBoardIsBusy) {
    Layout({"11233", "34144"});
    Board.Rules.blockInput = 1;
    EXPECT_EQ(Board.Grid->HintStart(), 0);
    Board.Rules.blockInput = 0;
    host.outro = 1;
    EXPECT_EQ(Board.Grid->HintStart(), 0);
    host.outro = 0;
    Board.Rules.noMore = 1;
    EXPECT_EQ(Board.Grid->HintStart(), 0);
    EXPECT_EQ(Wobbling(), 0);
}

// Only a diagonal trade completes a run: the 1 at [3,1] up-left onto the 2 makes 1-1-1.
TEST_F(HintTest, DiagonalMovesCountOnlyWhileTheGaugeIsFull) {
    Layout({"1123", "4561"});
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 1);
    EXPECT_EQ(Board.Grid->HintStart(), 0);
    Board.Rules.diagonalMoves = 1;
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 0);
    ASSERT_EQ(Board.Grid->HintStart(), 1);
    EXPECT_EQ(std::make_pair(Board.Grid->HintX, Board.Grid->HintY), std::make_pair(3, 1)) << "the gem that completes the run";
}

TEST_F(HintTest, BoardIsNotJudgedDeadWhileAGemStillHangsOverAGap) {
    // Before the 1 at [3,0] drops there is no move; once it lands, [2,1] and [3,1] trade
    // for 1-1-1. A wave pause leaves it hanging for a few frames with nothing moving.
    Layout({"5341", "113."});
    Brick(0, 0);  // so that the level does not end at rest
    NoRefill();
    Board.Rules.fallCounter = 6;
    EXPECT_FALSE(Board.Grid->Settled());
    for (int f = 0; f < 3; ++f) Board.Grid->Manage();
    EXPECT_EQ(host.quits, 0);
    for (int f = 0; f < 300; ++f) Board.Grid->Manage();
    EXPECT_TRUE(Board.Grid->Settled());
    EXPECT_EQ(TypeAt(3, 1), 1);
    EXPECT_EQ(host.quits, 0);
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 0);
}
