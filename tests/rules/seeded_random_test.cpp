/*
 * Checks TRandom. Seeds whose low 31 bits are all zero or all one fall back to 4660, and only the
 * low 31 bits of any other seed count. Seed 1 gives a pinned sequence. Rand is inclusive with its
 * bounds in either order, roughly uniform, and safe over the full int range. Rnd is half open.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "rules/SeededRandom.h"

namespace {

std::vector<int> Draw(TRandom& random, int count) {
    std::vector<int> values;
    // Values come from [0, 1000000], so equal vectors mean equal sequences.
    for (int i = 0; i < count; ++i) values.push_back(random.Rand(0, 1000000));
    return values;
}

TEST(SeededRandom, SeedingRules) {
    struct Case { int seed, inForce; };
    // For example, INT_MIN | 12345 keeps only its low bits and behaves as 12345.
    const Case cases[] = {
        {0, 4660},
        {0x7FFFFFFF, 4660},
        {INT_MIN, 4660},  // 0x80000000: low 31 bits all zero
        {-1, 4660},       // 0xFFFFFFFF: low 31 bits all one
        {12345, 12345},
        {INT_MIN | 12345, 12345},  // the high bit does not count
        {1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(TRandom(c.seed).SeedInForce(), c.inForce) << c.seed;
    TRandom reference(4660), zero(0), other(12345), highBit(INT_MIN | 12345), unseeded;
    const auto referenceDraws = Draw(reference, 8);
    EXPECT_EQ(Draw(zero, 8), referenceDraws);
    // A default-constructed TRandom draws the same as seed 4660.
    EXPECT_EQ(Draw(unseeded, 8), referenceDraws);
    const auto otherDraws = Draw(other, 8);
    EXPECT_NE(otherDraws, referenceDraws);
    EXPECT_EQ(Draw(highBit, 8), otherDraws);
}

TEST(SeededRandom, SameSeedSameSequenceOnEveryMachine) {
    // Pinned values: replays and tests rely on them never changing with compiler or library.
    TRandom random(1);
    EXPECT_EQ(Draw(random, 5), (std::vector<int>{769787, 97655, 312784, 571027, 414234}));
}

TEST(SeededRandom, RandIsInclusiveInEitherOrderAndUniform) {
    TRandom random(99);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        const int a = random.Rand(-1, 1), b = random.Rand(1, -1);
        ASSERT_GE(a, -1); ASSERT_LE(a, 1);
        ASSERT_GE(b, -1); ASSERT_LE(b, 1);
        ++counts[a + 1];
    }
    // 30000 draws over three values give about 10000 each; 500 is the allowed spread.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(random.Rand(7, 7), 7);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32, does not fit in an int.
        const int v = random.Rand(INT_MIN, INT_MAX);  // the full range must not overflow
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(SeededRandom, RndIsHalfOpen) {
    TRandom random(7);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const double v = random.Rnd(2.0, 3.0);
        ASSERT_GE(v, 2.0);
        ASSERT_LT(v, 3.0);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 2.5, 0.01);
    // Equal bounds return the bound itself, even though the range is otherwise half open.
    EXPECT_EQ(random.Rnd(5.0, 5.0), 5.0);
}

}  // namespace
