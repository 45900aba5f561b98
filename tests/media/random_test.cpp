/*
 * Pins down the seeded generator: which seeds are replaced, the exact output for a given seed,
 * inclusive integer ranges and half-open real ranges, trigonometry in degrees, and the shape of
 * the date and time strings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <regex>
#include <vector>

#include "media/Random.h"

namespace {

std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Rand(0, 1000000));
    return values;
}

// Only the low 31 bits of a seed count. When those bits are all zero or all one, 4660 is used
// instead; for example INT_MIN | 12345 takes effect as 12345.
TEST(Random, SeedingRules) {
    struct Case { int seed, inForce; };
    const Case cases[] = {
        {0, 4660},
        {0x7FFFFFFF, 4660},
        {INT_MIN, 4660},  // 0x80000000: low 31 bits all zero
        {-1, 4660},       // 0xFFFFFFFF: low 31 bits all one
        {12345, 12345},
        {INT_MIN | 12345, 12345},  // the high bit does not count
        {1, 1},
    };
    for (const Case& c : cases) {
        SeedRnd(c.seed);
        EXPECT_EQ(RndSeed(), c.inForce) << c.seed;
    }
    SeedRnd(4660);
    const auto reference = Draw(8);
    // Seed 0 must draw the same values as seed 4660, which shows the replacement changes the
    // sequence itself and not only what RndSeed reports.
    SeedRnd(0);
    EXPECT_EQ(Draw(8), reference);
    SeedRnd(12345);
    const auto other = Draw(8);
    EXPECT_NE(other, reference);
    SeedRnd(INT_MIN | 12345);
    EXPECT_EQ(Draw(8), other);
}

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    // Pinned values: replays and tests rely on them never changing with compiler or library.
    SeedRnd(1);
    EXPECT_EQ(Draw(5), (std::vector<int>{769787, 97655, 312784, 571027, 414234}));
}

TEST(Random, RandIsInclusiveInEitherOrderAndUniform) {
    SeedRnd(99);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        // Bounds given in reverse order must give the same inclusive range. Over 30000 draws, each
        // of the three values should come up about 10000 times, within 500.
        const int a = Rand(-1, 1), b = Rand(1, -1);
        ASSERT_GE(a, -1); ASSERT_LE(a, 1);
        ASSERT_GE(b, -1); ASSERT_LE(b, 1);
        ++counts[a + 1];
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(Rand(7, 7), 7);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = Rand(INT_MIN, INT_MAX);  // the full range must not overflow
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, RndIsHalfOpen) {
    SeedRnd(7);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const double v = Rnd(2.0, 3.0);
        ASSERT_GE(v, 2.0);
        ASSERT_LT(v, 3.0);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 2.5, 0.01);
    // A range of zero width returns its bound, although the range is otherwise half-open.
    EXPECT_EQ(Rnd(5.0, 5.0), 5.0);
}

TEST(Random, TrigonometryInDegrees) {
    EXPECT_NEAR(SinDeg(90), 1.0, 1e-12);
    EXPECT_NEAR(CosDeg(180), -1.0, 1e-12);
    EXPECT_NEAR(TanDeg(45), 1.0, 1e-12);
    // 390 degrees wraps around to 30 degrees, and the sine of 30 degrees is 0.5.
    EXPECT_NEAR(SinDeg(390), 0.5, 1e-12);
    EXPECT_NEAR(SinDeg(-30), -0.5, 1e-12);
}

TEST(Random, DateAndTimeFormats) {
    // The date reads as a two-digit day, an English month abbreviation and a four-digit year; the
    // time is 24-hour HH:MM:SS.
    EXPECT_TRUE(std::regex_match(CurrentDate(),
        std::regex(R"(\d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4})"))) << CurrentDate();
    EXPECT_TRUE(std::regex_match(CurrentTime(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << CurrentTime();
}

}  // namespace
