// The title screen: the first start's prompt, which returns keep the title music playing
// and which start it again, and how often fireflies are born.
#include <filesystem>
#include <fstream>

#include "ScreenDataFixture.h"
#include "app/IniFile.h"
#include "media/KeyCodes.h"
#include "ui/PlayerManager.h"
#include "persistence/Profile.h"
#include "resources/Label.h"
#include "screens/NamePrompt.h"
#include "screens/TitleScreen.h"
#include "ui/TextInput.h"
#include "../support/TestTempDir.h"

namespace {
// Points the profile path, the sub path and the settings file at a per-test directory, so no real
// profiles are read. When the base fixture skips, the paths are left alone. TearDown kills the
// title and stops the music.
class TitleScreenTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        if (IsSkipped()) return;
        shared = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(shared);
        std::filesystem::create_directories(shared + "profiles");
        game->Paths.SubPath = shared;
        game->Paths.SetProfilePath(shared + "profiles");
        game->SettingsStore.File().FileName = shared + "settings";
    }
    void TearDown() override {
        title.Kill();
        game->Audio.MusicStop();
        ScreenDataFixture::TearDown();
    }
    std::string shared;
    TTitleScreen title{*context};
};
}  // namespace

// A null LastTScreen marks a fresh start. With no profile the name prompt opens, and it accepts
// only a non-empty name. Once a profile is saved, a new title screen greets that name instead.
TEST_F(TitleScreenTest, TheFirstStartAsksForANameAndTheNextDoesNot) {
    game->LastTScreen = nullptr;
    title.PreStart();
    ASSERT_TRUE(title.EnterName) << "no player yet: the prompt opens";
    EXPECT_FALSE(title.Welcome);
    EXPECT_FALSE(title.EnterName->NameAcceptable()) << "OK is refused while the name is empty";
    title.EnterName->TextInput->Text = "Ann";
    EXPECT_TRUE(title.EnterName->NameAcceptable());
    title.Kill();

    TProfile::Create("Ann", game->Paths.ProfilePath)->Save();
    TTitleScreen second{*context};
    second.PreStart();
    EXPECT_FALSE(second.EnterName);
    ASSERT_TRUE(second.Welcome);
    EXPECT_EQ(second.Welcome->Text, second.FindString("Welcome") + " Ann");
    second.Kill();
}

// Only screens in KeepMusicFrom keep the same music sample object. Coming from any other screen
// starts a new sample of the same file. Each row compares against the sample left by the row
// before.
TEST_F(TitleScreenTest, ReturnsKeepOrRestartTheTitleMusic) {
    TProfile::Create("Ann", game->Paths.ProfilePath)->Save();
    RecordingScreen board(*context, "game"), table(*context, "highscores");
    title.KeepMusicFrom = {&table};
    game->LastTScreen = nullptr;
    title.PreStart();
    ASSERT_EQ(game->Audio.MusicFileName(), "title.ogg");
    const auto playing = game->Audio.MusicSample();
    ASSERT_TRUE(playing);
    struct Case {
        TScreen* from;
        bool kept;
    } cases[] = {{&table, true}, {&board, false}, {&table, true}};
    for (const Case& c : cases) {
        const auto before = game->Audio.MusicSample();
        title.Kill();
        game->LastTScreen = c.from;
        title.PreStart();
        EXPECT_EQ(game->Audio.MusicSample() == before, c.kept) << "from " << c.from->name;
        EXPECT_EQ(game->Audio.MusicFileName(), "title.ogg");
    }
}

// 1490 births in 100000 updates is a 1.49% chance per update. The standard deviation is about
// √(1490 × 0.985) ≈ 38, so ±150 is about four of them. The live count stays under 100 because the
// fireflies expire.
TEST_F(TitleScreenTest, FirefliesAreBornAboutOneHundredAndFortyNineTimesInTenThousandUpdates) {
    TFireflies flies;
    flies.Image = Assets().Picture(TAssetRequest::Picture("particle2"));
    for (int i = 0; i < 100000; ++i) flies.Manage();
    // 1490 expected; four standard deviations either side.
    EXPECT_NEAR(static_cast<double>(flies.Born), 1490.0, 150.0);
    EXPECT_GT(flies.Count(), 0);
    EXPECT_LT(flies.Count(), 100) << "each one fades away again";
}

// Deleting the file bypasses the manager. Setting CurrentTScreen lets Update send Escape to the
// title, which must then find no player and reopen the active name prompt.
TEST_F(TitleScreenTest, EveryPlayerGoneWhileTheManagerIsOpenLeadsToTheNamePrompt) {
    TProfile::Create("Ann", game->Paths.ProfilePath)->Save();
    game->LastTScreen = nullptr;
    title.PreStart();
    title.ShowPlayerManager();
    ASSERT_TRUE(title.PlayerManager);
    std::filesystem::remove(game->Paths.ProfilePath + "Ann.dat");  // behind the game's back
    game->CurrentTScreen = &title;
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_FALSE(title.PlayerManager) << "Escape closed the manager";
    ASSERT_TRUE(title.EnterName) << "with nobody left, a name is asked for as on a first start";
    EXPECT_TRUE(title.EnterName->Active);
    EXPECT_FALSE(title.Welcome);
}
