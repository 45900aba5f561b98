#include <gtest/gtest.h>

#include <string>

#include "rules/LevelPlan.h"

namespace {

TEST(LevelPlan, ReadsTheHeaderAndEveryCellCode) {
    const TLevelPlan plan = ReadLevelPlan(
        "REM,The Gate\r\n90\n9,12,99\n8,3\n3,4\n"
        "0,-1,1,2\r\n"
        "3,4,29,12\n"
        "-5,35,7,\n");
    EXPECT_EQ(plan.name, "The Gate");
    EXPECT_EQ(plan.timeLimitSeconds, 90);
    EXPECT_EQ(plan.bonusTypes, (std::vector<int>{9, 12, 99}));
    EXPECT_EQ(plan.width, 8);
    EXPECT_EQ(plan.height, 3);
    EXPECT_EQ(plan.offsetX, 3);
    EXPECT_EQ(plan.offsetY, 4);
    struct Expected {
        int x, y, active, gold, armour, locked, bonus;
    };
    const Expected cells[] = {
        {0, 0, 0, 0, 0, 0, 0},    // 0: a hole
        {1, 0, 1, 0, 0, 0, 0},    // -1: a cell without bricks
        {2, 0, 1, 1, 0, 0, 0},    // 1: a brick
        {3, 0, 1, 1, 0, 1, 0},    // 2: a brick under a locked gem
        {0, 1, 1, 1, 1, 0, 0},    // 3: armour over a brick
        {1, 1, 1, 1, 1, 1, 0},    // 4: armour, brick and a lock
        {2, 1, 1, 1, 1, 0, 9},    // 29: armour, brick and a row item
        {3, 1, 1, 1, 0, 0, 12},   // 12: a brick and a paint pot
        {0, 2, 1, 0, 0, 0, 0},    // -5: read as -1
        {1, 2, 1, 1, 1, 0, 0},    // 35: armour and a brick; 15 is no item
        {2, 2, 1, 1, 0, 0, 0},    // 7: a brick
        {3, 2, 0, 0, 0, 0, 0},    // past the end of the line
    };
    for (const Expected& e : cells) {
        const TLevelCell& c = plan.cells[e.x][e.y];
        EXPECT_EQ(c.active, e.active) << e.x << "," << e.y;
        EXPECT_EQ(c.gold, e.gold) << e.x << "," << e.y;
        EXPECT_EQ(c.armour, e.armour) << e.x << "," << e.y;
        EXPECT_EQ(c.locked, e.locked) << e.x << "," << e.y;
        EXPECT_EQ(c.bonus, e.bonus) << e.x << "," << e.y;
    }
    EXPECT_EQ(plan.playing, 10);
    EXPECT_EQ(plan.layers, 12);
    EXPECT_EQ(plan.locked, 2);
}

TEST(LevelPlan, HostileTextIsClampedNotTrusted) {
    const TLevelPlan huge = ReadLevelPlan("99999999999999\n\n999,-4\n");
    EXPECT_EQ(huge.name, "");
    EXPECT_EQ(huge.timeLimitSeconds, 2147483647);
    EXPECT_EQ(huge.width, MAX_GRID_WIDTH);
    EXPECT_EQ(huge.height, 1);
    EXPECT_EQ(huge.playing, 0);  // no cell lines: nothing to play
    const TLevelPlan empty = ReadLevelPlan("");
    EXPECT_EQ(empty.width, 1);
    EXPECT_EQ(empty.height, 1);
    EXPECT_EQ(empty.playing, 0);
}

}  // namespace
