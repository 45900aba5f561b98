// The play screen's diagonal gauge and heads-up display in the headless game, on the built
// pictures, sounds, fonts, texts and level files: creatures fill the gauge, the full gauge
// is announced, the Hint button, and the HUD leaving the screen as a level ends.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../app/GameFixture.h"
#include "../support/TestTempDir.h"
#include "app/Globals.h"
#include "board/Board.h"
#include "rules/RulesLimits.h"
#include "board/BoardEffects.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "media/Audio.h"
#include "media/HeadlessAudio.h"
#include "media/HeadlessGraphics.h"
#include "media/KeyCodes.h"
#include "resources/ProgramRandom.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"
#include "resources/ChannelArray.h"
#include "resources/GameChannel.h"
#include "resources/GameImage.h"
#include "resources/Assets.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/PlayScreen.h"
#include "sprites/Animation.h"
#include "ui/Button.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

namespace {
// Runs the real game screen on the built data and skips when that data is missing. Each test
// starts past the intro, with its own profile and high-score table in a folder of its own, and
// with no creatures on the board.
class PlayScreenHudTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const std::string build = std::string(QUELLMARCH_BUILD_DIR) + "/";
        if (!std::filesystem::exists(build + "Data/graphics/UI.png") ||
            !std::filesystem::exists(build + "Data/sound/gaugefull1.wav"))
            GTEST_SKIP() << "no built data";
        // The program random and the screen's run share one seed, so each run of a test meets the
        // same board.
        SeedRnd(99);
        Delta = 1.0f;
        game->Paths.SetDataPrefix(build);
        game->Paths.SetDefaultPaths();
        // The run's profile and the high-score table live in a folder of this test.
        saves = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(saves);
        game->Paths.SetProfilePath(saves);
        game->Players.UseProfile(TProfile::Create("Tester", saves));
        // A player who has seen every hint: no scroll holds up the board.
        game->Players.Profile()->HintsSet(1);
        game->Players.UseHighScores(THighScoreList::Create(saves + "quell", 10));
        game->Players.HighScores()->Load();
        SetAssets(&assets);
        ASSERT_TRUE(assets.LoadFonts(TAssetRequest::Font(shipped::GameFont().name, 0)));
        screen = std::make_unique<TPlayScreen>(*context);
        screen->RunSeed = 99;
        screen->PreStart();
        // The pools outlive the tests, and on the test clock earlier sounds never end.
        for (TChannelArray* pool : {screen->Board.GemChannels.get(), game->Audio.Channels()})
            if (pool)
                for (const auto& channel : pool->Items)
                    if (channel->Channel) channel->Channel->Stop();
        // The intro has to be over first: a level cannot end during it, and the board has to be
        // live for the creatures to be freed.
        PassIntro();
        // Creatures are freed one by one below; none may come out of a cascade.
        for (const auto& gem : screen->Board.Rules.gems) gem->creature = 0;
        // Carries what the rules now hold over to the board and its grid; the tests do this after
        // each direct change to Rules.
        screen->Board.TakeRulesEvents();
        // The log then holds only the test's own sounds, which is what Plays counts.
        ClearAudioLog();
    }
    void TearDown() override {
        if (screen) screen->Kill();
        screen.reset();
        // The image font, the assets and Delta live beyond one test, so each is put back before
        // the game fixture tears down.
        SetImageFont(nullptr);
        SetAssets(nullptr);
        Delta = 1.0f;
        GameFixture::TearDown();
        // The string stays empty when the test skipped before the folder was named, and then
        // nothing is removed.
        if (!saves.empty()) std::filesystem::remove_all(saves);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Delta = 1.0f;
            // Delta is set before every update, so each Logic call advances one tick; the level
            // clock grows by exactly one per tick.
            screen->Logic();
        }
    }
    void PassIntro() {
        // At most 1000 ticks, so an intro that never ends stops the loop.
        for (int i = 0; i < 1000 && screen->IntroAnim->Active; ++i) Tick();
    }
    // Frees the creature of some gem that still holds none: the board's own path for a
    // matched gem with a creature.
    void FreeCreature() {
        TBoardRules& rules = screen->Board.Rules;
        // The scan runs down each column and then moves right, and takes the first gem that
        // qualifies.
        for (int x = 0; x < rules.width; ++x)
            for (int y = 0; y < rules.height; ++y) {
                const auto& gem = rules.cells[x][y].gem;
                // Only gem types 1 to 7 that hold no creature yet and are not already exploding
                // can be used.
                if (!gem || gem->type < 1 || gem->type > 7 || gem->creature || gem->explosionCounter != 0) continue;
                gem->creature = 1;
                // Destroying the square with a creature set is how a matched gem frees it; one
                // creature per call, then the function returns.
                rules.DestroySquare(x, y);
                screen->Board.TakeRulesEvents();
                return;
            }
        FAIL() << "no gem left to free a creature from";
    }
    int Plays(const std::string& name) {
        int n = 0;
        for (const auto& r : AudioLog())
            n += (r.op == AudioOp::Cue || r.op == AudioOp::Play) && std::filesystem::path(r.sound).stem() == name;
        return n;
    }
    // The draws of one call, recorded by the headless back-end.
    template <typename F>
    std::vector<media::DrawRecord> DrawsOf(F&& draw) {
        // The frame's draws are counted first, so only those the call adds are returned.
        const std::size_t before = media::CurrentFrameDraws().size();
        draw();
        const auto all = media::CurrentFrameDraws();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    void PointerOn(const TButton& button, int down) {
        // The pointer goes to the button's centre; the same value is given for the button being
        // held and for it being hit.
        game->Input.MovePointer(static_cast<int>(button.x + button.w / 2), static_cast<int>(button.y + button.h / 2));
        game->Input.SetButton(1, down, down);
    }
    // The button is pressed on one tick and released on the next.
    void ClickHint() {
        PointerOn(*screen->HintButton, 1);
        Tick();
        PointerOn(*screen->HintButton, 0);
        Tick();
    }
    // Converts milliseconds to ticks on the logic clock, so the timings here hold whatever the
    // tick rate.
    float T(int ms) { return LogicClock().TicksForMs(ms); }

    // A fresh profile read from disk, so the checks see what was saved rather than the screen's
    // live state.
    std::shared_ptr<TProfile> Saved() {
        auto profile = TProfile::Create("Tester", saves);
        profile->Load();
        return profile;
    }
    // What the fade to the next screen does to the game screen: killed, then loaded and
    // started again.
    void NextScreenStart() {
        screen->LevelComplete.Hide();
        screen->Kill();
        // Stands for the fade having finished.
        game->GameFade->Active = 0;
        screen->PreStart();
        PassIntro();
    }
    // Ticks until the outro of a won level has run out (a level ends only after its intro).
    void WinLevel() {
        PassIntro();
        // NextLevel returns 1 when the level may end; the outro then runs for 4500 ms of ticks,
        // plus one.
        ASSERT_EQ(screen->NextLevel(), 1);
        Tick(static_cast<int>(T(4500)) + 1);
    }

    std::unique_ptr<TPlayScreen> screen;
    std::string saves;
};
}  // namespace

