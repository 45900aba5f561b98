/*
 * Turns a level and an unlock count, either of which may be out of range, into a clamped place in
 * the campaign, and turns a chapter number back into its first level.
 */
#include "screens/CampaignPlace.h"

#include <algorithm>

TCampaignPlace TCampaignPlace::Of(int level, int unlocked) {
    TCampaignPlace place;
    place.Level = std::clamp(level, 1, CAMPAIGN_LEVELS);
    // Example: level 12 gives chapter 11 / 5 + 1 = 3 and sublevel 11 % 5 + 1 = 2.
    place.Chapter = (place.Level - 1) / LEVELS_PER_CHAPTER + 1;
    place.SubLevel = (place.Level - 1) % LEVELS_PER_CHAPTER + 1;
    // The chapter being played is open, whatever the profile says.
    const int open = std::clamp(unlocked, place.Level, CAMPAIGN_LEVELS);
    place.ChapterUnlocked = (open - 1) / LEVELS_PER_CHAPTER + 1;
    return place;
}

int TCampaignPlace::FirstLevelOf(int chapter) {
    return (std::clamp(chapter, 1, MAX_CHAPTERS) - 1) * LEVELS_PER_CHAPTER + 1;
}
