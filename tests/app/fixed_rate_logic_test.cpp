#include <cmath>

#include "GameFixture.h"
#include "resources/LogicClock.h"

class FixedRateLogicTest : public GameFixture {
protected:
    // Runs one frame that took `ms` and returns the ticks the timer asked for.
    double Frame(ManualClock& clock, int ms) {
        clock.Advance(ms);
        game->FixedRateLogic->Calc();
        return game->FixedRateLogic->NumTicks;
    }

    void Settle(ManualClock& clock, int ms, int frames = 60) {
        for (int i = 0; i < frames; ++i) Frame(clock, ms);
    }
};

TEST_F(FixedRateLogicTest, FrameTimesBecomeTicks) {
    struct Case {
        int settledMs;
        int frameMs;
        int vsync;
        double ticks;
    };
    const Case cases[] = {
        {16, 16, 0, 3.2},   // three whole updates and a partial one of 0.2
        {5, 5, 0, 1.0},     // exactly one update, no partial
        {16, 200, 1, 10.0}, // a stall is clamped to 50 ms
    };
    for (const Case& c : cases) {
        game->Settings.VSync = c.vsync;
        game->FixedRateLogic->HistoryClear();
        game->FixedRateLogic->Init();
        Settle(clock, c.settledMs);
        EXPECT_NEAR(Frame(clock, c.frameMs), c.ticks, 1e-6) << c.settledMs << " then " << c.frameMs;
    }
}

TEST_F(FixedRateLogicTest, VSyncTakesARealChangeAtOnceAndAveragesOtherwise) {
    game->FixedRateLogic->Init();
    game->Settings.VSync = 1;
    for (int i = 0; i < 60; ++i) Frame(clock, i % 3 == 0 ? 16 : 17);  // settles near 16.7
    EXPECT_NEAR(Frame(clock, 33), 33 / 5.0, 1e-6);

    game->FixedRateLogic->HistoryClear();
    game->FixedRateLogic->Init();
    game->Settings.VSync = 0;
    for (int i = 0; i < 60; ++i) Frame(clock, i % 3 == 0 ? 16 : 17);
    const double ticks = Frame(clock, 33);
    EXPECT_LT(ticks, 4.0);  // the running average, not the 33 ms frame
    EXPECT_GT(ticks, 3.3);
}

TEST_F(FixedRateLogicTest, FirstFramesAfterInitLeaveTheHistoryAlone) {
    TFixedRateLogic& timer = *game->FixedRateLogic;
    game->Settings.VSync = 0;
    timer.HistoryClear();
    timer.Init();
    const int sizes[] = {9, 23, 41, 7, 30};
    for (int ms : sizes) EXPECT_NEAR(Frame(clock, ms), ms / 5.0, 1e-6);
    EXPECT_EQ(timer.HistorySize, 1);
    EXPECT_EQ(timer.History[0], 0);
    Frame(clock, 12);  // the sixth frame writes the history
    EXPECT_EQ(timer.History[0], 12);
}

TEST_F(FixedRateLogicTest, ClockGoingBackRepeatsThePreviousTicks) {
    game->FixedRateLogic->Init();
    Settle(clock, 10);
    clock.Set(5);
    EXPECT_NEAR(Frame(clock, 0), 2.0, 1e-6);
}

TEST_F(FixedRateLogicTest, MainLoopRunsWholeTicksThenThePartialOne) {
    game->Settings.VSync = 0;
    game->FixedRateLogic->Init();
    Settle(clock, 16);
    first.deltas.clear();
    clock.Advance(16);
    ASSERT_EQ(game->MainLogicLoop(), 1);
    ASSERT_EQ(first.deltas.size(), 4u);
    EXPECT_FLOAT_EQ(first.deltas[0], 1.0f);
    EXPECT_FLOAT_EQ(first.deltas[2], 1.0f);
    EXPECT_NEAR(first.deltas[3], 0.2f, 1e-4);

    first.deltas.clear();
    game->Speed.FastOn();  // fast mode: one tick per frame whatever the clock says
    clock.Advance(40);
    game->MainLogicLoop();
    EXPECT_EQ(first.deltas.size(), 1u);
    EXPECT_EQ(game->Display.FlipSync, 0);
    game->Speed.FastOff();
    EXPECT_EQ(game->Display.FlipSync, game->Display.LastFlipSync);
}

TEST_F(FixedRateLogicTest, DurationsFollowTheSpeed) {
    EXPECT_FLOAT_EQ(LogicClock().TicksForMs(500), 100.0f);
    game->Speed.SlowMotionOn();
    EXPECT_FLOAT_EQ(game->FixedRateLogic->MS, 20.0f);
    EXPECT_FLOAT_EQ(LogicClock().TicksForMs(500), 100.0f);  // 100 ticks of 20 ms: 2 s of real time
    EXPECT_FLOAT_EQ(LogicClock().MsForTicks(100), 2000.0f);
    game->Speed.SlowMotionOff();
    EXPECT_FLOAT_EQ(game->FixedRateLogic->MS, 5.0f);
}

// The two debug speeds exclude each other: turning one on ends the other, and fast mode's
// end gives the flip its sync back.
TEST_F(FixedRateLogicTest, EachDebugSpeedEndsTheOther) {
    TGameSpeed& speed = game->Speed;
    const int sync = game->Display.FlipSync;
    speed.ToggleSlowMotion();
    EXPECT_EQ(speed.SlowMotion(), 1);
    EXPECT_FLOAT_EQ(LogicClock().Speed, 0.25f);
    speed.ToggleFast();
    EXPECT_EQ(speed.Fast(), 1);
    EXPECT_EQ(speed.SlowMotion(), 0);
    EXPECT_FLOAT_EQ(game->FixedRateLogic->MS, 5.0f);
    EXPECT_EQ(game->Display.FlipSync, 0);
    speed.ToggleSlowMotion();
    EXPECT_EQ(speed.Fast(), 0);
    EXPECT_EQ(game->Display.FlipSync, sync);
    EXPECT_FALSE(game->FixedRateLogic->FastForward);
    speed.ToggleSlowMotion();
    EXPECT_EQ(speed.SlowMotion(), 0);
    EXPECT_FLOAT_EQ(LogicClock().Speed, 1.0f);
}

TEST(TrackingVar, DisplayPadsToTheLimitsDigits) {
    TTrackingVar var;
    var.Init();
    var.Label = "Ticks   ";
    var.Current = 3;
    var.maximum = 10;
    EXPECT_EQ(var.GetDisplay(), "Ticks   003/010");
}