TEST_F(PlayScreenHudTest, FiveCreaturesFillTheGaugeOneSecondAfterTheFifthAndMoreDoNotRaiseIt) {
    const int second = static_cast<int>(T(1000));
    for (int i = 0; i < 4; ++i) FreeCreature();
    EXPECT_GT(screen->Board.SparkleParticles.Count(), 0) << "sparks fly to the gauge";
    // The four sparks left at tick 0 and the fifth leaves half a second later. Each arrives one
    // second after it left, so the gauge reads 0 until tick `second`, then 4, and reaches 5 at one
    // and a half seconds.
    Tick(second / 2);
    FreeCreature();
    Tick(second / 2 - 1);
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 0) << "no point before its sparks arrive";
    Tick();
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 4);
    // Only a full gauge grants the diagonal move.
    EXPECT_EQ(screen->Board.Grid->DiagonalMoves, 0);
    Tick(second / 2 - 1);
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 4);
    Tick();
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 5) << "one second after the fifth";
    EXPECT_EQ(screen->Board.Grid->DiagonalMoves, 1);
    EXPECT_EQ(Plays("gaugefull1"), 1);
    // The announcement runs for two seconds counted from the moment the gauge fills.
    EXPECT_FLOAT_EQ(screen->Board.Grid->DiagonalTextCounter, T(2000)) << "the full gauge is announced";

    for (int i = 0; i < 3; ++i) FreeCreature();
    Tick(second + 1);
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 5) << "never above five";
    EXPECT_EQ(Plays("gaugefull1"), 1) << "and announced once";
    // The cleared gems make room for new ones, which may bring and free creatures of their
    // own; their points are still on the way a while later.
    Tick(3 * second);
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 5);
    // Every spark's points have landed; none are left waiting.
    EXPECT_TRUE(screen->Board.Rules.gaugePending.empty());
}

