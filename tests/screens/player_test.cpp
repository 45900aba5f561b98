// The player's run: the HUD's figures, the death sequence and its two endings, additions
// that never wrap, and the copies to and from the profile.
#include <climits>
#include <filesystem>
#include <string>

#include "../app/GameFixture.h"
#include "../support/TestTempDir.h"
#include "persistence/Profile.h"
#include "screens/Player.h"
#include "resources/LogicClock.h"

namespace {

// Each test gets its own folder under the temp directory, named after the test and removed in
// TearDown, so saved profiles never leak between tests. Delta is 1, so each Manage call advances
// exactly one tick.
class PlayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        folder = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(folder);
        Delta = 1.0f;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        GameFixture::TearDown();
    }
    // Converts milliseconds to ticks through LogicClock, so the death checks follow the clock's
    // own rate instead of a fixed frame count.
    float T(int ms) { return LogicClock().TicksForMs(ms); }
    // Builds a fresh profile object and loads it, so assertions see what was actually written to
    // the folder and not the in-memory object the test changed.
    std::shared_ptr<TProfile> OnDisk(const std::string& name) {
        auto profile = TProfile::Create(name, folder);
        profile->Load();
        return profile;
    }
    std::string folder;
    TPlayer player;
};

TEST_F(PlayerTest, HudFigures) {
    struct Case {
        int score, levelStartScore, level;
        float frames;
        const char *scoreText, *levelText, *timeText;
    };
    // ScoreText shows Score minus LevelStartScore, padded to six digits and never cut: 5234 − 4000
    // gives "001234". Levels come in fives: 13 gives "3 - 3", 6 gives "2 - 1" and 50 gives "10 -
    // 5". Time counts 200 frames to the second and truncates: 59.99 × 200 gives "0:59", 199 gives
    // "0:00", and 3600 s gives "60:00" with no hours.
    const Case cases[] = {
        {1234, 0, 1, 0, "001234", "1 - 1", "0:00"},
        {5234, 4000, 13, 125 * 200.0f, "001234", "3 - 3", "2:05"},  // the run's score counts on
        {1234567, 0, 5, 59.99f * 200, "1234567", "1 - 5", "0:59"},
        {INT_MAX, 0, 6, 3600 * 200.0f, "2147483647", "2 - 1", "60:00"},
        {0, 0, 50, 199, "000000", "10 - 5", "0:00"},
    };
    // One player is reused, so every case sets all four inputs.
    for (const Case& c : cases) {
        player.Score = c.score;
        player.LevelStartScore = c.levelStartScore;
        player.Level = c.level;
        player.TimeTaken = c.frames;
        EXPECT_EQ(player.ScoreText(), c.scoreText);
        EXPECT_EQ(player.LevelText(), c.levelText);
        EXPECT_EQ(player.TimeText(), c.timeText);
    }
}

// Manage(false) returns 0 and leaves TimeTaken alone. Each Manage(true) adds Delta (1), so ten
// calls give 10.
TEST_F(PlayerTest, TheClockRunsOnlyWhileTheLevelIsPlayed) {
    player.NewLevelStats();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(player.Manage(false), 0);
    for (int i = 0; i < 10; ++i) player.Manage(true);
    EXPECT_EQ(player.TimeTaken, 10.0f);
}

// 10 below INT_MAX plus 50 clamps at INT_MAX, and a further add stays there. UpdateTotals folds
// INT_MAX level kills into a total of INT_MAX − 1 and also clamps.
TEST_F(PlayerTest, AdditionsSaturateInsteadOfWrapping) {
    player.Score = INT_MAX - 10;
    player.ScoreAdd(50);
    EXPECT_EQ(player.Score, INT_MAX);
    player.ScoreAdd(80);
    EXPECT_EQ(player.Score, INT_MAX);
    player.KillsAdd(INT_MAX);
    player.TotalKills = INT_MAX - 1;
    player.UpdateTotals();
    EXPECT_EQ(player.TotalKills, INT_MAX);
}

