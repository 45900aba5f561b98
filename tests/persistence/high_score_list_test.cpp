// The high-score table: its file, the default table, qualification and insertion, damaged
// files, and a save that fails without ending the game.
#include <cstdint>
#include <string>
#include <vector>

#include "SaveFolderFixture.h"
#include "persistence/HighScoreList.h"

namespace {

// The four bytes of v, least significant first. The unsigned cast keeps a negative value's
// two's-complement bits; for example, 1000 gives E8 03 00 00.
std::string Int32(std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF);
    return s;
}

// One record as the file holds it: the name shifted, a 0, score and level.
std::string Record(const std::string& latin1Name, int score, int level) {
    std::string bytes;
    // Each stored byte is the Latin-1 byte minus NAME_SHIFT, cut to a byte, so the loader has to
    // add the shift back.
    for (unsigned char c : latin1Name) bytes += static_cast<char>(c - THighScoreList::NAME_SHIFT);
    return bytes + '\0' + Int32(score) + Int32(level);
}

class HighScoreListTest : public SaveFolderFixture {
protected:
    // A table of 10 entries based at folder/quell; the tests find its file at quell.dat.
    std::shared_ptr<THighScoreList> Table() { return THighScoreList::Create(folder + "quell", 10); }
    // Writes exactly these bytes as the table's file before loading, so each case starts from a
    // known file.
    std::shared_ptr<THighScoreList> LoadFrom(const std::string& bytes) {
        Write(folder + "quell.dat", bytes);
        auto table = Table();
        table->Load();
        return table;
    }
    static std::vector<int> Scores(const THighScoreList& t) {
        std::vector<int> scores;
        for (const auto& e : t.Entries) scores.push_back(e.score);
        return scores;
    }
    // The default table's scores, from 10000 down to 1000 in steps of 1000.
    const std::vector<int> defaultScores{10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000};
};

TEST_F(HighScoreListTest, AFirstStartWritesTheDefaultTableOfTenRecords) {
    auto table = Table();
    table->Load();
    EXPECT_EQ(Scores(*table), defaultScores);
    // The default levels run from 10 down to 1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(table->Entries[i].level, 10 - i);
    std::string expected;
    for (const auto& e : THighScoreList::DefaultEntries()) expected += Record(e.name, e.score, e.level);
    // The file is the ten default records laid end to end, with no header.
    EXPECT_EQ(Read(folder + "quell.dat"), expected);

    auto back = Table();
    back->Load();
    // Encode gives the bytes of the file, so a matching reload shows that the written file
    // round-trips.
    EXPECT_EQ(back->Encode(), table->Encode());
}

TEST_F(HighScoreListTest, QualificationAndInsertionAgainstTheDefaultTable) {
    auto table = Table();
    table->Load();
    // Qualifies compares against the last entry and counts a tie: 1000 qualifies and 999 does not.
    EXPECT_TRUE(table->Qualifies(1000)) << "equal to the last entry";
    EXPECT_FALSE(table->Qualifies(999));
    // AddRun returns 0 for a run that doesn't qualify and leaves the table as it was.
    EXPECT_EQ(table->AddRun("Ada", 999, 3), 0);
    EXPECT_EQ(Scores(*table), defaultScores);

    ASSERT_EQ(table->AddRun("Ada", 5000, 6), 1);
    // 5000 ties the sixth entry. The run goes in at index 5, the entries below it shift down one,
    // and the last 1000 falls off.
    EXPECT_EQ(Scores(*table), (std::vector<int>{10000, 9000, 8000, 7000, 6000, 5000, 5000, 4000, 3000, 2000}));
    EXPECT_EQ(table->Entries[5].name, "Ada") << "a tie goes above the old entry";
    EXPECT_EQ(table->Entries[5].level, 6);
    EXPECT_EQ(table->Entries[6].name, THighScoreList::DefaultEntries()[5].name);
    auto back = Table();
    back->Load();
    // The reload matches without any Save call, so AddRun saves by itself.
    EXPECT_EQ(back->Encode(), table->Encode()) << "saved at once";

    // A run above every score goes first, and the size stays at ten.
    ASSERT_EQ(table->AddRun("Top", 99999, 50), 1);
    EXPECT_EQ(table->Entries.front().name, "Top");
    EXPECT_EQ(table->Entries.size(), 10u);
}

TEST_F(HighScoreListTest, ZeroFillsTheTableWithEmptyEntries) {
    auto table = Table();
    table->Load();
    // Zero replaces every entry with the name Empty and a zero score and level, and the reload
    // shows that it also saves.
    table->Zero(10);
    ASSERT_EQ(table->Entries.size(), 10u);
    for (const auto& e : table->Entries) {
        EXPECT_EQ(e.name, "Empty");
        EXPECT_EQ(e.score, 0);
        EXPECT_EQ(e.level, 0);
    }
    auto back = Table();
    back->Load();
    EXPECT_EQ(back->Encode(), table->Encode());
    // Each record is the 5 bytes of Empty, its 0 terminator and two four-byte numbers: 14 bytes,
    // or 140 in all.
    EXPECT_EQ(Read(folder + "quell.dat").size(), 10u * (5 + 1 + 8));
}

