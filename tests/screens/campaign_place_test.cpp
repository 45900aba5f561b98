// Where a run stands on the map, from profile numbers that may be damaged.
#include <gtest/gtest.h>

#include <climits>

#include "screens/CampaignPlace.h"

TEST(CampaignPlace, ChapterLevelAndOpenChaptersFromTheRun) {
    struct Case {
        int level, unlocked, chapter, subLevel, chapterUnlocked;
    } cases[] = {
        {1, 1, 1, 1, 1},      // a new player
        {9, 9, 2, 4, 2},      // three levels of chapter 2 done
        {31, 50, 7, 1, 10},   // everything open, playing chapter 7
        {50, 50, 10, 5, 10},
        {5, 6, 1, 5, 2},      // the next chapter opens with its first level
        // Damaged profiles: every number lands inside the map's tables.
        {0, 0, 1, 1, 1},
        {-7, -3, 1, 1, 1},
        {51, 51, 10, 5, 10},
        {INT_MAX, INT_MIN, 10, 5, 10},
        {INT_MIN, INT_MAX, 1, 1, 10},
        {12, 3, 3, 2, 3},     // the level played is open whatever the profile says
    };
    for (const auto& c : cases) {
        const auto place = TCampaignPlace::Of(c.level, c.unlocked);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " unlocked " << c.unlocked);
        EXPECT_EQ(place.Chapter, c.chapter);
        EXPECT_EQ(place.SubLevel, c.subLevel);
        EXPECT_EQ(place.ChapterUnlocked, c.chapterUnlocked);
        EXPECT_GE(place.Level, 1);
        EXPECT_LE(place.Level, CAMPAIGN_LEVELS);
    }
    EXPECT_EQ(TCampaignPlace::FirstLevelOf(7), 31);
    EXPECT_EQ(TCampaignPlace::FirstLevelOf(0), 1);
    EXPECT_EQ(TCampaignPlace::FirstLevelOf(99), 46);
}
