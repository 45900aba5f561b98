/*
 * Checks the dead-board sequence from start to end. A layout without a move makes the first update
 * report the dead board through Quit, and the host's Quit starts the board's no-more-moves
 * sequence. The test then steps the grid until the host is asked to restart the level. It notes
 * when the gems burst and how far the board shook before that, and checks that input stays blocked
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "app/Game.h"
#include "board/Board.h"
#include "resources/LogicClock.h"

namespace {
// Plays the player's death as the game screen does: losing starts the board's sequence.
class DyingHost : public RecordingHost {
public:
    explicit DyingHost(TBoard& board) : board_(board) {}
    int restarts = 0;
    void Quit() override {
        RecordingHost::Quit();
        board_.Grid->StartNoMoreMoves();
    }
    void RestartLevel() override { ++restarts; }

private:
    TBoard& board_;
};
}  // namespace

class NoMoreMovesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Board.SetHost(&dying);
    }
    DyingHost dying{Board};
};

TEST_F(NoMoreMovesTest, DeadBoardShakesFadesBurstsAndRestartsAfterFourSeconds) {
    // A layout without a move, so the first Manage finds the board dead.
    Layout({"123", "231", "312"});
    const float corner = Board.Cells[0][0]->Gem->x;
    const auto cornerGem = Board.Cells[0][0]->Gem;
    Board.Grid->Manage();
    ASSERT_EQ(dying.quits, 1);
    EXPECT_EQ(Board.Grid->NoMore, 1);
    EXPECT_EQ(Board.Grid->BlockInput, 1);

    // Frames are ticks over Delta, rounded, because one update advances the clock by Delta ticks.
    const int total = static_cast<int>(std::lround(LogicClock().TicksForMs(4000) / Delta));
    const int burst = static_cast<int>(std::lround(LogicClock().TicksForMs(1000) / Delta));
    int frames = 0, explodedAt = -1;
    float maxJiggle = 0;
    // Three times the expected length bounds a sequence that never restarts.
    while (dying.restarts == 0 && frames < 3 * total) {
        Board.Grid->Manage();
        ++frames;
        if (explodedAt < 0 && Board.Grid->Exploded) explodedAt = frames;
        // The shake is only measured before the burst.
        if (explodedAt < 0) maxJiggle = std::max(maxJiggle, std::fabs(Board.Grid->JiggleOffset));
        EXPECT_EQ(dying.quits, 1) << "the dead board is reported once";
        // On the last frame the restart has already come, and input may be free again.
        if (dying.restarts == 0) {
            EXPECT_EQ(Board.Grid->BlockInput, 1) << frames;
        }
    }
    EXPECT_NEAR(frames, total, 1);
    EXPECT_NEAR(explodedAt, burst, 1);
    EXPECT_GT(maxJiggle, 0.0f);
    // Delta of slack lets the offset overshoot its bound by one update's step.
    EXPECT_LE(maxJiggle, Board.Grid->JiggleMax + Delta);
    EXPECT_NEAR(Board.Grid->alpha, 0.0f, 0.01f) << "the board faded out during the alarm";
    EXPECT_EQ(Board.Grid->JiggleOffset, 0.0f);
    EXPECT_LT(cornerGem->x, corner) << "the top-left gem flew out to the left";
    EXPECT_EQ(Board.Grid->NoMore, 0);
    EXPECT_EQ(Board.Grid->NoMoreCounter, 0);
}
