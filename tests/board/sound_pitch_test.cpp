#include "board/SoundPitch.h"

#include <gtest/gtest.h>

TEST(ClearingPitch, ClimbsTwoSemitonesAStepUpToAnOctaveWhateverTheWobble) {
    EXPECT_FLOAT_EQ(ClearingPitch(0, 0.0), 1.0f);
    EXPECT_FLOAT_EQ(ClearingPitch(6, 0.0), 2.0f);
    EXPECT_FLOAT_EQ(ClearingPitch(40, 0.0), 2.0f);  // a long cascade stays at the octave
    EXPECT_FLOAT_EQ(ClearingPitch(-3, 0.0), 1.0f);
    for (int step = 0; step < 6; ++step) {
        // The highest wobble of one step stays below the lowest of the next: the climb is heard.
        EXPECT_LT(ClearingPitch(step, 0.1), ClearingPitch(step + 1, -0.1)) << "step " << step;
        EXPECT_NEAR(ClearingPitch(step + 1, 0.0) / ClearingPitch(step, 0.0), 1.12246f, 1e-4f);
    }
}

TEST(LandingPitch, CyclesThroughFourNearbyPitches) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(LandingPitch(i), 1.0f, 0.15f);
        EXPECT_FLOAT_EQ(LandingPitch(i), LandingPitch(i + 4));
        for (int j = 0; j < i; ++j) EXPECT_NE(LandingPitch(i), LandingPitch(j));
    }
}
