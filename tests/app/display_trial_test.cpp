#include <gtest/gtest.h>

#include <cstdint>

#include "app/DisplayTrial.h"

// Only a risky change to what was last shown leaves a way back, and only one per trial: a
// second change during it must keep the display that worked, not the one on trial.
TEST(DisplayTrial, ARiskyChangeGoesOnTrialOnceAndKeepsTheDisplayThatWorked) {
    TDisplayTrial trial;
    EXPECT_FALSE(trial.NeedsWayBack("window", true)) << "the first display saved counts as shown";
    EXPECT_EQ(trial.Shown(), "window");
    EXPECT_FALSE(trial.NeedsWayBack("full screen", false)) << "not a risky change";
    EXPECT_FALSE(trial.NeedsWayBack("window", true)) << "nothing changed";

    ASSERT_TRUE(trial.NeedsWayBack("full screen", true));
    trial.Start(1000);
    EXPECT_FALSE(trial.NeedsWayBack("borderless", true)) << "a trial runs already";
    EXPECT_EQ(trial.Shown(), "window");

    EXPECT_FALSE(trial.Lasted(1000 + TDisplayTrial::TRIAL_MS - 1));
    EXPECT_TRUE(trial.Lasted(1000 + TDisplayTrial::TRIAL_MS));
    trial.TakeAsShown("borderless");
    EXPECT_FALSE(trial.OnTrial());
    EXPECT_FALSE(trial.Lasted(1000 + 2 * TDisplayTrial::TRIAL_MS));
    EXPECT_TRUE(trial.NeedsWayBack("window", true));
}

TEST(DisplayTrial, AClockThatWrapsRoundStillEndsTheTrial) {
    TDisplayTrial trial;
    trial.TakeAsShown("window");
    ASSERT_TRUE(trial.NeedsWayBack("full screen", true));
    const std::uint32_t start = 0xFFFFF000u;
    trial.Start(start);
    EXPECT_FALSE(trial.Lasted(start + 100));
    EXPECT_TRUE(trial.Lasted(start + TDisplayTrial::TRIAL_MS));  // past zero
}