TEST_F(PlayScreenHudTest, TheFullGaugeSparklesUntilItIsUsed) {
    // The gauge is filled on the rules directly, and GaugeFull is then called as the board would
    // call it.
    screen->Board.Rules.diagonalGauge = 5;
    screen->Board.Rules.diagonalMoves = 1;
    screen->Board.TakeRulesEvents();
    screen->GaugeFull();
    screen->Board.SparkleParticles.Clear();
    // One sparkle is expected per period of this many ticks, within 24 pixels of the gauge.
    const int every = screen->DiagonalGaugeParticleCounterMax;
    for (int n = 1; n <= 10; ++n) {
        // Clearing in each period makes the count that period's alone.
        screen->Board.SparkleParticles.Clear();
        Tick(every);
        ASSERT_EQ(screen->Board.SparkleParticles.Count(), 1) << "one sparkle in period " << n;
        const auto newest = screen->Board.SparkleParticles.At(0);
        EXPECT_NEAR(newest->x, TPlayScreen::DiagonalGaugeX, 24);
        EXPECT_NEAR(newest->y, TPlayScreen::DiagonalGaugeY, 24);
    }
    // The diagonal swap is made: the gauge is empty again.
    screen->Board.Rules.diagonalGauge = 0;
    screen->Board.Rules.diagonalMoves = 0;
    screen->Board.TakeRulesEvents();
    screen->Board.SparkleParticles.Clear();
    // Ten periods on an empty gauge.
    Tick(10 * every);
    EXPECT_EQ(screen->Board.SparkleParticles.Count(), 0);
}

TEST_F(PlayScreenHudTest, ANewOrRestartedLevelStartsWithAnEmptyGaugeAndNoPendingPoints) {
    // The gauge is filled, and two more creatures leave their points on the way just before the
    // restart; none of them may land in the new level.
    for (int i = 0; i < 5; ++i) FreeCreature();
    Tick(static_cast<int>(T(1000)));
    ASSERT_EQ(screen->Board.Grid->DiagonalMoves, 1);
    for (int i = 0; i < 2; ++i) FreeCreature();
    screen->RestartLevel();
    Tick();
    PassIntro();
    // A second is long enough for any pending spark to have arrived.
    Tick(static_cast<int>(T(1000)));
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 0);
    EXPECT_EQ(screen->Board.Grid->DiagonalMoves, 0);
    EXPECT_EQ(screen->Board.Grid->DiagonalTextCounter, 0);

    for (int i = 0; i < 2; ++i) FreeCreature();
    // Ending the level by hand skips the outro and advances the run to level 2.
    ASSERT_EQ(screen->NextLevel(), 1);
    screen->NextLevelEnd();
    EXPECT_EQ(screen->Player.Level, 2);
    PassIntro();
    Tick(static_cast<int>(T(1000)));
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 0);
}

