/*
 * Checks that saving a profile or the high-score table can be killed at any moment without leaving
 * a damaged file. Each test builds two versions of the data and records their encodings. It then
 * saves the older version once so a file exists, and lets KillDuringSave run 200 rounds that
 * alternate between the two saves, collecting what lay on disk after each kill. Every collected
 * file must equal one encoding byte for byte and decode back. Both versions must turn up, and at
 * least one kill must have left a temporary file behind.
 */
#include "../support/KillDuringSave.h"
#include "SaveFolderFixture.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"

// A save killed at any moment leaves the old file or the new one, whole, and the game reads
// it back as one of them: a crash while a level is saved never costs the player's progress
// or the table of best runs.
using SaveKill = SaveFolderFixture;

TEST_F(SaveKill, AProfileKilledWhileSavingIsTheOldOrTheNewOneWhole) {
    TProfile versions[2];
    // Both versions start from the same freshly created profile, so their encodings differ only in
    // the fields set below.
    for (TProfile& version : versions) version = *TProfile::Create("Wren", folder);
    versions[1].CurrentLevel = 17;
    versions[1].Score = 52310;
    versions[1].HintsSet(1);
    // Encodings taken before any save are what a whole file must match; a write cut off partway
    // would match neither.
    const std::string texts[2] = {versions[0].Encode(), versions[1].Encode()};
    // One completed save first, so the file already holds version 0 when the first kill lands.
    ASSERT_EQ(versions[0].SaveAttempt(), 1);

    // Round i saves version i % 2, so the rounds alternate between the older and the newer
    // profile.
    const KillRounds rounds = KillDuringSave(versions[0].Path(), [&](unsigned i) { versions[i % 2].SaveAttempt(); }, 200);
    ASSERT_EQ(rounds.contents.size(), 200u);
    int newer = 0;
    for (const std::string& bytes : rounds.contents) {
        ASSERT_TRUE(bytes == texts[0] || bytes == texts[1]) << "a killed save left " << bytes.size() << " bytes";
        TProfile read;
        read.Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Counts files that decoded to the newer profile; requiring between 1 and 199 means both
        // versions appeared among the 200 rounds.
        newer += read.CurrentLevel == 17 && read.Score == 52310;
    }
    EXPECT_GT(newer, 0);
    EXPECT_LT(newer, 200);
    EXPECT_GT(rounds.temporaryLeft, 0) << "no kill landed in the middle of a save";
}

TEST_F(SaveKill, TheHighScoreTableKilledWhileSavingIsTheOldOrTheNewOneWhole) {
    auto older = THighScoreList::Create(folder + "quell", 10);
    older->CreateDefault();
    auto newer = THighScoreList::Create(folder + "quell", 10);
    newer->CreateDefault();
    newer->AddRun("Thistledown", 99999, 50);
    const std::string texts[2] = {older->Encode(), newer->Encode()};
    // The added run must change the encoding's length, so that a file holding only part of one
    // version shows up by its size.
    ASSERT_NE(texts[0].size(), texts[1].size());
    ASSERT_EQ(older->Save(), 1);

    THighScoreList* versions[2] = {older.get(), newer.get()};
    const KillRounds rounds = KillDuringSave(older->filepath, [&](unsigned i) { versions[i % 2]->Save(); }, 200);
    ASSERT_EQ(rounds.contents.size(), 200u);
    int withRun = 0;
    for (const std::string& bytes : rounds.contents) {
        ASSERT_TRUE(bytes == texts[0] || bytes == texts[1]) << "a killed save left " << bytes.size() << " bytes";
        THighScoreList read;
        read.Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Either version decodes to the ten entries it was created with.
        ASSERT_EQ(read.Entries.size(), 10u);
        // The first entry holds 99999 only in the newer version, so it tells the two apart.
        withRun += read.Entries.front().score == 99999;
    }
    EXPECT_GT(withRun, 0);
    EXPECT_LT(withRun, 200);
    EXPECT_GT(rounds.temporaryLeft, 0) << "no kill landed in the middle of a save";
}
