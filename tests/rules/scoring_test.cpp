/*
 * Checks points and the picture index for run totals 0 to 12: totals 1 to 3 score 10 and each
 * total above adds 10, and the picture is the total minus 3. Both stop growing at a total of 10:
 * 80 points and picture 7.
 */
#include <gtest/gtest.h>

#include "rules/Scoring.h"

namespace {

TEST(Scoring, PointsAndPicturesGrowWithTheRunsUpToTen) {
    const int points[] = {0, 10, 10, 10, 20, 30, 40, 50, 60, 70, 80, 80, 80};
    const int pictures[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7};
    for (int n = 0; n <= 12; ++n) {
        EXPECT_EQ(ScoreForTotal(n), points[n]) << n;
        EXPECT_EQ(ScorePictureForTotal(n), pictures[n]) << n;
    }
}

}  // namespace