TEST_F(PlayScreenHudTest, TheGaugeShowsItsLitPartGrowingFromTheRight) {
    const TImage* inactive = screen->XInactiveImage->image.get();
    const TImage* lit = screen->XActive1Image->image.get();
    const TImage* full = screen->XActive2Image->image.get();
    const float w = static_cast<float>(screen->XInactiveImage->w);
    // The gauge's left edge is its anchor less the picture's handle.
    const float left = TPlayScreen::DiagonalGaugeX - screen->XInactiveImage->image->handle_x;
    struct Case {
        int gauge;
        std::vector<std::pair<const TImage*, float>> parts;  // picture and width, left to right
    };
    // The lit share is rounded to whole pixels: with w = 100, three fifths gives 60, drawn after
    // an unlit part of 40.
    const float three = std::floor(3 / 5.0f * w + 0.5f);
    const Case cases[] = {{0, {{inactive, w}}}, {3, {{inactive, w - three}, {lit, three}}}, {5, {{full, w}}}};
    for (const auto& c : cases) {
        screen->Board.Grid->DiagonalGauge = c.gauge;
        const auto draws = DrawsOf([&] { screen->XDraw(0); });
        ASSERT_EQ(draws.size(), c.parts.size()) << "gauge " << c.gauge;
        float x = left;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].image, c.parts[i].first) << "gauge " << c.gauge << " part " << i;
            EXPECT_FLOAT_EQ(draws[i].w, c.parts[i].second) << "gauge " << c.gauge << " part " << i;
            // Positions are checked only when the gauge is split in two, each part starting where
            // the one before it ended.
            if (c.parts.size() > 1) {
                EXPECT_FLOAT_EQ(draws[i].x, x);
                x += draws[i].w;
            }
        }
    }
}

TEST_F(PlayScreenHudTest, GaugeFullTextPopsInLargeThenSettlesAndFades) {
    struct Case {
        float d, alpha, scale;
    };
    const Case cases[] = {{1.0f, 1.0f, 1.5f}, {0.8f, 1.0f, 1.1f}, {0.5f, 1.0f, 1.0f}, {0.1f, 0.4f, 1.0f}};
    for (const auto& c : cases) {
        // d is the share of the announcement still to run: 1 just after the gauge fills, when the
        // text is drawn at 1.5 times its size; by half way it is at full size, and near the end it
        // fades.
        screen->Board.Grid->DiagonalTextCounter = c.d * screen->Board.Grid->DiagonalTextLength;
        const auto draws = DrawsOf([&] { screen->DiagonalTextDraw(); });
        ASSERT_EQ(draws.size(), 3u) << "band, shadow and text at d " << c.d;
        const auto& text = draws[2];
        EXPECT_EQ(text.text, screen->GaugeFullText);
        EXPECT_NEAR(text.alpha, c.alpha, 1e-4) << "d " << c.d;
        EXPECT_NEAR(text.scaleX, c.scale, 1e-4) << "d " << c.d;
        EXPECT_NEAR(text.scaleY, c.scale, 1e-4) << "d " << c.d;
        // Draws come in a fixed order: band, shadow, text.
        EXPECT_NEAR(draws[1].alpha, 0.4f * c.alpha, 1e-4) << "the shadow fades with it";
        EXPECT_NEAR(draws[0].alpha, 0.7f * c.alpha, 1e-4) << "the dark band under it fades too";
        EXPECT_GT(draws[0].w, 200.0f) << "the band spans the words";
    }
    EXPECT_FALSE(screen->GaugeFullText.empty());
    screen->Board.Grid->DiagonalTextCounter = 0;
    // With the counter at zero nothing is drawn.
    EXPECT_TRUE(DrawsOf([&] { screen->DiagonalTextDraw(); }).empty());
}

TEST_F(PlayScreenHudTest, HintButtonShowsAHintOrSaysThereIsNone) {
    ClickHint();
    // The first click finds a move, shows it and plays the click and the hint sound.
    EXPECT_GT(screen->Board.Grid->HintCounter, 0);
    EXPECT_EQ(Plays("buttonclick"), 1);
    EXPECT_EQ(Plays("hint"), 1);
    EXPECT_EQ(Plays("invalid"), 0);

    // While that hint shows, or on a board without a move, there is nothing to show.
    ClearAudioLog();
    // A second click while the first hint still shows only plays the invalid sound.
    ClickHint();
    EXPECT_EQ(Plays("invalid"), 1);
    // Both gems framed and the arrow between them, drawn for the three seconds it shows.
    EXPECT_GE(DrawsOf([&] { screen->HintMarkDraw(); }).size(), 12u);
    // The hint shows for three seconds: still there at 2.9 s, gone 0.1 s later.
    Tick(static_cast<int>(T(2900)));
    EXPECT_GT(screen->Board.Grid->HintCounter, 0);
    Tick(static_cast<int>(T(100)));
    ASSERT_EQ(screen->Board.Grid->HintCounter, 0);
    EXPECT_TRUE(DrawsOf([&] { screen->HintMarkDraw(); }).empty());
    for (int x = 0; x < screen->Board.Grid->levelwidth; ++x)
        for (int y = 0; y < screen->Board.Grid->levelheight; ++y)
            if (const auto& gem = screen->Board.Rules.cells[x][y].gem) gem->type = 1 + (x + 2 * y) % 5;
    screen->Board.TakeRulesEvents();
    ClearAudioLog();
    ASSERT_EQ(screen->Board.Grid->NoMoreMoves(0), 1);
    ClickHint();
    EXPECT_EQ(Plays("hint"), 0);
    EXPECT_EQ(Plays("invalid"), 1);
}

