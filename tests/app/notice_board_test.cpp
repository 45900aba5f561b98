/*
 * Tests that a notice board queues posted messages until a font is available and shows one at a
 * time, holding each until the player dismisses it. The tests also check that it reports save
 * failures only after listening starts, and only the first one. The fixture loads a real font,
 * because Manage needs one before anything is shown. Dismiss drives the board through its closing
 * updates.
 */
#include "../ui/MenuFolderFixture.h"
#include "app/NoticeBoard.h"
#include "media/Files.h"
#include "media/KeyCodes.h"
#include "persistence/SaveFailure.h"

namespace {
class NoticeBoardTest : public MenuFolderFixture {
protected:
    void SetUp() override {
        MenuFolderFixture::SetUp();
        // Every test needs a loaded font, because Manage with a null font shows nothing. That
        // makes a font that failed to load fatal for the fixture.
        font = LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20, SMOOTHFONT);
        ASSERT_NE(font, nullptr);
    }
    // Enter on the open message, then updates until its box has gone.
    void Dismiss() {
        Key(KEY_ENTER);
        game->DoPeekEvent();
        // The box closes over several updates rather than at once, so Manage is called repeatedly.
        // The cap of 400 stops a box that never closes from hanging the test.
        for (int i = 0; i < 400 && board.IsOpen(); ++i) {
            board.Manage(font);
            game->DoPeekEvent();
        }
    }
    TNoticeBoard board;
    std::shared_ptr<TImageFont> font;
};
}  // namespace

TEST_F(NoticeBoardTest, AMessageWaitsForTheDisplayThenHoldsPlayUntilDismissed) {
    board.Post("Level 2 could not be read");
    // With a null font, Manage returns 0 and the message stays queued, so Shown is still 0.
    EXPECT_EQ(board.Manage(nullptr), 0) << "no display yet: the message waits";
    EXPECT_EQ(board.Shown(), 0);
    EXPECT_EQ(board.Manage(font), 1);
    EXPECT_TRUE(board.IsOpen());
    EXPECT_EQ(board.Shown(), 1);
    EXPECT_EQ(board.Last(), "Level 2 could not be read");
    board.Post("second");
    // Manage keeps returning 1 while a box is open, even with a second message queued behind it.
    EXPECT_EQ(board.Manage(font), 1);
    EXPECT_EQ(board.Last(), "Level 2 could not be read") << "the next waits for the open one to close";
    Dismiss();
    EXPECT_FALSE(board.IsOpen());
    EXPECT_EQ(board.Manage(font), 1);
    EXPECT_EQ(board.Shown(), 2);
    EXPECT_EQ(board.Last(), "second");
}

TEST_F(NoticeBoardTest, OnlyTheFirstSaveFailureAfterListeningIsTold) {
    ReportSaveFailure("before.dat", "Disk full");
    // A failure reported before ListenForSaveFailures is dropped rather than held for later.
    EXPECT_EQ(board.Manage(font), 0) << "not listening yet";
    board.ListenForSaveFailures();
    EXPECT_EQ(board.Manage(font), 0) << "a failure from before listening is not told";
    ReportSaveFailure("quell.dat", "Is a directory");
    EXPECT_EQ(board.Manage(font), 1);
    EXPECT_EQ(board.Last(), SaveFailureMessage("quell.dat", "Is a directory"));
    Dismiss();
    ReportSaveFailure("quell.dat", "Is a directory");
    // Only the first failure after listening is shown: the same failure again leaves Shown at 1.
    EXPECT_EQ(board.Manage(font), 0) << "the player has heard once";
    EXPECT_EQ(board.Shown(), 1);
}
