/*
 * Checks TGameText, which parses text made of [TEXT] header blocks, each followed by a key line
 * and value lines, into a table looked up without regard to case. SetUp installs RecordError as
 * the error handler and TearDown clears it, so errors raised while parsing or reading land in the
 * shared reported list for the test to inspect. The tests cover entries under both line-end
 * styles, odd but valid layouts, bad headers that are fatal, reading a UTF-16 file through a
 * folder, and the full key set of the shipped game text file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"

namespace fs = std::filesystem;

namespace {

// Every error raised while a test runs, as message text and its fatal flag. It sits at file scope
// because the handler is a plain function with no context of its own to carry.
std::vector<std::pair<std::string, int>> reported;
void RecordError(const std::string& text, int fatal) { reported.emplace_back(text, fatal); }

class GameTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        reported.clear();
        SetErrorHandler(RecordError);
    }
    void TearDown() override { SetErrorHandler(nullptr); }

    // Parses into a fresh table and fails the test, naming the input, unless Parse returns 1. It
    // returns the table so the caller can query it directly.
    TGameText Parsed(const std::string& text) {
        TGameText table;
        EXPECT_EQ(table.Parse(text), 1) << text;
        return table;
    }
};

TEST_F(GameTextTest, EntriesKeysAndLineEnds) {
    const std::string unix =
        "[TEXT]\nWelcome\nWelcome,\n"
        "[text]\ninstructions 1\nFirst line\n\nThird line\n"
        "[TEXT]\nEmpty\n"
        "[TEXT]\nTrailing\nText\n\n\n"
        "[TEXT]\nWelcome\nHello again\n";
    std::string windows;
    // The same text with every LF turned into CRLF; both forms must give the same entries.
    for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);

    for (const std::string& text : {unix, windows}) {
        const TGameText table = Parsed(text);
        EXPECT_EQ(table.FindString("WELCOME"), "Hello again");  // a later entry replaces
        // A multi-line value is joined with CRLF whatever the input used, and an inner blank line
        // stays as an empty line between the breaks.
        EXPECT_EQ(table.FindString("Instructions 1"), "First line\r\n\r\nThird line");
        // Find gives the same value as separate lines, with no line-end characters left in them.
        EXPECT_EQ(table.Find("instructions 1"), (std::vector<std::string>{"First line", "", "Third line"}));
        EXPECT_TRUE(table.Find("Empty").empty());
        // Keys are stored upper-cased, so Empty sits under EMPTY even though it has no value
        // lines.
        EXPECT_EQ(table.Entries.count("EMPTY"), 1u);  // an entry with only a key is still there
        EXPECT_EQ(table.FindString("Empty"), "");
        // Blank lines before the next header belong to the entry; the file's last break adds none.
        EXPECT_EQ(table.FindString("Trailing"), "Text\r\n\r\n");
        EXPECT_EQ(table.FindString("Missing"), "");
        EXPECT_TRUE(table.Find("Missing").empty());
    }
    // Compares the whole maps, not just the keys looked up above.
    EXPECT_EQ(Parsed(unix).Entries, Parsed(windows).Entries);
    EXPECT_TRUE(reported.empty());
}

TEST_F(GameTextTest, OddButValidLayouts) {
    // A header straight after a header, or at the end, defines nothing.
    const TGameText table = Parsed("[TEXT]\n[TEXT]\nKey \nvalue\nnext\r[TEXT]\n[TEXT]");
    // Only the entry for Key survives. The lone CR keeps the third [TEXT] on the same line as
    // next, so it is value text rather than a header, and the final header has no key after it.
    EXPECT_EQ(table.Entries.size(), 1u);
    EXPECT_EQ(table.FindString("Key "), "value\r\nnext\r[TEXT]");  // no trimming; only CR before LF goes
    // Keys are not trimmed, so Key without its trailing space misses.
    EXPECT_EQ(table.FindString("Key"), "");
    // Empty input still parses successfully, to an empty table.
    EXPECT_TRUE(Parsed("").Entries.empty());
}

TEST_F(GameTextTest, BadHeaderIsFatal) {
    // Each input fails the header check: text before any header, a header with a leading space, a
    // near-miss header after a valid entry, and a blank line before the first header. Parse
    // returns 0 even when a valid entry came first.
    for (const std::string text : {"Welcome\nHello\n", " [TEXT]\nKey\n", "[TEXT]\nKey\nText\n[TEXTS]\nOther\n", "\n[TEXT]\nKey\n"}) {
        reported.clear();
        TGameText table;
        EXPECT_EQ(table.Parse(text), 0) << text;
        // Exactly one report per bad input, marked fatal with 1.
        ASSERT_EQ(reported.size(), 1u) << text;
        EXPECT_EQ(reported[0].first, "[TEXT] header hot found");
        EXPECT_EQ(reported[0].second, 1);
    }
}

TEST_F(GameTextTest, ReadsFileThroughTextPath) {
    // The process id in the folder name keeps parallel test runs from sharing files.
    const fs::path folder = fs::temp_directory_path() / ("quellmarch-text-" + std::to_string(getpid()));
    fs::create_directories(folder / "Text");
    {
        // UTF-16 little-endian with a mark, Windows line ends, and a non-ASCII letter.
        std::ofstream out(folder / "Text/gametext.txt", std::ios::binary);
        const std::u16string text = u"[TEXT]\r\nScore\r\nPunkte f\u00FCr dich\r\n";
        // The mark FF FE, then each UTF-16 code unit written low byte first.
        out.write("\xFF\xFE", 2);
        for (char16_t unit : text) out.put(static_cast<char>(unit & 0xFF)).put(static_cast<char>(unit >> 8));
    }
    // The folder is passed as text/ while the disk has Text/, so the file has to be found without
    // regard to folder-name case.
    auto table = TGameText::Create("gametext.txt", folder.string() + "/text/");  // folder case ignored
    // The UTF-16 file comes back as UTF-8, with ü becoming C3 BC, and without its CRLF.
    EXPECT_EQ(table->FindString("score"), "Punkte f\xC3\xBCr dich");
    EXPECT_TRUE(reported.empty());

    // A failed Read returns 0, reports one fatal error naming the full path it tried, and leaves
    // the table empty. The Score entry from the first file is gone.
    EXPECT_EQ(table->Read("missing.txt"), 0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "Error loading file " + folder.string() + "/text/missing.txt");
    EXPECT_EQ(reported[0].second, 1);
    EXPECT_TRUE(table->Entries.empty());
    fs::remove_all(folder);
}

TEST_F(GameTextTest, ShippedTextHasEveryKey) {
    // QUELLMARCH_SOURCE_DIR is a macro supplied by the build and points at the source tree.
    const std::string dataDir = (fs::path(QUELLMARCH_SOURCE_DIR) / "data/text/").string();
    auto table = TGameText::Create("gametext.txt", dataDir);
    EXPECT_TRUE(reported.empty());
    std::vector<std::string> keys = {
        "Welcome", "Profile Exists", "Cannot Create", "Cannot Delete", "Confirm Delete", "Chapter",
        "Save and Exit", "Play Next Level", "Introduction Text", "Introduction", "Level", "Score",
        "Matches", "Time", "Gauge Full", "No More Moves", "End Game Text1", "End Game Text2",
        "Credits", "Producer/Designer", "Programmer", "2D Artist", "Music", "Sound Engineer",
        "Wuzzet Voices", "Localization", "Localization Name",
        // what made each part, and what the game is made with
        "Producer/Designer Name", "Programmer Name", "2D Artist Name", "Music Name", "Sound Engineer Name",
        "Wuzzet Voices Name", "Made With", "Made With List"};
    // Numbered keys: Instructions 1 to 4, Instructions Keys 1 to 4, Instructions Pad 1 and 2,
    // Chapter 0 to 10, and Hint 0 to 11, each with a Header and a Body.
    for (int i = 1; i <= 4; ++i) keys.push_back("Instructions " + std::to_string(i));
    for (int i = 1; i <= 4; ++i) keys.push_back("Instructions Keys " + std::to_string(i));
    for (int i = 1; i <= 2; ++i) keys.push_back("Instructions Pad " + std::to_string(i));
    for (int i = 0; i <= 10; ++i) keys.push_back("Chapter " + std::to_string(i));
    for (int i = 0; i <= 11; ++i) {
        keys.push_back("Hint " + std::to_string(i) + " Header");
        keys.push_back("Hint " + std::to_string(i) + " Body");
    }
    // what the name prompt, the options page and the map say
    for (const char* key : {"Name Letters", "Name Full", "Name Character", "Name Empty", "Name Ending",
                            "No Sound Device", "Controller", "Unnamed Controller", "Chapter Locked", "Chapter Replay"})
        keys.push_back(key);
    // what the game-over screen and the high-score table say
    for (const char* key : {"Game Over", "Run Won", "Every Level Won", "You Gave Up", "Gems Cleared", "High Scores",
                            "Name", "High Score Got", "High Score Name"})
        keys.push_back(key);
    // the error box's and the fatal error page's own lines
    for (const char* key : {"Error Go On", "Error Close", "Error Has To Close", "Error Advice", "Error Game Folder"})
        keys.push_back(key);
    for (const std::string& key : keys) {
        const auto lines = table->Find(key);
        // Find of a missing key gives no lines, so a missing key fails here, as does an entry
        // whose first line is blank.
        EXPECT_FALSE(lines.empty() || lines[0].empty()) << key;
        if (!lines.empty()) {
            EXPECT_FALSE(lines.back().empty()) << key << ": a trailing blank line";
        }
    }
    // With the loop, the count means the file holds exactly this set of keys.
    EXPECT_EQ(table->Entries.size(), keys.size());  // no stray or misspelt keys
}

}  // namespace