TEST_F(PlayerTest, DeathLastsFiveSecondsThenEndsTheGameWhenNoLifeIsLeft) {
    auto profile = TProfile::Create("Ada", folder);
    profile->CurrentLevel = 7;
    profile->LockedLevel = 9;
    profile->Score = 3000;
    profile->HintsShown[2] = 1;
    ASSERT_EQ(profile->Save(), 1);
    player.ReadProfile(profile, 0);
    player.NewLevelStats();
    player.TimeTaken = 400;
    player.Kills = 12;

    player.Lives = 0;  // giving up or a dead board takes every life first
    // With no lives left, Die starts a death of T(5000) ticks. It clears the in-memory score for a
    // new game but keeps the level fields, and it writes nothing, so the disk still holds 3000.
    player.Die(profile);
    EXPECT_EQ(player.Alive, 0);
    EXPECT_EQ(player.NoChecks, 1);
    EXPECT_EQ(player.DeathAnimLength, static_cast<int>(T(5000)));
    // The profile is ready for a new game but keeps its level until the game-over screen
    // saves it; nothing is saved yet.
    EXPECT_EQ(profile->Score, 0);
    EXPECT_EQ(profile->CurrentLevel, 7);
    EXPECT_EQ(profile->LockedLevel, 9);
    EXPECT_EQ(OnDisk("Ada")->Score, 3000);

    // The loop makes frames − 1 updates, and each must report 0. The refill at T(4000) must not
    // cancel the death.
    const int frames = static_cast<int>(T(5000));
    for (int i = 1; i < frames; ++i) {
        ASSERT_EQ(player.Manage(false), 0) << "frame " << i;
        // The board bursts and is refilled after four seconds; the death goes on.
        if (i == static_cast<int>(T(4000))) player.NewLevelStats();
    }
    EXPECT_EQ(player.Alive, 0);
    // The update that completes the death length returns −1, drops Lives to −1 and adds the
    // level's 12 kills and 400 time units to the totals.
    EXPECT_EQ(player.Manage(false), -1) << "five seconds after the death";
    EXPECT_EQ(player.Lives, -1);
    EXPECT_EQ(player.TotalKills, 12) << "the totals take in the last level";
    EXPECT_EQ(player.TotalTimeTaken, 400.0);
}

// Die also accepts a null profile. After the same number of updates, Manage returns 1 once, takes
// one life and restores Alive and NoChecks. The next update is back to 0.
TEST_F(PlayerTest, DeathWithALifeLeftResumesPlay) {
    player.Lives = 2;
    player.Die(nullptr);
    for (int i = 1; i < static_cast<int>(T(5000)); ++i) player.Manage(false);
    EXPECT_EQ(player.Manage(false), 1);
    EXPECT_EQ(player.Lives, 1);
    EXPECT_EQ(player.Alive, 1);
    EXPECT_EQ(player.NoChecks, 0);
    EXPECT_EQ(player.Manage(false), 0);
}

TEST_F(PlayerTest, TheRunIsCopiedToAndFromTheProfile) {
    auto profile = TProfile::Create("Ada", folder);
    profile->CurrentLevel = 12;
    profile->LockedLevel = 15;
    profile->Score = 4200;
    profile->Lives = 2;
    profile->Kills = 300;
    profile->TimeTaken = 9000;
    ASSERT_EQ(profile->Save(), 1);

    player.InitStats();
    // The object passed in is new and never loaded, so the values checked below can only come from
    // the file saved above.
    ASSERT_EQ(player.ReadProfile(TProfile::Create("Ada", folder), 1), 1);
    EXPECT_EQ(player.Name, "Ada");
    EXPECT_EQ(player.Level, 12);
    // A LockedLevel of 15 gives Unlocked 14.
    EXPECT_EQ(player.Unlocked, 14) << "the highest open level";
    EXPECT_EQ(player.Score, 4200);
    EXPECT_EQ(player.Lives, 2);
    EXPECT_EQ(player.TotalKills, 300);
    EXPECT_EQ(player.TotalTimeTaken, 9000.0);

    player.Level = 13;
    // max(13, 14) keeps Unlocked at 14, so WriteProfile leaves LockedLevel at 15. The score
    // becomes 4200 + 800 = 5000.
    player.Unlocked = 13 > player.Unlocked ? 13 : player.Unlocked;
    player.ScoreAdd(800);
    ASSERT_EQ(player.WriteProfile(profile), 1);
    auto saved = OnDisk("Ada");
    EXPECT_EQ(saved->CurrentLevel, 13);
    EXPECT_EQ(saved->LockedLevel, 15);
    EXPECT_EQ(saved->Score, 5000);

    // A game over starts the run again and keeps the map open as far as it was.
    saved->HintsShown[4] = 1;
    // ProfileGameOver saves a new run (level 1, score 0, three lives, no kills or time) but keeps
    // LockedLevel and the hints that were set.
    ASSERT_EQ(TPlayer::ProfileGameOver(saved, 1), 1);
    auto over = OnDisk("Ada");
    EXPECT_EQ(over->CurrentLevel, 1);
    EXPECT_EQ(over->Score, 0);
    EXPECT_EQ(over->Lives, 3);
    EXPECT_EQ(over->Kills, 0);
    EXPECT_EQ(over->TimeTaken, 0.0);
    EXPECT_EQ(over->LockedLevel, 15);
    EXPECT_EQ(over->HintsShown[4], 1);

    // A null profile makes each of the three calls return 0.
    EXPECT_EQ(player.ReadProfile(nullptr, 0), 0);
    EXPECT_EQ(player.WriteProfile(nullptr), 0);
    EXPECT_EQ(TPlayer::ProfileGameOver(nullptr, 1), 0);
}

}  // namespace
