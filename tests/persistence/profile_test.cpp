// Profiles: the 440-byte file, reading back whatever a damaged or edited file holds, hints,
// and saves that never leave a broken file.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "SaveFolderFixture.h"
#include "persistence/Profile.h"

namespace {

// The four bytes of v, least significant first.
std::string Int32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}

// The eight bytes of d's bit pattern, low word first and each word low byte first.
std::string Double(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return Int32(static_cast<std::uint32_t>(bits)) + Int32(static_cast<std::uint32_t>(bits >> 32));
}

// A profile file holding these values, scrambled as the game stores them.
std::string ProfileBytes(int level, int locked, int score, int lives, int kills, double time) {
    std::string bytes;
    const int values[] = {level, locked, score, lives, kills};
    for (int k = 0; k < 5; ++k)
        bytes += Int32(static_cast<std::uint32_t>(values[k]) + TProfile::SCRAMBLE_BASE + k * TProfile::SCRAMBLE_STEP);
    // The time fills bytes 20 to 27, and three more ints (here 7, 0, 1) fill bytes 28 to 39.
    bytes += Double(time) + Int32(7) + Int32(0) + Int32(1);
    // Hint flags start at byte 40. Flag i is 1 when i is a multiple of 3, so the flags a cut file
    // still holds can be checked one by one.
    for (int i = 0; i < MAX_HINTS; ++i) bytes += Int32(i % 3 == 0 ? 1 : 0);
    return bytes;
}

class ProfileTest : public SaveFolderFixture {
protected:
    std::shared_ptr<TProfile> Make(const std::string& name = "Ada") { return TProfile::Create(name, folder); }
    std::shared_ptr<TProfile> LoadFrom(const std::string& bytes) {
        Write(folder + "Ada.dat", bytes);
        auto profile = Make();
        // Every caller expects Load to succeed, however damaged the file is.
        EXPECT_EQ(profile->Load(), 1);
        return profile;
    }
};

TEST_F(ProfileTest, ANewProfileIsWrittenAsItsFixedFourHundredFortyBytes) {
    auto profile = Make();
    EXPECT_EQ(profile->Load(), 1) << "a player without a file gets one at once";
    const std::string bytes = Read(folder + "Ada.dat");
    ASSERT_EQ(bytes.size(), 440u);
    // The new profile's defaults are level 1, locked level 2, score 0, lives 3, kills 0 and time
    // 0. Then come 0, 1 and 1, and four hundred zero bytes of hint flags.
    EXPECT_EQ(bytes, ProfileBytes(1, 2, 0, 3, 0, 0.0).substr(0, 28) + Int32(0) + Int32(1) + Int32(1) +
                         std::string(400, '\0'));
    // The head in the file's own terms: 1 + B, 2 + B + S, 0 + B + 2S, ...
    EXPECT_EQ(bytes.substr(0, 4), Int32(5281438));
    EXPECT_EQ(bytes.substr(4, 4), Int32(5281437 + 1873649 + 2));

    auto back = Make();
    ASSERT_EQ(back->Load(), 1);
    EXPECT_EQ(back->CurrentLevel, 1);
    EXPECT_EQ(back->LockedLevel, 2);
    EXPECT_EQ(back->Lives, 3);
    EXPECT_EQ(back->TipsFlag, 1);
    // Every one of the hint flags starts at 0.
    for (int flag : back->HintsShown) EXPECT_EQ(flag, 0);
}

TEST_F(ProfileTest, EveryFieldRoundTripsAndScrambledValuesWrapNearTheLimit) {
    auto profile = Make();
    profile->CurrentLevel = 50;
    profile->LockedLevel = 51;
    profile->Score = INT_MAX - 100;  // + B + 2S wraps past 2^32
    profile->Lives = 99;
    profile->Kills = INT_MAX;
    profile->TimeTaken = 123456.75;
    profile->Difficulty = -4;
    profile->TipsFlag = 0;
    profile->InstructionsFlag = 9;
    profile->HintsShown[0] = 1;
    // Index 99 is the last hint flag, which checks that the end of the array is written.
    profile->HintsShown[99] = 5;
    ASSERT_EQ(profile->Save(), 1);

    auto back = Make();
    back->HintsShown[50] = 1;  // left from another player: a load replaces everything
    ASSERT_EQ(back->Load(), 1);
    // The reloaded profile encodes to exactly the bytes that were saved.
    EXPECT_EQ(back->Encode(), profile->Encode());
    EXPECT_EQ(back->Score, INT_MAX - 100);
    EXPECT_EQ(back->Kills, INT_MAX);
    // 123456.75 is exact in binary, so exact equality holds when the eight bytes round-trip.
    EXPECT_EQ(back->TimeTaken, 123456.75);
    EXPECT_EQ(back->Difficulty, -4);
    EXPECT_EQ(back->HintsShown[50], 0);
    EXPECT_EQ(back->Name, "Ada") << "loading never changes the name";
}

