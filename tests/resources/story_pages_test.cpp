/*
 * Tests that CutStoryPages wraps paragraphs to a pixel width, drops any blank line that would open
 * a page, and splits the lines into pages read back through PageCount, PageLines and PageStart.
 * The first tests measure with a fixed ten pixels a character, so each wrap and page count can be
 * worked by hand. The fixture tests load a real font on a headless display and check that the
 * shipped story file and introduction fit the page width and page limits. SetUp skips when the
 * font file cannot be opened, and TearDown releases the font before the display ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "media/FontText.h"
#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "media/Platform.h"
#include "persistence/GameText.h"
#include "persistence/StoryText.h"
#include "resources/Assets.h"
#include "resources/StoryPages.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Ten pixels a character: a 100-pixel page holds ten characters a line.
float TenPerChar(const std::string& text) { return 10.0f * static_cast<float>(text.size()); }

// Builds count lines named prefix0 upwards, e.g. Numbered("a", 3) gives a0, a1, a2; below a
// hundred each line is at most three characters, 30 pixels, so it never wraps on a 100-pixel page.
Lines Numbered(const std::string& prefix, int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
}

// Concatenates the parts in the order given, so a case reads as a sequence of runs and blanks.
Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// With no page size given a page holds 13 lines, as the last two cases show: 13 lines make one
// page and 14 make two.
TEST(StoryPagesTest, APageNeverStartsWithABlankLine) {
    struct Case {
        const char* what;
        Lines paragraphs;
        Lines lines;
        int pages;
    };
    // A one-element list holding an empty string: joined in wherever a blank paragraph is wanted.
    const Lines blank{""};
    // Each case gives the paragraphs, the lines expected after cutting and the page count. In the
    // first, a0..a12 fill page one, so the blank would be the first line of page two and is
    // dropped, leaving 26 lines on two pages. In the foot case, a0..a11 and the blank make 13
    // lines, so the blank is the last line of page one and stays.
    const std::vector<Case> cases = {
        {"27 lines, the 14th blank: two pages, not three", Joined({Numbered("a", 13), blank, Numbered("b", 13)}),
         Joined({Numbered("a", 13), Numbered("b", 13)}), 2},
        {"14 lines, the last blank", Joined({Numbered("a", 13), blank}), Numbered("a", 13), 1},
        {"a blank at each page start",
         Joined({Numbered("a", 13), blank, Numbered("b", 13), blank, Numbered("c", 13), blank, Numbered("d", 2)}),
         Joined({Numbered("a", 13), Numbered("b", 13), Numbered("c", 13), Numbered("d", 2)}), 4},
        {"two blanks at a page start", Joined({Numbered("a", 13), blank, blank, Numbered("b", 1)}),
         Joined({Numbered("a", 13), Numbered("b", 1)}), 2},
        {"a blank at the foot of a page stays", Joined({Numbered("a", 12), blank, Numbered("b", 1)}),
         Joined({Numbered("a", 12), blank, Numbered("b", 1)}), 2},
        {"blanks inside a page stay", Joined({Numbered("a", 5), blank, blank, Numbered("b", 1)}),
         Joined({Numbered("a", 5), blank, blank, Numbered("b", 1)}), 1},
        {"exactly one page", Numbered("a", 13), Numbered("a", 13), 1},
        {"one line more", Numbered("a", 14), Numbered("a", 14), 2},
    };
    // Every case is cut at 100 pixels with TenPerChar, and each failure names its case.
    for (const Case& c : cases) {
        const TStoryPages pages = CutStoryPages(c.paragraphs, 100, TenPerChar);
        EXPECT_EQ(pages.Lines, c.lines) << c.what;
        EXPECT_EQ(pages.PageCount(), c.pages) << c.what;
    }
}

// The fourth argument sets two lines a page. "aaaa bbbb cccc" is 140 pixels, "aaaa bbbb" is 90 and
// fits, so cccc wraps; "unbreakableword" is 150 pixels and is kept whole on its own line.
TEST(StoryPagesTest, WrapsToThePageWidthAndHandsOutPages) {
    const TStoryPages pages =
        CutStoryPages({"aaaa bbbb cccc", "", "unbreakableword x"}, 100, TenPerChar, 2);
    EXPECT_EQ(pages.Lines, (Lines{"aaaa bbbb", "cccc", "unbreakableword", "x"}));
    // The blank line fell at the top of the second page and went.
    ASSERT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(pages.PageLines(0), (Lines{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(pages.PageLines(1), (Lines{"unbreakableword", "x"}));
    EXPECT_EQ(pages.PageStart(1), 2);
}

TEST(StoryPagesTest, EmptyPassageAndOddRequests) {
    const TStoryPages empty = CutStoryPages({}, 340, TenPerChar);
    EXPECT_TRUE(empty.Lines.empty());
    EXPECT_EQ(empty.PageCount(), 1);  // the page still shows its title
    EXPECT_TRUE(empty.PageLines(0).empty());

    // Twenty lines at 13 a page: page 0 holds 13 and page 1 the other 7. Pages out of range give
    // no lines, and PageStart clamps to the line count above and to 0 below.
    const TStoryPages pages = CutStoryPages(Numbered("a", 20), 100, TenPerChar);
    for (int page : {-1, 2, INT_MAX, INT_MIN}) EXPECT_TRUE(pages.PageLines(page).empty()) << page;
    EXPECT_EQ(pages.PageStart(INT_MAX), 20);
    EXPECT_EQ(pages.PageStart(-5), 0);
    EXPECT_EQ(pages.PageLines(1).size(), 7u);

    // A page of no lines would never end: it counts as one line.
    EXPECT_EQ(CutStoryPages(Numbered("a", 3), 100, TenPerChar, 0).PageCount(), 3);
}

// The book's body font and page: 20 pixels, 340 pixels wide, 13 lines.
const std::string kFontFolder = "/usr/share/fonts/truetype/averia-gwf/", kFontName = "AveriaSansGWF-Bold.ttf";
// Used both to cut the pages and to check each cut line against the font's measure.
constexpr float kPageWidth = 340.0f;

// SetUp starts the headless backend and an 800x600 display, points the registry's font folder at
// the installed font, and loads it at 20 pixels.
class ShippedStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(kFontFolder + kFontName)) GTEST_SKIP() << "fonts-averia-sans-gwf is not installed";
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        registry.SetFolder(ResourceKind::Font, kFontFolder);
        font = assets.Font(TAssetRequest::Font(kFontName, 20));
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        font.reset();
        assets.EndScreen();  // the font goes before the display it was drawn for
        EndGraphics();
    }
    // Declared before assets so it is constructed first and destroyed after the TAssets that holds
    // its address.
    TResourceRegistry registry;
    TAssets assets{&registry};
    std::shared_ptr<TImageFont> font;
    // The data folder of the source tree, located through the build's QUELLMARCH_SOURCE_DIR.
    static fs::path DataDir() { return fs::path(QUELLMARCH_SOURCE_DIR) / "data"; }

    // Cuts with the default lines a page, measuring with the loaded font.
    TStoryPages Cut(const Lines& paragraphs) { return CutStoryPages(paragraphs, kPageWidth, *font); }
    // Every line must measure no wider than the page; an unbreakable word wider than the page
    // would fail here, and the message names the passage and the line.
    void ExpectLinesFit(const TStoryPages& pages, const std::string& what) {
        for (const std::string& line : pages.Lines)
            EXPECT_LE(media::MeasureText(*font, line), kPageWidth) << what << ": " << line;
    }
};

// Counts whitespace-separated tokens, e.g. "a  b\nc" gives 3.
int Words(const std::string& text) {
    std::istringstream in(text);
    int words = 0;
    for (std::string word; in >> word;) ++words;
    return words;
}

// Reads the story file raw, in binary so CR bytes survive, then checks its line endings, its
// epilogue and each of the fifty passages, ten chapters of five levels.
TEST_F(ShippedStoryTest, FiftyPassagesThatFitTheBook) {
    const fs::path path = DataDir() / "QuellStoryFormat.txt";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // CR LF everywhere: the markers' line breaks are cut by position.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Every LF must follow a CR.
        if (raw[i] == '\n') {
            ASSERT_TRUE(i > 0 && raw[i - 1] == '\r') << "a bare LF at byte " << i;
        }
        // Every CR must be followed by an LF.
        if (raw[i] == '\r') {
            ASSERT_TRUE(i + 1 < raw.size() && raw[i + 1] == '\n') << "a bare CR at byte " << i;
        }
    }
    // A heading after the last passage closes it; the closing words that follow it are told
    // once the last level is won, not before it.
    const Lines fileLines = SplitTextLines(raw);
    // SplitTextLines must find lines, and one of them the closing heading.
    ASSERT_FALSE(fileLines.empty());
    EXPECT_NE(std::find(fileLines.begin(), fileLines.end(), "Chapter END"), fileLines.end());

    const TStoryText story = TStoryText::Load(path.string());
    EXPECT_FALSE(story.Epilogue().empty()) << "the game's closing words";
    // The epilogue must not be folded into the last passage, chapter 10 level 5.
    EXPECT_EQ(story.Passage(10, 5).find(story.Epilogue()), std::string::npos);
    std::ostringstream table;
    int onePage = 0;
    for (int chapter = 1; chapter <= 10; ++chapter) {
        for (int level = 1; level <= 5; ++level) {
            const std::string where = std::to_string(chapter) + "-" + std::to_string(level);
            const std::string passage = story.Passage(chapter, level);
            EXPECT_FALSE(passage.empty()) << where;
            // No chapter heading or numbered level marker may be left inside a passage's text.
            for (const char* marker : {"Chapter", "1)", "2)", "3)", "4)", "5)"})
                EXPECT_EQ(passage.find(marker), std::string::npos) << where << " holds " << marker;
            const int words = Words(passage);
            // Each passage holds 40 to 120 words.
            EXPECT_GE(words, 40) << where;
            EXPECT_LE(words, 120) << where;

            const TStoryPages pages = Cut(story.PassageLines(chapter, level));
            ExpectLinesFit(pages, where);
            // At most two pages each, and at least 40 of the 50 must fit one page.
            EXPECT_LE(pages.PageCount(), 2) << where;
            if (pages.PageCount() == 1) ++onePage;
            table << where << ": " << words << " words, " << pages.Lines.size() << " lines, "
                  << pages.PageCount() << (pages.PageCount() == 1 ? " page\n" : " pages\n");
        }
    }
    EXPECT_GE(onePage, 40) << "most passages should fit one page";
    // Prints the words, lines and pages of each passage.
    std::cout << table.str();
}

// The introduction comes from data/text/gametext.txt under the key "Introduction Text", and it
// must fit at most three pages.
TEST_F(ShippedStoryTest, TheIntroductionFitsTheBook) {
    const auto text = TGameText::Create("gametext.txt", (DataDir() / "text/").string());
    const Lines introduction = text->Find("Introduction Text");
    ASSERT_FALSE(introduction.empty());
    const TStoryPages pages = Cut(introduction);
    ExpectLinesFit(pages, "introduction");
    EXPECT_LE(pages.PageCount(), 3);
    std::cout << "introduction: " << pages.Lines.size() << " lines, " << pages.PageCount() << " pages\n";
}

}  // namespace
