// The story book: its pages at a chapter's start, a click that completes the page being
// written before it turns one, the once-only instructions before the first level, and a
// missing story file.
#include <filesystem>
#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "ScreenDataFixture.h"
#include "persistence/Profile.h"
#include "screens/BookScreen.h"
#include "resources/ResourceRegistry.h"

namespace {
// Each test gets its own save folder named after the test, a new profile called Reader saved
// there, and a book whose final destination is the inherited screen second.
class BookScreenTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // When the base setup skipped for lack of built data, nothing more is set up.
        if (IsSkipped()) return;
        saves = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // The folder is emptied first so that a profile left from an earlier run cannot bring back
        // HintsShown.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        game->Paths.SetProfilePath(saves);
        game->Players.UseProfile(TProfile::Create("Reader", saves));
        book.FinalDestination = &second;
    }
    void TearDown() override {
        book.Kill();
        ScreenDataFixture::TearDown();
    }
    void Open(int level) {
        // The next level is unlocked and the destination cleared, so each pass starts from the
        // same state and ReadThrough sees only the destination this pass sets.
        game->Players.Profile()->CurrentLevel = level;
        game->Players.Profile()->LockedLevel = level + 1;
        game->Navigator->SetDestination(nullptr);
        game->FadeOff();  // the fade a previous pass started
        book.PreStart();
    }
    void Click() {
        MouseHit();
        book.Logic();
    }
    // Clicks until the book leads on; the screen it leads to.
    TScreen* ReadThrough() {
        // At most 20 clicks are made, so a book that never leaves fails rather than looping.
        for (int i = 0; i < 20 && !book.Leaving; ++i) Click();
        return game->Navigator->Destination();
    }

    std::string saves;
    TBookScreen book{*context};
};
}  // namespace

TEST_F(BookScreenTest, AChapterOpensOnItsPictureThenAClickCompletesThePageBeforeTurningIt) {
    Open(6);  // chapter 2, level 1
    EXPECT_EQ(book.PicturePage, 1);
    EXPECT_EQ(book.TextPage, 0);
    // One picture page comes before the pages of written text.
    EXPECT_EQ(book.TotalPages, 1 + book.Writer.Pages.PageCount());
    // The picture page's words come from the text table, written over the picture.
    EXPECT_EQ(book.ChapterHeading.Lines, std::vector<std::string>{"Chapter 2"});
    EXPECT_EQ(book.ChapterName.Lines, std::vector<std::string>{"Whispering Woods"});
    Click();
    EXPECT_EQ(book.Page, 1);
    EXPECT_EQ(book.TextPage, 1);
    // Forty updates with no click let the writer put some letters down.
    for (int i = 0; i < 40; ++i) book.Logic();
    EXPECT_TRUE(book.Writer.Writing);
    EXPECT_GT(book.Writer.CurrentChar + book.Writer.CurrentLine, 0) << "letters appear as time passes";
    Click();
    EXPECT_FALSE(book.Writer.Writing) << "the click wrote the page";
    EXPECT_EQ(book.Page, 1) << "and did not turn it";
    EXPECT_TRUE(book.ShowsOK());
    // With the page complete and OK shown, this click leads on to second.
    Click();
    EXPECT_TRUE(book.Leaving);
    EXPECT_EQ(game->Navigator->Destination(), &second);
    book.Kill();
    EXPECT_EQ(game->FadeMusic, 1) << "Escape on the next screen fades its music again";
}

TEST_F(BookScreenTest, TheInstructionsComeOnceBeforeTheFirstLevel) {
    TScreen* returnTo = nullptr;
    // The instructions hook records where it is told to return and then leads to first.
    book.OpenInstructions = [&](TScreen* then) {
        returnTo = then;
        return &first;
    };
    Open(1);
    EXPECT_EQ(ReadThrough(), &first) << "the first pass shows the instructions";
    EXPECT_EQ(returnTo, &second) << "which then lead into the level";
    auto reread = TProfile::Create("Reader", saves);
    // Reloading the profile from disk shows the pass was saved and not only kept in memory.
    ASSERT_EQ(reread->Load(), 1);
    EXPECT_NE(reread->HintsShown[15], 0) << "the pass is saved at once";

    book.Kill();
    Open(1);
    EXPECT_EQ(ReadThrough(), &second) << "later passes go straight to the level";
    book.Kill();
    Open(2);
    EXPECT_EQ(ReadThrough(), &second);
}

TEST_F(BookScreenTest, AMissingStoryLeavesThePageWithItsTitleOnly) {
    const std::string images = Resources().Folder(ResourceKind::Picture);
    // The data folder points at a folder that does not exist, so no story file can be found; the
    // picture folder is checked afterwards to be unchanged.
    game->Resources.SetFolder(ResourceKind::Data, saves + "nowhere/");
    Open(7);
    EXPECT_EQ(book.TotalPages, 1);
    EXPECT_FALSE(book.Writer.Writing);
    EXPECT_TRUE(book.Writer.Pages.Lines.empty());
    EXPECT_EQ(book.Title, "Starfall Clearing") << "the level's own name, from its file";
    EXPECT_EQ(ReadThrough(), &second);
    EXPECT_EQ(Resources().Folder(ResourceKind::Picture), images);
}

TEST_F(BookScreenTest, TheIntroductionLeadsToTheMapWithoutMarkingTheInstructions) {
    // With ShowTornado set, the first level opens on the introduction, which leads to second and
    // leaves HintsShown[15] unset.
    book.ShowTornado = 1;
    Open(1);
    EXPECT_EQ(book.PicturePage, 1);
    EXPECT_FALSE(book.Writer.Pages.Lines.empty()) << "the introduction's text";
    EXPECT_EQ(ReadThrough(), &second);
    EXPECT_EQ(game->Players.Profile()->HintsShown[15], 0);
}
