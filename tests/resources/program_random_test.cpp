#include <gtest/gtest.h>

#include "resources/ProgramRandom.h"
#include "rules/SeededRandom.h"

namespace {

// The program's generator is one more seeded generator: the run's seed replays its draws.
TEST(ProgramRandom, FollowsTheRunsSeed) {
    SeedRnd(0);
    EXPECT_EQ(RndSeed(), 4660);
    SeedRnd(321);
    EXPECT_EQ(RndSeed(), 321);
    TRandom same(321);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Rand(0, 1000000), same.Rand(0, 1000000));
    EXPECT_EQ(Rnd(1.0, 2.0), same.Rnd(1.0, 2.0));
}

}  // namespace
