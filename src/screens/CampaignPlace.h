#pragma once

// Where a run stands in the campaign of ten chapters of five levels: the chapter and the
// level within it of the run's current level, and how far the map is open. Every number
// comes from a profile that may have been damaged, so each is brought into range here and
// the map's tables can be indexed with it safely.
constexpr int MAX_CHAPTERS = 10;
constexpr int LEVELS_PER_CHAPTER = 5;
constexpr int CAMPAIGN_LEVELS = MAX_CHAPTERS * LEVELS_PER_CHAPTER;

struct TCampaignPlace {
    int Level = 1;            // 1..50
    int Chapter = 1;          // 1..10
    int SubLevel = 1;         // 1..5
    int ChapterUnlocked = 1;  // 1..10, never below Chapter

    // `level` is the run's current level, `unlocked` the highest open level.
    static TCampaignPlace Of(int level, int unlocked);
    // The first level of `chapter` (1..10).
    static int FirstLevelOf(int chapter);
    // A chapter's first level opens with its picture page in the story book.
    bool ChapterStart() const { return SubLevel == 1; }
};
