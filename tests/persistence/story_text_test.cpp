#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "persistence/ErrorMessage.h"
#include "persistence/StoryText.h"
#include "../support/TestTempDir.h"

namespace {

// Two chapters in the shipped form: a title line before the first marker, CR LF throughout.
const std::string kSound =
    "Chapter1\r\nThe Road\r\n"
    "1)\r\nOne.\r\n\r\nOne, again.\r\n2)\r\nTwo.\r\n3)\r\nThree.\r\n4)\r\nFour.\r\n5)\r\nFive.\r\n"
    "Chapter2\r\n"
    "1)\r\nSix.\r\n2)\r\nSeven.\r\n3)\r\nEight.\r\n4)\r\nNine.\r\n5)\r\nTen.\r\n"
    "Chapter END\r\n";

TEST(StoryTextTest, FindsEveryPassageOfASoundFile) {
    const TStoryText story(kSound);
    EXPECT_EQ(story.Passage(1, 1), "One.\r\n\r\nOne, again.");
    EXPECT_EQ(story.PassageLines(1, 1), (std::vector<std::string>{"One.", "", "One, again."}));
    EXPECT_EQ(story.Passage(1, 4), "Four.");
    EXPECT_EQ(story.Passage(1, 5), "Five.");  // ends at the next chapter's heading
    EXPECT_EQ(story.Passage(2, 1), "Six.");
    EXPECT_EQ(story.Passage(2, 5), "Ten.");   // ends at the closing heading
}

// The closing words follow the last heading; the last level's passage does not take them.
TEST(StoryTextTest, TheEpilogueFollowsTheLastHeading) {
    const struct {
        const char* what;
        std::string text, epilogue;
    } cases[] = {
        {"shipped form", kSound + "The end.\r\n\r\nReally.\r\n", "The end.\r\n\r\nReally."},
        {"no epilogue", kSound, ""},
        {"no closing heading", "Chapter1\r\n1)\r\nOne.\r\n", ""},
        {"heading at the very end", "Chapter END", ""},
        {"LF only", "Chapter END\nFin.\n", "Fin."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TStoryText story(c.text);
        EXPECT_EQ(story.Epilogue(), c.epilogue);
    }
    const TStoryText story(kSound + "The end.\r\n");
    EXPECT_EQ(story.Passage(2, 5), "Ten.");
    EXPECT_EQ(story.EpilogueLines(), (std::vector<std::string>{"The end."}));
}

struct HostileCase {
    const char* what;
    std::string text;
    int chapter, level;
    std::string passage;
};

// Damaged files give an empty or shortened passage, never a piece from outside the passage's
// own chapter or a read past the text (the debug build runs this under AddressSanitizer).
TEST(StoryTextTest, DamagedFilesGiveEmptyOrShortenedPassages) {
    const std::vector<HostileCase> cases = {
        {"empty file", "", 1, 1, ""},
        {"a few bytes", "Ch", 1, 1, ""},
        {"heading only", "Chapter1", 1, 1, ""},
        {"marker at the very end", "Chapter1\r\n1)", 1, 1, ""},
        {"marker and half a line break", "Chapter1\r\n1)\r", 1, 1, ""},
        {"marker, line break, nothing", "Chapter1\r\n1)\r\n", 1, 1, ""},
        {"no such chapter", kSound, 3, 1, ""},
        {"chapter out of range", kSound, 0, 1, ""},
        {"negative chapter", kSound, -1, 1, ""},
        {"huge chapter", kSound, INT_MAX, 1, ""},
        {"level out of range", kSound, 1, 6, ""},
        {"level zero", kSound, 1, 0, ""},
        {"missing heading is not a longer one", "Chapter10\r\n1)\r\nTen.\r\nChapter END\r\n", 1, 1, ""},
        {"marker only in the next chapter",
         "Chapter1\r\nTitle\r\nChapter2\r\n1)\r\nTwo.\r\nChapter END\r\n", 1, 1, ""},
        {"missing next marker stops at the marker after it",
         "Chapter1\r\n1)\r\nOne.\r\n3)\r\nThree.\r\nChapter2\r\n", 1, 1, "One."},
        {"missing marker", "Chapter1\r\n1)\r\nOne.\r\n3)\r\nThree.\r\nChapter2\r\n", 1, 2, ""},
        {"markers out of order", "Chapter1\r\n2)\r\nTwo.\r\n1)\r\nOne.\r\nChapter2\r\n", 1, 2, "Two."},
        {"markers out of order, other way", "Chapter1\r\n2)\r\nTwo.\r\n1)\r\nOne.\r\nChapter2\r\n", 1, 1,
         "One."},
        {"chapters out of order", "Chapter2\r\n1)\r\nTwo.\r\nChapter1\r\n1)\r\nOne.\r\nChapter3\r\n", 1, 1,
         "One."},
        {"fifth passage to the end of the file", "Chapter1\r\n5)\r\nLast.\r\n", 1, 5, "Last."},
        {"no final line break either", "Chapter1\r\n5)\r\nLast.", 1, 5, "Last."},
        {"LF-only line breaks", "Chapter1\n1)\nOne.\nMore.\n2)\nTwo.\nChapter2\n", 1, 1, "One.\nMore."},
        {"LF-only fifth passage", "Chapter1\n5)\nFive.\nChapter2\n", 1, 5, "Five."},
        {"marker with text on its line", "Chapter1\r\n1) One.\r\n2)\r\n", 1, 1, " One."},
        {"text glued to the next marker", "Chapter1\r\n1)\r\nOne.2)\r\n", 1, 1, "One."},
    };
    for (const HostileCase& c : cases) {
        EXPECT_EQ(TStoryText(c.text).Passage(c.chapter, c.level), c.passage) << c.what;
    }
    EXPECT_TRUE(TStoryText("Chapter1\r\n1)").PassageLines(1, 1).empty());
}

// Scrambled files built from the pieces the search looks for: whatever comes back is a
// piece of the text that holds no heading.
TEST(StoryTextTest, ScrambledFilesGivePiecesOfTheText) {
    const std::vector<std::string> pieces = {"Chapter", "1", "2", "5", "10", ")", "\r", "\n", "\r\n", "x", " ", ""};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
        const TStoryText story(text);
        for (int chapter = 0; chapter <= 11; ++chapter) {
            for (int level = 0; level <= 6; ++level) {
                const std::string passage = story.Passage(chapter, level);
                if (passage.empty()) continue;
                EXPECT_NE(text.find(passage), std::string::npos) << text;
                EXPECT_EQ(passage.find("Chapter"), std::string::npos) << text;
            }
        }
    }
}

TEST(StoryTextTest, LoadDecodesTheFileAndSurvivesAMissingOne) {
    static int errors;
    errors = 0;
    SetErrorHandler([](const std::string&, int) { ++errors; });
    const std::string dir = TestTempDir();

    const TStoryText missing = TStoryText::Load(dir + "no-story.txt");
    EXPECT_TRUE(missing.Text().empty());
    EXPECT_EQ(missing.Passage(1, 1), "");

    // UTF-16 little-endian with its byte-order mark, as a translator's editor may save it.
    const std::u16string utf16 = u"\uFEFFChapter1\r\n1)\r\nCaf\u00E9.\r\n2)\r\n";
    {
        std::ofstream out(dir + "story16.txt", std::ios::binary);
        for (char16_t c : utf16) out.put(static_cast<char>(c & 0xFF)).put(static_cast<char>(c >> 8));
    }
    EXPECT_EQ(TStoryText::Load(dir + "story16.txt").Passage(1, 1), "Caf\xC3\xA9.");
    EXPECT_EQ(errors, 0);  // neither is worth a message, let alone the end of the game
    SetErrorHandler(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