TEST_F(PlayScreenHudTest, HintButtonAndKeyWaitForTheIntro) {
    // The intro is started again, and both the button and the H key are tried while it runs.
    screen->IntroAnim->Start();
    ClickHint();
    game->Input.PressKey(KEY_H);
    Tick();
    EXPECT_EQ(screen->Board.Grid->HintCounter, 0);
    EXPECT_EQ(Plays("buttonclick"), 0);

    // Drops whatever key is left, so only the H pressed after the intro counts.
    game->Input.FlushKeys();
    PassIntro();
    ASSERT_EQ(screen->Board.Grid->HintCounter, 0);
    game->Input.PressKey(KEY_H);
    Tick();
    EXPECT_GT(screen->Board.Grid->HintCounter, 0) << "H shows a hint like the button";
    EXPECT_EQ(Plays("buttonclick"), 1);
    EXPECT_EQ(Plays("hint"), 1);
}

TEST_F(PlayScreenHudTest, TheBarAndButtonsSlideUpAsTheLevelEndsAndStayAway) {
    EXPECT_EQ(screen->GetHUDY(), 0.0f);
    ASSERT_EQ(screen->NextLevel(), 1);
    // The bar slides up 150 pixels over 1.5 seconds, half of that at the half way mark, and the
    // buttons move with it.
    const int slide = static_cast<int>(T(1500));
    Tick(slide / 2);
    EXPECT_NEAR(screen->GetHUDY(), -75.0f, 1.0f);
    EXPECT_NEAR(screen->HintButton->y, TPlayScreen::MenuY - 75.0f, 1.0f);
    Tick(slide / 2);
    EXPECT_FLOAT_EQ(screen->GetHUDY(), -150.0f);
    // A further slide's time shows that it stays up.
    Tick(slide);
    EXPECT_FLOAT_EQ(screen->GetHUDY(), -150.0f) << "the bar does not come back before the next level";
    EXPECT_FLOAT_EQ(screen->MenuButton->y, TPlayScreen::MenuY - 150.0f);
}

TEST_F(PlayScreenHudTest, GaugeCompletedDuringTheOutroIsNotAnnounced) {
    for (int i = 0; i < 5; ++i) FreeCreature();
    ASSERT_EQ(screen->NextLevel(), 1);
    // The five points land a second into the outro; the gauge fills, but no sound or text comes.
    Tick(static_cast<int>(T(1000)) + 1);
    EXPECT_EQ(screen->Board.Grid->DiagonalGauge, 5);
    EXPECT_EQ(Plays("gaugefull1"), 0);
    EXPECT_EQ(screen->Board.Grid->DiagonalTextCounter, 0.0f);
}

TEST_F(PlayScreenHudTest, TheLevelClockStopsInTheOutroAndOnceTheLastBrickIsGone) {
    const float start = screen->Player.TimeTaken;
    Tick(200);
    EXPECT_EQ(screen->Player.TimeTaken, start + 200);
    // Setting targetMet on the rules stands for the last brick having gone.
    screen->Board.Rules.targetMet = 1;
    screen->Board.TakeRulesEvents();
    Tick(50);
    EXPECT_EQ(screen->Player.TimeTaken, start + 200) << "the last brick is gone";
    // targetMet is cleared again, so the clock that stops next is stopped by the outro alone.
    screen->Board.Rules.targetMet = 0;
    screen->Board.TakeRulesEvents();
    ASSERT_EQ(screen->NextLevel(), 1);
    Tick(50);
    EXPECT_EQ(screen->Player.TimeTaken, start + 200) << "the outro runs";
}

