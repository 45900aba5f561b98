#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoardFixture.h"
#include "board/BonusAnimation.h"
#include "board/BonusIdleClocks.h"
#include "resources/LogicClock.h"

// Every item of a type shows the same cell of its idle strip; the loop starts on its last
// cell and runs through all of them in its time.
TEST(BonusIdleClocksTest, EachLoopStartsOnItsLastCellAndRunsThroughAllInItsTime) {
    TBonusIdleClocks clocks;
    EXPECT_EQ(clocks.Frame(BONUS_ROW), 0);  // not started: nothing to count from
    clocks.Restart();
    for (int type = FIRST_BONUS_TYPE; type <= LAST_BONUS_TYPE; ++type) {
        const TBonusAnimation anim = BonusAnimation(type);
        TBonusIdleClocks loop;
        loop.Restart();
        EXPECT_EQ(loop.Frame(type), anim.IdleFrames - 1) << type;
        const int ticks = static_cast<int>(LogicClock().TicksForMs(anim.IdleMs)) - 1;
        std::vector<bool> seen(static_cast<std::size_t>(anim.IdleFrames), false);
        for (int t = 0; t < ticks; ++t) {
            loop.Advance(1.0f);
            seen[static_cast<std::size_t>(loop.Frame(type))] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), anim.IdleFrames) << type;
    }
    EXPECT_EQ(clocks.Frame(GEM_COLOURS), 0);
    EXPECT_EQ(clocks.Frame(LAST_BONUS_TYPE + 1), 0);
}

// A second board (a lesson on the instructions page, a test) has clocks of its own: running
// or starting it neither speeds up nor restarts the items on the game's board.
TEST_F(BoardFixture, EachBoardKeepsItsOwnIdleClocks) {
    TBoard other(99);
    other.NewGrid();
    other.Gems = std::make_unique<TGemList>(other);
    const int start = Board.BonusIdleClocks.Frame(BONUS_BLAST);
    for (int i = 0; i < 300; ++i) other.Gems->Manage();
    EXPECT_EQ(Board.BonusIdleClocks.Frame(BONUS_BLAST), start);
    EXPECT_NE(other.BonusIdleClocks.Frame(BONUS_BLAST), start);

    for (int i = 0; i < 300; ++i) Board.Gems->Manage();
    const int moved = Board.BonusIdleClocks.Frame(BONUS_BLAST);
    EXPECT_NE(moved, start);
    other.NewGrid();
    EXPECT_EQ(Board.BonusIdleClocks.Frame(BONUS_BLAST), moved);
    other.Reset();
}
