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