TEST_F(ProfileTest, AFileCutShortKeepsWhatItHoldsAndDefaultsTheRest) {
    const std::string full = ProfileBytes(7, 9, 1200, 2, 40, 600.0);
    struct Case {
        std::size_t length;
        int level, locked, score, lives, kills;
        double time;
        int hints;  // hint flags read
    };
    // Cut points: 6 bytes hold only the level; 20 hold all five ints; 27 stop one byte short of
    // the end of the time, so the time stays 0. At 40 the hint flags are about to begin, and 190
    // holds 37 whole flags plus two bytes of the 38th, which is ignored.
    const Case cases[] = {
        {0, 1, 2, 0, 3, 0, 0.0, 0},       {6, 7, 2, 0, 3, 0, 0.0, 0},     {20, 7, 9, 1200, 2, 40, 0.0, 0},
        {27, 7, 9, 1200, 2, 40, 0.0, 0},  {40, 7, 9, 1200, 2, 40, 600.0, 0}, {40 + 4 * 1, 7, 9, 1200, 2, 40, 600.0, 1},
        {40 + 4 * 37 + 2, 7, 9, 1200, 2, 40, 600.0, 37}, {440, 7, 9, 1200, 2, 40, 600.0, 100},
    };
    for (const Case& c : cases) {
        const std::string bytes = full.substr(0, c.length);
        auto profile = LoadFrom(bytes);
        const std::string at = "cut at " + std::to_string(c.length);
        EXPECT_EQ(profile->CurrentLevel, c.level) << at;
        EXPECT_EQ(profile->LockedLevel, c.locked) << at;
        EXPECT_EQ(profile->Score, c.score) << at;
        EXPECT_EQ(profile->Lives, c.lives) << at;
        EXPECT_EQ(profile->Kills, c.kills) << at;
        EXPECT_EQ(profile->TimeTaken, c.time) << at;
        for (int i = 0; i < MAX_HINTS; ++i)
            ASSERT_EQ(profile->HintsShown[i], i < c.hints && i % 3 == 0 ? 1 : 0) << at << ", hint " << i;
        EXPECT_EQ(Read(folder + "Ada.dat"), bytes) << at << ": loading does not rewrite a short file";
    }
}

TEST_F(ProfileTest, ALongFileOrAFolderInItsPlaceIsSurvived) {
    // One MiB of FF after a whole profile is ignored, and every field comes from the first 440
    // bytes.
    auto profile = LoadFrom(ProfileBytes(7, 9, 1200, 2, 40, 600.0) + std::string(1 << 20, '\xFF'));
    EXPECT_EQ(profile->CurrentLevel, 7);
    EXPECT_EQ(profile->HintsShown[99], 1);

    std::filesystem::remove(folder + "Ada.dat");
    // A folder at the file's path makes Load return 0. The values already in memory stay, and the
    // folder is not replaced.
    std::filesystem::create_directory(folder + "Ada.dat");
    auto other = Make();
    other->Score = 77;
    EXPECT_EQ(other->Load(), 0);
    EXPECT_EQ(other->Score, 77) << "the values in memory stay";
    EXPECT_TRUE(std::filesystem::is_directory(folder + "Ada.dat"));
}

