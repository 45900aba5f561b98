// The results scroll after a won level: its states and timing, what answers when, and the
// layout of its columns.
#include <cmath>

#include "ScreenDataFixture.h"
#include "media/KeyCodes.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelResults.h"
#include "sprites/Animation.h"
#include "ui/Button.h"

namespace {
// Each test fills a results record through ShowLevel and steps the scroll itself with Tick; the
// scroll is loaded in SetUp and killed in TearDown.
class LevelCompleteTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        if (IsSkipped()) return;
        scroll.Load();
    }
    void TearDown() override {
        scroll.Kill();
        ScreenDataFixture::TearDown();
    }
    // One pass is one logic update of one tick. Button hits are cleared after each Manage, so a
    // click counts in the frame it was given and no later.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Delta = 1.0f;
            scroll.Manage();
            game->Input.ClearButtonHits();
        }
    }
    // Everything but the score is fixed, so a test that changes the score sees only the score move
    // the layout.
    void ShowLevel(int score) {
        TLevelResults results;
        results.Chapter = 1;
        results.SubLevel = 5;
        results.Score = score;
        results.Kills = 42;
        results.TimeTicks = T(75500);
        scroll.Show(results);
    }
    // The time of 375 ms rounded up to whole ticks, plus one tick of margin; the tests use it for
    // both the unroll and the roll-up.
    int UnrollTicks() { return static_cast<int>(std::ceil(T(375))) + 1; }

    TLevelCompleteScreen scroll{*context};
};
}  // namespace

TEST_F(LevelCompleteTest, UnrollsThenOKRollsUpAndLeadsOnWithoutAnotherClick) {
    ShowLevel(1234);
    EXPECT_EQ(scroll.Active, TLevelCompleteScreen::Shown);
    EXPECT_TRUE(scroll.OKButton->Disabled);
    // A click while the scroll unrolls does nothing.
    MouseHit();
    // The click is taken on this tick while OK is still disabled, so nothing starts rolling up.
    Tick();
    EXPECT_FALSE(scroll.RollingUp);
    Tick(UnrollTicks());
    EXPECT_FALSE(scroll.OKButton->Disabled) << "OK answers once the scroll is open";
    EXPECT_FLOAT_EQ(scroll.Closedness(), 0.0f);

    MouseHit();
    Tick();
    EXPECT_TRUE(scroll.RollingUp);
    EXPECT_TRUE(scroll.OKButton->Disabled);
    EXPECT_FALSE(scroll.LeadOn) << "nothing leads on while the scroll rolls up";
    Tick(UnrollTicks());
    EXPECT_EQ(scroll.Active, TLevelCompleteScreen::Hidden);
    EXPECT_TRUE(scroll.LeadOn) << "no empty screen waits for a click after the roll-up";
}

TEST_F(LevelCompleteTest, EscapeRollsUpAndLeadsOn) {
    ShowLevel(10);
    Tick(UnrollTicks());
    game->Input.PressKey(KEY_ESCAPE);
    Tick();
    EXPECT_TRUE(scroll.RollingUp);
    Tick(UnrollTicks());
    EXPECT_TRUE(scroll.LeadOn);
}

TEST_F(LevelCompleteTest, ShowingStartsTheLevelEndMusicAndTheResultsSlideIn) {
    ShowLevel(500);
    EXPECT_EQ(game->Audio.MusicFileName(), "levelend.ogg");
    ASSERT_EQ(scroll.SlideLines.Lines.size(), 3u);
    const auto first = scroll.SlideLines.Lines.front();
    EXPECT_LT(first->GetX(), 0.0f) << "the lines start off the screen";
    // 300 + 60 + 500 ms of ticks plus two; by then each of the three lines has come to rest at
    // col1.
    Tick(static_cast<int>(T(300 + 60 + 500)) + 2);
    for (const auto& line : scroll.SlideLines.Lines) EXPECT_FLOAT_EQ(line->GetX(), scroll.col1);
    EXPECT_EQ(scroll.StartY, 271);
}

TEST_F(LevelCompleteTest, ShortScoresTakeTheWidthOfATimeLongOnesTheirDigits) {
    SetImageFont(assets.Fonts().Font31);
    const int timeWidth = TextWidth("0:00"), digits = TextWidth("1000");
    SetImageFont(nullptr);
    // The scroll is as wide as the labels and gap plus the wider of a time and the score: 999
    // takes the width of "0:00", while 1000 has four digits and takes their width.
    ShowLevel(999);
    const int labelsAndGap = scroll.col2 - scroll.col1;
    EXPECT_EQ(scroll.w, labelsAndGap + timeWidth);
    ShowLevel(1000);
    EXPECT_EQ(scroll.w, labelsAndGap + digits);
    EXPECT_EQ(scroll.col1, (800 - scroll.w) / 2);
}

TEST(RunClock, ShowsMinutesAndTwoDigitSeconds) {
    const double ms = 5.0;  // 200 logic updates a second
    // At 5 ms a tick, 75.5 × 200 = 15100 ticks make 75.5 seconds; the half second is dropped and
    // 75 s reads 1:15, while 125 s shows its 5 seconds padded as 2:05.
    EXPECT_EQ(RunClockText(75.5 * 200, ms), "1:15");
    EXPECT_EQ(RunClockText(125 * 200, ms), "2:05");
    EXPECT_EQ(RunClockText(0, ms), "0:00");
    EXPECT_EQ(RunClockText(-50, ms), "0:00") << "a damaged time shows no negative clock";
    // A huge tick count is capped at 10^15 seconds.
    EXPECT_EQ(RunSeconds(1e300, ms), 1000000000000000LL);
}