TEST_F(HighScoreListTest, DamagedFilesLoadWhatIsWhole) {
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += Record("P" + std::to_string(i), 20000 - 100 * i, i);
    const std::string three = Record("Ann", 9500, 5) + Record("Bob", 4500, 3) + Record("Cy", 1500, 2);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;  // the first entries expected
        std::vector<int> scores;         // the whole table
    };
    // With three loaded records, the seven free slots take the defaults from position three on
    // (7000 down to 1000), and the ten are ordered by score: 9500, 7000, 6000, 5000, 4500 and so
    // on. Cut or unterminated data after good records costs only that data.
    const Case cases[] = {
        {"more than ten records keep the first ten", twelve, {"P0", "P9"},
         {20000, 19900, 19800, 19700, 19600, 19500, 19400, 19300, 19200, 19100}},
        {"three records are padded with the defaults below them", three, {"Ann"},
         {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
        {"a record cut in its numbers is dropped", three + Record("Dee", 800, 1).substr(0, 7), {"Ann"},
         {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
        {"a name without its end is dropped", three + "\x40\x41\x42", {"Ann"},
         {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
        {"a name longer than the file is read is dropped", three + std::string(1 << 20, 'x') + Record("", 1, 1), {"Ann"},
         {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
        {"an empty file gives the default table", "", {}, {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}},
        // Each record stands on its own: a bad one costs only itself.
        {"a name without its end keeps the good records after it",
         Record("Ann", 9500, 5) + Record("Zed", 9400, 5).erase(3, 1) + Record("Bob", 4500, 3) + Record("Cy", 1500, 2),
         {"Ann"}, {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
        {"a negative score or an impossible level is dropped alone",
         Record("Neg", -5, 3) + Record("Ann", 9500, 5) + Record("Far", 8000, 2147483647) + Record("Bob", 4500, 3) +
             Record("Cy", 1500, 2),
         {"Ann"}, {9500, 7000, 6000, 5000, 4500, 4000, 3000, 2000, 1500, 1000}},
    };
    // Whatever the damage, the table always has ten entries, and its own last score still
    // qualifies.
    for (const Case& c : cases) {
        auto table = LoadFrom(c.bytes);
        ASSERT_EQ(table->Entries.size(), 10u) << c.what;
        EXPECT_EQ(Scores(*table), c.scores) << c.what;
        if (!c.names.empty()) {
            EXPECT_EQ(table->Entries[0].name, c.names[0]) << c.what;
        }
        if (c.names.size() > 1) {
            EXPECT_EQ(table->Entries[9].name, c.names[1]) << c.what;
        }
        EXPECT_TRUE(table->Qualifies(c.scores.back())) << c.what;
    }
}

TEST_F(HighScoreListTest, NamesAreCutAndStopAtCharactersTheFontsCannotDraw) {
    // These names are written as Latin-1, so \xEB loads as the UTF-8 pair C3 AB.
    const std::string bytes = Record("Bartholomew", 900, 1) + Record("Zo\xEB", 800, 1) + Record("ab\x01" "cd", 700, 1) +
                              Record("x_y", 600, 1);
    auto table = LoadFrom(bytes);
    std::vector<std::string> names;
    // Only the four loaded runs score below 1000, so this picks them out from among the defaults.
    for (int i = 0; i < 10; ++i)
        if (table->Entries[i].score < 1000) names.push_back(table->Entries[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bartholome", "Zo\xC3\xAB", "ab", "x"}));

    // Entering a run cleans its name the same way; characters the file cannot hold end it.
    table->AddRun("Zo\xC3\xAB \xE2\x98\x83 snow", 50000, 9);
    EXPECT_EQ(table->Entries[0].name, "Zo\xC3\xAB ");
    auto back = Table();
    back->Load();
    EXPECT_EQ(back->Entries[0].name, "Zo\xC3\xAB ");
}

TEST_F(HighScoreListTest, AFailedSaveIsLoggedWithoutWaitingAndTheTableLivesOn) {
    // The missing/ folder is never created, so every save of this table fails.
    auto table = THighScoreList::Create(folder + "missing/quell", 10);
    // The fixture's clock must not move across a failed save.
    const std::uint32_t before = clock.Now();
    table->Load();  // cannot be saved either
    EXPECT_EQ(clock.Now(), before) << "a failed save waited";
    // One entry is logged for the save that Load made after building the defaults; AddRun's save
    // adds the second.
    EXPECT_EQ(LogEntries(), 1);
    EXPECT_NE(Read(folder + "ErrorLog.txt").find("Failed to save file " + folder + "missing/quell.dat: "),
              std::string::npos);
    EXPECT_EQ(Scores(*table), defaultScores);
    // 1500 beats only the tenth default, 1000, so Ada lands at index 9 in memory even though
    // nothing is written.
    EXPECT_EQ(table->AddRun("Ada", 1500, 2), 1);
    EXPECT_EQ(table->Entries[9].name, "Ada") << "the table in memory takes the run";
    EXPECT_EQ(LogEntries(), 2);
}

TEST_F(HighScoreListTest, ASaveInterruptedHalfWayLeavesTheOldFileWhole) {
    auto table = Table();
    table->Load();
    const std::string old = Read(folder + "quell.dat");
    for (auto& entry : table->Entries) entry.name = "Someone";
    // Runs Save under a 40-byte file-size limit, well below the 140-byte table. It must fail,
    // leave the old file byte for byte, and leave no temporary beside it.
    EXPECT_EQ(SaveWithFileSizeLimit(40, [&] { return table->Save(); }), 0);
    EXPECT_EQ(Read(folder + "quell.dat"), old);
    EXPECT_EQ(RemoveTemporariesBeside(folder + "quell.dat"), 0);
}

}  // namespace
