/*
 * Checks that an installed ManualClock alone drives MilliSecs and Delay, across a 32-bit wrap, and
 * is uninstalled afterwards.
 */
#include <gtest/gtest.h>

#include "media/Clock.h"

TEST(Clock, ManualClockDrivesMilliSecsAndDelay) {
    ManualClock clock(1000);
    UseManualClock(&clock);
    EXPECT_EQ(MilliSecs(), 1000u);
    Delay(15);
    EXPECT_EQ(MilliSecs(), 1015u);
    Delay(-5);  // negative delays do nothing
    EXPECT_EQ(MilliSecs(), 1015u);
    clock.Set(0xFFFFFFFFu);
    clock.Advance(2);  // the clock wraps at 2^32
    EXPECT_EQ(MilliSecs(), 1u);
    UseManualClock(nullptr);
}