TEST_F(PlayScreenHudTest, AWonLevelShowsItsResultsAdvancesTheRunAndSavesTheProfile) {
    screen->Player.ScoreAdd(1234);
    screen->Player.KillsAdd(17);
    // The score text is six digits, padded with zeros.
    EXPECT_EQ(screen->Player.ScoreText(), "001234");
    Tick(400);
    const float played = screen->Player.TimeTaken;  // the intro and these 400 frames
    WinLevel();
    const auto& scroll = screen->LevelComplete;
    ASSERT_EQ(scroll.Active, TLevelCompleteScreen::Shown) << "the results scroll follows the outro";
    EXPECT_EQ(scroll.Results.Chapter, 1);
    EXPECT_EQ(scroll.Results.SubLevel, 1);
    EXPECT_EQ(scroll.Results.Score, 1234);
    EXPECT_EQ(scroll.Results.Kills, 17);
    EXPECT_FLOAT_EQ(scroll.Results.TimeTicks, played);
    EXPECT_EQ(game->Audio.MusicFileName(), "levelend.ogg");
    EXPECT_EQ(screen->Player.Level, 2);
    EXPECT_EQ(screen->Player.Unlocked, 2);
    const auto saved = Saved();
    EXPECT_EQ(saved->CurrentLevel, 2);
    // The unlocked level is one past the level the run is on.
    EXPECT_EQ(saved->LockedLevel, 3);
    EXPECT_EQ(saved->Score, 1234);
    EXPECT_EQ(saved->Lives, 3);
    EXPECT_EQ(saved->Kills, 17);
    EXPECT_EQ(saved->TimeTaken, played) << "the won level's time, without the outro";

    // The board stands still under the scroll; the click after it leads into the next level.
    const float outroLeft = screen->OutroCounter;
    Tick(10);
    EXPECT_EQ(screen->OutroCounter, outroLeft);
    // Set by hand, as the scroll does once it has rolled up.
    screen->LevelComplete.LeadOn = 1;
    Tick();
    EXPECT_TRUE(game->Fading());
    // The next level is played on this same screen, so the fade leads back to it.
    EXPECT_EQ(game->Navigator->Destination(), screen.get());
    NextScreenStart();
    EXPECT_EQ(screen->Player.Level, 2);
    EXPECT_EQ(screen->Player.Score, 1234);
    // The run keeps its score of 1234, while the HUD counts from zero in the new level.
    EXPECT_EQ(screen->Player.ScoreText(), "000000") << "the HUD shows the new level's score";
}

TEST_F(PlayScreenHudTest, WinningTheLastLevelLeadsToTheClosingPageWithTheRunOverAndTheMapOpen) {
    TGameFinishedScreen finished{*context};
    screen->GameFinished = &finished;
    // Two levels make the second the last.
    game->MaxLevels = 2;
    WinLevel();
    ASSERT_EQ(screen->Player.Level, 2);
    EXPECT_EQ(screen->LevelComplete.Results.GameFinished, 0);
    NextScreenStart();
    screen->Player.ScoreAdd(500);
    WinLevel();
    EXPECT_EQ(screen->LevelComplete.Results.GameFinished, 1);
    EXPECT_EQ(screen->LevelComplete.Results.SubLevel, 2);
    const auto saved = Saved();
    // After the last level the run is cleared from the profile, yet the unlocked level stays.
    EXPECT_EQ(saved->CurrentLevel, 1);
    EXPECT_EQ(saved->Score, 0);
    EXPECT_EQ(saved->Kills, 0);
    EXPECT_EQ(saved->LockedLevel, 3) << "every level stays open";
    screen->LevelComplete.LeadOn = 1;
    Tick();
    EXPECT_EQ(game->Navigator->Destination(), &finished);
}

