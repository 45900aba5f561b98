// Full screen and back in the headless game: the toggle switches at once and is saved, and
// full screen that cannot open leaves the game in its window for the run without leaving
// the settings at full screen.
#include "TempFolderFixture.h"
#include "media/HeadlessGraphics.h"

namespace {
class DisplayModes : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        game->SettingsStore.File().FileName = Shared() + "game";
    }
    void TearDown() override {
        media::RefuseFullScreen(false);
        TempFolderFixture::TearDown();
    }
    std::string Saved() { return Read(game->SettingsStore.File().Path()); }
};
}  // namespace

TEST_F(DisplayModes, TheToggleSwitchesBothWaysAndTheSettingsFollow) {
    game->Settings.FullScreen = 0;
    EXPECT_EQ(game->Display.ToggleFullScreen(), 1);
    EXPECT_EQ(game->Settings.FullScreen, 1);
    EXPECT_TRUE(IsFullScreen());
    EXPECT_NE(Saved().find("\nFULL SCREEN=1\n"), std::string::npos);
    EXPECT_EQ(game->Display.ToggleFullScreen(), 1);
    EXPECT_EQ(game->Settings.FullScreen, 0);
    EXPECT_FALSE(IsFullScreen());
    EXPECT_NE(Saved().find("\nFULL SCREEN=0\n"), std::string::npos);
}

TEST_F(DisplayModes, FullScreenThatCannotOpenAtStartLeavesAWindowAndTheSettingSaysSo) {
    game->Settings.FullScreen = 1;
    media::RefuseFullScreen(true);
    game->Display.ApplyDisplaySettings();
    EXPECT_EQ(game->Settings.FullScreen, 0);
    EXPECT_EQ(game->Display.ForceWindowedMode, 1);
    EXPECT_NE(Saved().find("\nFULL SCREEN=0\n"), std::string::npos) << "the next start does not fail again";
    // For the rest of the run the toggle does nothing, even once full screen would work.
    media::RefuseFullScreen(false);
    EXPECT_EQ(game->Display.ToggleFullScreen(), 0);
    EXPECT_EQ(game->Settings.FullScreen, 0);
}

TEST_F(DisplayModes, FullScreenRefusedByTheToggleKeepsTheWindowForTheRun) {
    game->Settings.FullScreen = 0;
    game->SettingsStore.Update(0);
    media::RefuseFullScreen(true);
    EXPECT_EQ(game->Display.ToggleFullScreen(), 0);
    EXPECT_EQ(game->Settings.FullScreen, 0);
    EXPECT_EQ(game->Display.ForceWindowedMode, 1);
    EXPECT_NE(Saved().find("\nFULL SCREEN=0\n"), std::string::npos);
}
