// The book's pen: letter timing, blank lines, pages and completing a page at a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/StoryWriter.h"

namespace {
// Wraps lines into pages, 13 per page unless told otherwise.
TStoryPages PagesOf(std::vector<std::string> lines, int perPage = 13) {
    TStoryPages pages;
    pages.Lines = std::move(lines);
    pages.LinesPerPage = perPage;
    return pages;
}
}  // namespace

// With a letter time of 5, Manage(4) writes nothing and Manage(1) completes the first letter.
// NewestAlpha is the elapsed share of the current letter: 2.5 / 5 = 0.5. Finishing the
// single-letter last line leaves CurrentLine one past the end.
TEST(StoryWriter, WritesOneLetterPerLetterTimeAndSkipsBlankLines) {
    TStoryWriter pen;
    pen.Begin(PagesOf({"", "Ab", "", "", "c"}), 5.0f);
    EXPECT_TRUE(pen.Writing);
    EXPECT_EQ(pen.CurrentLine, 1) << "a blank first line is passed over at once";
    pen.Manage(4.0f);
    EXPECT_EQ(pen.CurrentChar, 0);
    pen.Manage(1.0f);
    EXPECT_EQ(pen.CurrentChar, 1);
    EXPECT_FLOAT_EQ(pen.NewestAlpha(), 0.0f);
    pen.Manage(2.5f);
    EXPECT_FLOAT_EQ(pen.NewestAlpha(), 0.5f);
    pen.Manage(2.5f);
    EXPECT_EQ(pen.CurrentChar, 2);
    EXPECT_EQ(pen.NewestChar, 1);
    pen.Manage(5.0f);  // the next letter is on line 4: the blank lines take no time
    EXPECT_FALSE(pen.Writing) << "the passage's last letter ends the writing";
    EXPECT_EQ(pen.CurrentLine, 5);
}

// CurrentChar is a byte offset: the first letter moves it by its two bytes, to 2, and the next
// one-byte letter moves it to 3.
TEST(StoryWriter, ACharacterOfSeveralBytesIsOneLetter) {
    TStoryWriter pen;
    pen.Begin(PagesOf({"\xC3\xA9t\xC3\xA9"}), 1.0f);  // "été"
    pen.Manage(1.0f);
    EXPECT_EQ(pen.CurrentChar, 2);
    pen.Manage(1.0f);
    EXPECT_EQ(pen.CurrentChar, 3);
    pen.Manage(1.0f);
    EXPECT_FALSE(pen.Writing);
}

// With 20 lines at 13 per page, CompletePage jumps to the end of the first page. NextPage resets
// the line and letter and holds the other 7 lines. The 7 × 5 × 5 + 10 updates are more than the 7
// × 4 × 5 = 140 ticks those lines need.
TEST(StoryWriter, AClickCompletesThePageAndTheNextPageStartsAfresh) {
    std::vector<std::string> lines(20, "word");
    TStoryWriter pen;
    pen.Begin(PagesOf(lines), 5.0f);
    pen.Manage(12.0f);
    pen.CompletePage();
    EXPECT_FALSE(pen.Writing);
    EXPECT_EQ(pen.CurrentLine, 13);
    EXPECT_FALSE(pen.LastPage());
    ASSERT_TRUE(pen.NextPage());
    EXPECT_TRUE(pen.Writing);
    EXPECT_EQ(pen.CurrentLine, 0);
    EXPECT_EQ(pen.CurrentChar, 0);
    EXPECT_EQ(pen.PageLines().size(), 7u);
    EXPECT_TRUE(pen.LastPage());
    for (int i = 0; i < 7 * 5 * 5 + 10; ++i) pen.Manage(1.0f);
    EXPECT_FALSE(pen.Writing);
    EXPECT_EQ(pen.CurrentLine, 7);
    EXPECT_FALSE(pen.NextPage());
}

// An empty list is one finished page: it is not writing, it is the last page, and NextPage
// refuses. Blank lines with a zero letter time finish at once.
TEST(StoryWriter, AnEmptyPassageHasOneFinishedPage) {
    TStoryWriter pen;
    pen.Begin(PagesOf({}), 5.0f);
    EXPECT_FALSE(pen.Writing);
    EXPECT_TRUE(pen.LastPage());
    pen.Manage(100.0f);
    EXPECT_FALSE(pen.NextPage());
    pen.Begin(PagesOf({"", ""}), 0.0f);  // a zero letter time cannot stall the loop
    EXPECT_FALSE(pen.Writing);
}