TEST_F(PlayScreenHudTest, ADeadBoardEndsTheGameFiveSecondsLaterOnTheGameOverScreen) {
    TGameOverScreen gameOver{*context};
    screen->GameOverScreen = &gameOver;
    WinLevel();
    NextScreenStart();
    screen->Player.ScoreAdd(4321);
    // Quit takes every life at once; the board bursts, and a fresh board comes after four seconds.
    screen->Quit();
    EXPECT_EQ(screen->Player.Lives, 0) << "every life goes at once";
    EXPECT_EQ(screen->Player.Alive, 0);
    EXPECT_EQ(screen->Board.Grid->NoMore, 1) << "the board's burst plays";
    Tick(static_cast<int>(T(4000)) + 2);
    EXPECT_EQ(screen->Board.Grid->NoMore, 0) << "a fresh board after four seconds";
    EXPECT_EQ(screen->Player.Alive, 0) << "while the death goes on";
    EXPECT_FALSE(game->Fading());
    // Four seconds on the profile still holds the run.
    EXPECT_EQ(Saved()->CurrentLevel, 2) << "nothing saved yet";

    // The fifth second brings the fade to the game-over screen, carrying the run's score, level
    // and name.
    Tick(static_cast<int>(T(1000)));
    EXPECT_TRUE(game->Fading()) << "the game is over five seconds after the death";
    EXPECT_EQ(game->Navigator->Destination(), &gameOver);
    EXPECT_EQ(gameOver.Run.Score, 4321);
    EXPECT_EQ(gameOver.Run.Level, 2);
    EXPECT_EQ(gameOver.Run.Name, "Tester");

    // The game-over screen clears the run from the profile, but the player goes on from the
    // level that was lost.
    screen->Kill();
    gameOver.PreStart();
    const auto saved = Saved();
    EXPECT_EQ(saved->CurrentLevel, 2);
    EXPECT_EQ(saved->Score, 0);
    EXPECT_EQ(saved->Lives, 3);
    EXPECT_EQ(saved->Kills, 0);
    EXPECT_EQ(saved->TimeTaken, 0.0);
    EXPECT_EQ(saved->LockedLevel, 3) << "the map stays open";
    gameOver.Kill();
}

TEST_F(PlayScreenHudTest, ComingBackFromAnotherScreenResumesTheLevel) {
    screen->Player.ScoreAdd(250);
    Tick(100);
    const float played = screen->Player.TimeTaken;
    // An overlay or another screen that keeps the game screen as it was.
    screen->StopKill = screen->StopInit = 1;
    screen->PreStart();
    EXPECT_EQ(screen->Player.Score, 250) << "the level's points are kept";
    EXPECT_FLOAT_EQ(screen->Player.TimeTaken, played);
    EXPECT_EQ(screen->StopInit, 0);
    // A real start reads the run from the profile again.
    screen->Kill();
    // After a Kill, PreStart reads the profile, where the level's 250 points were never saved.
    screen->PreStart();
    EXPECT_EQ(screen->Player.Score, 0);
}

TEST_F(PlayScreenHudTest, ThePauseMenuHoldsTheLevelStillAndPutsAWaitingBonusPointerAway) {
    // A key bonus is set on the pointer, which then carries it as a second picture.
    screen->Board.Grid->SetBonusPointer(BONUS_KEY, 0);
    ASSERT_TRUE(game->Mouse->Image2) << "the key rides on the pointer";
    Tick(50);
    // A snapshot of the board, compared after five paused seconds.
    const auto board = screen->Board.Digest();
    const float played = screen->Player.TimeTaken;

    game->Input.PressKey(KEY_ESCAPE);
    Tick();
    ASSERT_TRUE(screen->GameMenu.Active);
    EXPECT_FALSE(game->Mouse->Image2) << "the plain pointer picks the menu's buttons";
    Tick(static_cast<int>(T(5000)));
    EXPECT_EQ(screen->Board.Digest(), board);
    EXPECT_FLOAT_EQ(screen->Player.TimeTaken, played) << "the level's clock waits";

    game->Input.PressKey(KEY_ESCAPE);
    Tick();
    // Waits for the menu to roll up, 1000 ticks at most.
    for (int i = 0; i < 1000 && screen->GameMenu.Active; ++i) Tick();
    EXPECT_FALSE(screen->GameMenu.Active);
    EXPECT_EQ(screen->Board.Grid->PointerGemType, BONUS_KEY) << "the key comes back to the pointer";
    EXPECT_TRUE(game->Mouse->Image2);
    Tick();
    EXPECT_GT(screen->Player.TimeTaken, played);
}

