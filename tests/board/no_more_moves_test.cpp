#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "app/Game.h"

namespace {
// Plays the player's death as the game screen does: losing starts the board's sequence.
class DyingHost : public RecordingHost {
public:
    int restarts = 0;
    void Quit() override {
        RecordingHost::Quit();
        Grid->StartNoMoreMoves();
    }
    void RestartLevel() override { ++restarts; }
};
}  // namespace

class NoMoreMovesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        SetBoardHost(&dying);
    }
    DyingHost dying;
};

TEST_F(NoMoreMovesTest, DeadBoardShakesFadesBurstsAndRestartsAfterFourSeconds) {
    Board({"123", "231", "312"});
    const float corner = Cells[0][0]->Gem->x;
    const auto cornerGem = Cells[0][0]->Gem;
    Grid->Manage();
    ASSERT_EQ(dying.quits, 1);
    EXPECT_EQ(Grid->NoMore, 1);
    EXPECT_EQ(Grid->BlockInput, 1);

    const int total = static_cast<int>(std::lround(Game->CalcAnimLength(4000) / Delta));
    const int burst = static_cast<int>(std::lround(Game->CalcAnimLength(1000) / Delta));
    int frames = 0, explodedAt = -1;
    float maxJiggle = 0;
    while (dying.restarts == 0 && frames < 3 * total) {
        Grid->Manage();
        ++frames;
        if (explodedAt < 0 && Grid->Exploded) explodedAt = frames;
        if (explodedAt < 0) maxJiggle = std::max(maxJiggle, std::fabs(Grid->JiggleOffset));
        EXPECT_EQ(dying.quits, 1) << "the dead board is reported once";
        if (dying.restarts == 0) {
            EXPECT_EQ(Grid->BlockInput, 1) << frames;
        }
    }
    EXPECT_NEAR(frames, total, 1);
    EXPECT_NEAR(explodedAt, burst, 1);
    EXPECT_GT(maxJiggle, 0.0f);
    EXPECT_LE(maxJiggle, Grid->JiggleMax + Delta);
    EXPECT_NEAR(Grid->alpha, 0.0f, 0.01f) << "the board faded out during the alarm";
    EXPECT_EQ(Grid->JiggleOffset, 0.0f);
    EXPECT_LT(cornerGem->x, corner) << "the top-left gem flew out to the left";
    EXPECT_EQ(Grid->NoMore, 0);
    EXPECT_EQ(Grid->NoMoreCounter, 0);
}
