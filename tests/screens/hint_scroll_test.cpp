// The hint scrolls on the game screen: the level's new feature at its start, the full gauge,
// the last few brick layers and the Hint button after 20 seconds without a clearing; each
// once per player, marked in the profile on disk once the player has closed it (by a click
// or Escape), the board waiting while it is up.
#include <filesystem>
#include <memory>
#include <string>

#include "../support/TestTempDir.h"
#include "ScreenDataFixture.h"
#include "board/GameGrid.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"
#include "media/KeyCodes.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "screens/PlayScreen.h"
#include "sprites/Animation.h"

namespace {
class HintScrollTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        if (IsSkipped()) return;
        saves = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        game->Paths.SetProfilePath(saves);
        game->Players.UseHighScores(THighScoreList::Create(saves + "quell", 10));
    }
    void TearDown() override {
        if (screen) screen->Kill();
        screen.reset();
        ScreenDataFixture::TearDown();
    }
    // The game screen on `level` for a player who has seen the hints in `seen`.
    void Play(int level, std::initializer_list<int> seen = {}, int startLevel = 0) {
        auto profile = TProfile::Create("Tester", saves);
        profile->CurrentLevel = level;
        profile->LockedLevel = level + 1;
        for (int hint : seen) profile->HintsShown[static_cast<std::size_t>(hint)] = 1;
        profile->Save();
        game->Players.UseProfile(profile);
        screen = std::make_unique<TPlayScreen>(*context);
        screen->RunSeed = 7;
        screen->StartLevel = startLevel;
        screen->PreStart();
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Delta = 1.0f;
            screen->Logic();
        }
    }
    // Waits for the scroll to open, clicks it shut (or presses Escape) and waits for it to
    // roll up.
    void CloseScroll(bool escape = false) {
        Tick(static_cast<int>(T(THintScroll::UNROLL_MS)) + 2);
        if (escape) game->Input.PressKey(KEY_ESCAPE);
        else MouseHit();
        Tick();
        Tick(static_cast<int>(T(THintScroll::UNROLL_MS)) + 2);
    }
    void PassIntro() {
        for (int i = 0; i < 1000 && screen->IntroAnim->Active; ++i) Tick();
    }
    int SeenOnDisk(int hint) {
        auto profile = TProfile::Create("Tester", saves);
        profile->Load();
        return profile->HintsShown[static_cast<std::size_t>(hint)];
    }

    std::string saves;
    std::unique_ptr<TPlayScreen> screen;
};
}  // namespace

TEST_F(HintScrollTest, EachLevelOfTheFirstEightShowsItsFeatureOnceAndTheBoardWaits) {
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        Play(level);
        if (level == 9) {
            EXPECT_FALSE(screen->HintScroll.Active) << "level 9 brings nothing new";
            break;
        }
        ASSERT_TRUE(screen->HintScroll.Active);
        // The first level teaches what wins a level first; its lion waits for a match.
        const int first = level == 1 ? THintScroll::HINT_GOAL : level - 1;
        EXPECT_EQ(screen->HintScroll.Hint, first);
        // Its words come from the text table, set to fit over the picture.
        const auto table = shipped::LoadGameText();
        ASSERT_TRUE(table);
        const std::string key = "Hint " + std::to_string(first);
        EXPECT_EQ(screen->HintScroll.Header.Lines, std::vector<std::string>{table->FindString(key + " Header")});
        EXPECT_TRUE(screen->HintScroll.Header.Fits && screen->HintScroll.Body.Fits);
        // Wrapping only moves the line breaks.
        auto words = [](const std::vector<std::string>& lines) {
            std::string joined;
            for (const auto& line : lines) {
                joined += line;
                joined += ' ';
            }
            return joined;
        };
        EXPECT_EQ(words(screen->HintScroll.Body.Lines), words(table->Find(key + " Body")));
        EXPECT_EQ(SeenOnDisk(first), 0) << "not seen until the player has closed it";
        const float intro = screen->IntroAnim->Counter;
        Tick(50);
        EXPECT_FLOAT_EQ(screen->IntroAnim->Counter, intro) << "the level waits under the scroll";
        // Escape closes it as a click does, and keeps the board.
        CloseScroll(level % 2 == 0);
        EXPECT_FALSE(screen->HintScroll.Active);
        EXPECT_FALSE(screen->GameMenu.Active);
        EXPECT_FALSE(game->Fading()) << "nothing leaves the board";
        EXPECT_EQ(SeenOnDisk(first), 1) << "marked and saved once closed";
        PassIntro();
        EXPECT_FALSE(screen->IntroAnim->Active);
        if (level == 1) {
            EXPECT_EQ(SeenOnDisk(THintScroll::HINT_LION), 0);
            screen->ClearingDone(0);
            ASSERT_TRUE(screen->HintScroll.Active) << "the first match brings the lion";
            EXPECT_EQ(screen->HintScroll.Hint, THintScroll::HINT_LION);
            CloseScroll();
            screen->ClearingDone(0);
            EXPECT_FALSE(screen->HintScroll.Active);
        }
        // The same level again: the player has seen it.
        screen->RestartLevel();
        Tick();
        EXPECT_FALSE(screen->HintScroll.Active);
        screen->Kill();
        screen.reset();
    }
}

