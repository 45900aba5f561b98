/*
 * Checks degree-based trigonometry, including angles past a full turn and negative ones, and the
 * shapes of the current date and time strings.
 */
#include <gtest/gtest.h>

#include <regex>

#include "media/Degrees.h"
#include "media/LocalDate.h"

namespace {

TEST(Degrees, TrigonometryInDegrees) {
    EXPECT_NEAR(SinDeg(90), 1.0, 1e-12);
    EXPECT_NEAR(CosDeg(180), -1.0, 1e-12);
    EXPECT_NEAR(TanDeg(45), 1.0, 1e-12);
    // 390 is a full turn plus 30, whose sine is one half; -30 gives the negative.
    EXPECT_NEAR(SinDeg(390), 0.5, 1e-12);
    EXPECT_NEAR(SinDeg(-30), -0.5, 1e-12);
}

TEST(LocalDate, DateAndTimeFormats) {
    EXPECT_TRUE(std::regex_match(CurrentDate(),
        std::regex(R"(\d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4})"))) << CurrentDate();
    EXPECT_TRUE(std::regex_match(CurrentTime(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << CurrentTime();
}

}  // namespace
