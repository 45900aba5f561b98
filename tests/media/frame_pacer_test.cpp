/*
 * Tests frame pacing and vertical sync detection against a manual millisecond clock, so no real
 * time passes and every step is exact. The fixture installs the clock before each test and removes
 * it afterwards. Each pacer test calls Wait once to start the schedule before it measures
 * anything.
 */
#include <gtest/gtest.h>

#include "media/Clock.h"
#include "media/FramePacer.h"

class FramePacerTest : public ::testing::Test {
protected:
    void SetUp() override { UseManualClock(&clock); }
    void TearDown() override { UseManualClock(nullptr); }
    ManualClock clock{1000};
};

TEST_F(FramePacerTest, SixtyHertzSpacesFramesSixteenOrSeventeenAndSixtyTakeOneSecond) {
    media::FramePacer pacer;
    pacer.SetHertz(60);
    pacer.Wait();
    const std::uint32_t start = clock.Now();
    std::uint32_t previous = start;
    // 1000 / 60 is 16.67 ms per frame. Rounding every frame to 17 would take 1020 ms and rounding
    // to 16 would take 960, so landing on exactly 1000 after 60 frames shows the schedule keeps
    // the fraction and mixes 16 and 17 ms gaps.
    for (int frame = 1; frame <= 60; ++frame) {
        clock.Advance(3);  // drawing takes a little time; the wait makes up the rest
        pacer.Wait();
        const std::uint32_t gap = clock.Now() - previous;
        EXPECT_TRUE(gap == 16 || gap == 17) << "frame " << frame << " gap " << gap;
        previous = clock.Now();
    }
    EXPECT_EQ(clock.Now() - start, 1000u);
}

TEST_F(FramePacerTest, FallingBehindMovesTheScheduleToNow) {
    media::FramePacer pacer;
    pacer.SetHertz(50);
    pacer.Wait();
    clock.Advance(100);  // a stall of five frames
    const std::uint32_t late = clock.Now();
    pacer.Wait();
    EXPECT_EQ(clock.Now(), late);  // no sleep, and no burst of short frames after it
    pacer.Wait();
    // At 50 Hz a period is 20 ms, counted from the moment the schedule was moved to the late time.
    EXPECT_EQ(clock.Now(), late + 20);
}

TEST(VSyncProbe, SwapsFasterThanTheRefreshMeanNoVerticalSync) {
    struct Case { int stepMs; bool working; };
    // Steps of 0 or 1 ms are far below the 16.67 ms refresh period. A 16 ms step still counts as
    // working, so the probe allows some margin below the period. Timestamps are fed until the
    // probe decides.
    for (const Case c : {Case{1, false}, Case{0, false}, Case{16, true}, Case{17, true}, Case{33, true}}) {
        media::VSyncProbe probe;
        probe.Reset(60);
        std::uint32_t now = 0;
        while (!probe.Decided()) {
            probe.Observe(now);
            now += c.stepMs;
        }
        EXPECT_EQ(probe.Working(), c.working) << c.stepMs;
    }
}