TEST_F(PlayScreenHudTest, EscapeDuringThePauseMenusUnrollRollsItUpFromWhereItGot) {
    game->Input.PressKey(KEY_ESCAPE);
    Tick();
    // A quarter of the menu's fade time leaves it between a fifth and two fifths open.
    const int quarter = static_cast<int>(T(TGameMenu::FADE_MS) / 4);
    Tick(quarter);
    const float reached = screen->GameMenu.Progress();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.4f);
    game->Input.PressKey(KEY_ESCAPE);
    // The tick that takes the Escape keeps the progress reached; from the next tick it falls back
    // at the rate it rose, so a quarter more closes it.
    Tick();
    EXPECT_FLOAT_EQ(screen->GameMenu.Progress(), reached);
    Tick();
    EXPECT_LT(screen->GameMenu.Progress(), reached);
    Tick(quarter);
    EXPECT_FALSE(screen->GameMenu.Active) << "a half-open menu closes in the time it took to open";
}

TEST_F(PlayScreenHudTest, LevelThirteenPlaysInTheThirdChapterWithItsPictureAndMusic) {
    screen->Kill();
    screen->StartLevel = 13;
    screen->PreStart();
    EXPECT_EQ(screen->Player.Level, 13);
    // Five levels a chapter: level 13 is the third level of chapter 3.
    EXPECT_EQ(screen->Player.LevelText(), "3 - 3");
    EXPECT_EQ(screen->Chapter, 3);
    EXPECT_EQ(game->Audio.MusicFileName(), "level1.ogg");
    EXPECT_EQ(Saved()->CurrentLevel, 13) << "the run is kept at the level it was started on";
    for (int chapter = 1; chapter <= 10; ++chapter)
        EXPECT_EQ(TPlayScreen::ChapterMusic(chapter),
                  "level" + std::to_string("3214352143"[chapter - 1] - '0') + ".ogg");
}

TEST_F(PlayScreenHudTest, ALevelCannotEndDuringTheIntroOrWhileThePlayerDies) {
    screen->IntroAnim->Start();
    // NextLevel refuses during the intro and after Quit, and no outro starts.
    EXPECT_EQ(screen->NextLevel(), 0);
    PassIntro();
    screen->Quit();
    EXPECT_EQ(screen->NextLevel(), 0);
    EXPECT_EQ(screen->OutroCounter, 0.0f);
}

// The bricks counter and the level's goal agree on every campaign level: the counter reads 0
// exactly when the last layer goes and the level is won, and never before.
TEST_F(PlayScreenHudTest, TheBricksCounterReachesZeroExactlyWhenTheLastBrickGoes) {
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        screen->Kill();
        screen->StartLevel = level;
        screen->PreStart();
        PassIntro();
        auto& grid = *screen->Board.Grid;
        ASSERT_GT(screen->BricksLeft(), 0);
        // Bricks are broken one at a time, 1000 at most per level, and after each one the level
        // must not yet be won.
        for (int guard = 0; screen->BricksLeft() > 0 && guard < 1000; ++guard) {
            EXPECT_EQ(grid.TargetMet, 0) << "won with " << screen->BricksLeft() << " bricks showing";
            bool broke = false;
            for (int x = 0; x < grid.levelwidth && !broke; ++x)
                for (int y = 0; y < grid.levelheight && !broke; ++y) {
                    const TCell& cell = *screen->Board.Cells[x][y];
                    // RemoveGold returns nonzero when it took something away. Each pass breaks one
                    // brick and then scans again from the first cell.
                    if (cell.active && (cell.gold || cell.armour)) broke = screen->Board.Rules.RemoveGold(x, y) != 0;
                    screen->Board.TakeRulesEvents();
                }
            ASSERT_TRUE(broke);
        }
        EXPECT_EQ(screen->BricksLeft(), 0);
        // No layers may be left that the counter never showed.
        EXPECT_EQ(grid.Gold, 0) << "layers the counter never showed";
        EXPECT_EQ(grid.TargetMet, 1);
    }
}