TEST_F(HintScrollTest, TheGaugeAndTheLastBricksShowTheirHintsOnce) {
    Play(12);
    PassIntro();
    ASSERT_FALSE(screen->HintScroll.Active);
    screen->GaugeFull();
    ASSERT_TRUE(screen->HintScroll.Active);
    EXPECT_EQ(screen->HintScroll.Hint, THintScroll::HINT_GAUGE_FULL);
    // Offered while another is up, a hint stays unseen and comes again later.
    screen->Board.Grid->Gold = 3;
    screen->ClearingDone(1);
    EXPECT_EQ(screen->HintScroll.Hint, THintScroll::HINT_GAUGE_FULL);
    EXPECT_EQ(SeenOnDisk(THintScroll::HINT_FEW_BRICKS), 0);
    CloseScroll();
    screen->GaugeFull();
    EXPECT_FALSE(screen->HintScroll.Active) << "the gauge's hint comes once";

    struct Case {
        int gold, brick, opens;
    } cases[] = {{5, 1, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 1}, {2, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "layers left " << c.gold << " brick " << c.brick);
        screen->Board.Grid->Gold = c.gold;
        screen->ClearingDone(c.brick);
        EXPECT_EQ(screen->HintScroll.Active, c.opens);
        if (screen->HintScroll.Active) {
            EXPECT_EQ(screen->HintScroll.Hint, THintScroll::HINT_FEW_BRICKS);
            CloseScroll();
        }
    }
    EXPECT_EQ(SeenOnDisk(THintScroll::HINT_GAUGE_FULL), 1);
    EXPECT_EQ(SeenOnDisk(THintScroll::HINT_FEW_BRICKS), 1);
}

TEST_F(HintScrollTest, TwentySecondsWithoutAClearingExplainTheHintButton) {
    Play(12);
    PassIntro();
    Tick(static_cast<int>(T(19000)));
    screen->ClearingDone(0);  // a clearing starts the count again
    Tick(static_cast<int>(T(19000)));
    EXPECT_FALSE(screen->HintScroll.Active);
    Tick(static_cast<int>(T(1500)));
    ASSERT_TRUE(screen->HintScroll.Active);
    EXPECT_EQ(screen->HintScroll.Hint, THintScroll::HINT_BUTTON);
    CloseScroll();
    EXPECT_EQ(SeenOnDisk(THintScroll::HINT_BUTTON), 1);
    Tick(static_cast<int>(T(21000)));
    EXPECT_FALSE(screen->HintScroll.Active) << "once per player";
}

TEST_F(HintScrollTest, ALevelStartedFromTheCommandLineShowsNoHints) {
    Play(1, {}, 1);
    EXPECT_FALSE(screen->HintScroll.Active);
    EXPECT_EQ(SeenOnDisk(0), 0);
    PassIntro();
    screen->GaugeFull();
    EXPECT_FALSE(screen->HintScroll.Active);
}