TEST_F(ProfileTest, HostileValuesAreBroughtIntoRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int level, locked, score, lives, kills;
        double time;
        int wantLevel, wantLocked, wantScore, wantLives, wantKills;
        double wantTime;
    };
    // The cases expect level kept in 1 to 50, locked level in 2 to 51 and lives in 0 to 99. A
    // negative score or kill count becomes 0, as does a time that is NaN, infinite or negative.
    const Case cases[] = {
        {"all in range", 12, 20, 5000, 4, 70, 99.5, 12, 20, 5000, 4, 70, 99.5},
        {"level 0", 0, 2, 0, 3, 0, 0, 1, 2, 0, 3, 0, 0},
        {"level past the campaign", 51, 2, 0, 3, 0, 0, 50, 2, 0, 3, 0, 0},
        {"level far negative", INT_MIN, 2, 0, 3, 0, 0, 1, 2, 0, 3, 0, 0},
        {"nothing open", 1, 1, 0, 3, 0, 0, 1, 2, 0, 3, 0, 0},
        {"more open than there is", 1, INT_MAX, 0, 3, 0, 0, 1, 51, 0, 3, 0, 0},
        {"negative lives", 1, 2, 0, -1, 0, 0, 1, 2, 0, 0, 0, 0},
        {"too many lives", 1, 2, 0, 100000, 0, 0, 1, 2, 0, 99, 0, 0},
        {"negative score and kills", 1, 2, INT_MIN, 3, -5, 0, 1, 2, 0, 3, 0, 0},
        {"time NaN", 1, 2, 0, 3, 0, nan, 1, 2, 0, 3, 0, 0},
        {"time infinite", 1, 2, 0, 3, 0, inf, 1, 2, 0, 3, 0, 0},
        {"time negative", 1, 2, 0, 3, 0, -3.0, 1, 2, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        auto p = LoadFrom(ProfileBytes(c.level, c.locked, c.score, c.lives, c.kills, c.time));
        EXPECT_EQ(p->CurrentLevel, c.wantLevel) << c.what;
        EXPECT_EQ(p->LockedLevel, c.wantLocked) << c.what;
        EXPECT_EQ(p->Score, c.wantScore) << c.what;
        EXPECT_EQ(p->Lives, c.wantLives) << c.what;
        EXPECT_EQ(p->Kills, c.wantKills) << c.what;
        EXPECT_EQ(p->TimeTaken, c.wantTime) << c.what;
    }
}

TEST_F(ProfileTest, ShowHintMarksAndSavesOnlyTheFirstTime) {
    auto profile = Make();
    // ShowHint returns 1 the first time a hint is marked, and with its second argument 1 it saves
    // at once.
    EXPECT_EQ(profile->ShowHint(3, 1), 1);
    auto onDisk = Make();
    onDisk->Load();
    EXPECT_EQ(onDisk->HintsShown[3], 1) << "saved at once";

    // Deleting the file makes any later save show up as the file coming back.
    std::filesystem::remove(folder + "Ada.dat");
    EXPECT_EQ(profile->ShowHint(3, 1), 0) << "seen before";
    EXPECT_FALSE(std::filesystem::exists(folder + "Ada.dat")) << "and not saved again";
    EXPECT_EQ(profile->ShowHint(4, 0), 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "Ada.dat")) << "save 0 only marks";
    // Indexes below 0 or at MAX_HINTS and above return 0.
    EXPECT_EQ(profile->ShowHint(-1, 1), 0);
    EXPECT_EQ(profile->ShowHint(MAX_HINTS, 1), 0);
}

TEST_F(ProfileTest, AnUnsafeNameNeverReachesAPath) {
    std::filesystem::create_directories(folder + "inner");
    // Each name is rejected before any path is built: empty, dot names, separators of either kind,
    // and a tab.
    for (const std::string name : {"", ".", "..", "../Ada", "inner/Ada", "a\\b", "tab\there"}) {
        auto profile = TProfile::Create(name, folder + "inner/");
        EXPECT_EQ(profile->Save(), 0) << name;
        EXPECT_EQ(profile->Load(), 0) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "Ada.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder + "inner/Ada.dat"));
    // An empty name would have given this path.
    EXPECT_FALSE(std::filesystem::exists(folder + "inner/.dat"));
}

TEST_F(ProfileTest, ASaveInterruptedHalfWayLeavesTheOldFileWhole) {
    auto profile = Make();
    profile->Score = 100;
    ASSERT_EQ(profile->Save(), 1);
    const std::string old = Read(folder + "Ada.dat");
    profile->Score = 200;
    // A 200-byte limit is smaller than the 440-byte profile, so the write cannot finish.
    EXPECT_EQ(SaveWithFileSizeLimit(200, [&] { return profile->SaveAttempt(); }), 0)
        << "the broken write was reported as a success";
    EXPECT_EQ(Read(folder + "Ada.dat"), old);
    // No temporary is left beside the file after the failed write.
    EXPECT_EQ(RemoveTemporariesBeside(folder + "Ada.dat"), 0);
}

TEST_F(ProfileTest, AFailedSaveIsLoggedWithItsReasonWithoutWaiting) {
    auto profile = TProfile::Create("Ada", folder + "missing/");
    const std::uint32_t before = clock.Now();
    EXPECT_EQ(profile->Save(), 0);
    EXPECT_EQ(clock.Now(), before) << "a failed save waited";
    // A failed save leaves the profile in memory as it was, with its default score of 0.
    EXPECT_EQ(profile->Score, 0) << "the profile in memory is unchanged";
    // The log line carries the system's reason for the failure after the path.
    EXPECT_NE(Read(folder + "ErrorLog.txt").find("Failed to save file " + folder + "missing/Ada.dat: No such file"),
              std::string::npos);
}

}  // namespace
