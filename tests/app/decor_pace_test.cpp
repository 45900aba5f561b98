#include <gtest/gtest.h>

#include <cstdint>

#include "app/DecorPace.h"

namespace {

// Passes every `step` ms from `from` until `to` (exclusive, on the wrapping clock); returns
// how many of them were drawn.
int DrawnBetween(TDecorPace& pace, std::uint32_t from, std::uint32_t to, bool atRest, std::uint32_t step = 16,
                 int hertz = TDecorPace::Hertz) {
    int drawn = 0;
    for (std::uint32_t d = 0; d < to - from; d += step) drawn += pace.Draw(from + d, atRest, hertz) ? 1 : 0;
    return drawn;
}

}  // namespace

TEST(DecorPace, MotionDrawsEveryPassAndRestDropsToTheDecorRateOnlyAfterSettling) {
    TDecorPace pace;
    pace.Reset(0);
    EXPECT_EQ(DrawnBetween(pace, 0, 2000, false), 125);  // something moves: every pass
    // At rest, the first second still draws every pass (motion may just have ended)...
    EXPECT_EQ(DrawnBetween(pace, 2000, 2000 + TDecorPace::SettleMs, true), 63);
    // ...then about Hertz frames a second, steadily.
    const int perTenSeconds = DrawnBetween(pace, 3008, 13008, true);
    EXPECT_NEAR(perTenSeconds, 10 * TDecorPace::Hertz, 2);
    EXPECT_TRUE(pace.Resting());
    // A screen may rest at its own rate.
    EXPECT_NEAR(DrawnBetween(pace, 13008, 23008, true, 16, 8), 80, 2);
}

TEST(DecorPace, InputOrMotionEndsTheRestAtOnce) {
    for (const bool byInput : {true, false}) {
        SCOPED_TRACE(byInput ? "input" : "motion");
        TDecorPace pace;
        pace.Reset(0);
        DrawnBetween(pace, 0, 5000, true);
        ASSERT_TRUE(pace.Resting());
        // A pass right after a drawn one would be held; the input makes it drawn.
        std::uint32_t t = 5000;
        while (!pace.Draw(t, true)) ++t;
        if (byInput) pace.NoteInput(t + 1);
        EXPECT_TRUE(pace.Draw(t + 1, /*atRest=*/byInput));  // motion: the screen is not at rest
        EXPECT_FALSE(pace.Resting());
        // And the next second is drawn in full again, however still the screen is.
        EXPECT_EQ(DrawnBetween(pace, t + 2, t + 2 + 960, true), 60);
    }
}

TEST(DecorPace, AStallDoesNotBringABurstOfFramesAndTheClockMayWrap) {
    TDecorPace pace;
    const std::uint32_t start = 0xFFFFF000u;  // the millisecond clock wraps within the run
    pace.Reset(start);
    DrawnBetween(pace, start, start + 3000, true);
    ASSERT_TRUE(pace.Resting());
    // Passes across the wrap keep the rate.
    EXPECT_NEAR(DrawnBetween(pace, start + 3000, start + 8000, true), 5 * TDecorPace::Hertz, 2);
    // After half a second without passes, one frame, then the rate again.
    const std::uint32_t after = start + 8500;
    EXPECT_TRUE(pace.Draw(after, true));
    EXPECT_FALSE(pace.Draw(after + 16, true));
    EXPECT_NEAR(DrawnBetween(pace, after + 16, after + 1016, true), TDecorPace::Hertz, 1);
}
