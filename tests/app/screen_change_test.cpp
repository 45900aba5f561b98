#include "GameFixture.h"
#include "media/Audio.h"

using ScreenChangeTest = GameFixture;

namespace {
void LeaveFor(TScreen* destination, int lengthMs = 500) {
    Game->Navigator->SetDestination(destination);
    Game->Navigator->FadeToDestination(static_cast<float>(lengthMs), false);
}
}  // namespace

TEST_F(ScreenChangeTest, AFadeOutOf500msTakes100TicksThenTheNewScreenRuns) {
    LeaveFor(&second);
    EXPECT_EQ(Game->GameFade->Length, 100);
    for (int i = 0; i < 50; ++i) Update();
    EXPECT_FLOAT_EQ(1.0f - Game->GameFade->Ratio, 0.5f);  // overlay alpha half way
    for (int i = 0; i < 49; ++i) Update();
    EXPECT_EQ(Game->CurrentTScreen, &first);
    Update();  // the fade ends and the change follows in the same update
    EXPECT_EQ(Game->CurrentTScreen, &second);
    EXPECT_EQ(first.kills, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.logics, 1);
    EXPECT_EQ(Game->LastTScreen, &first);
    EXPECT_EQ(game->flips, 1);  // the cleared screen stays up while the next one loads
}

// GoTo names the screen and starts the fade: the music fades with the screen unless it is to
// play on, a slower way out lasts whole standard fades, and no screen leads out of the program.
TEST_F(ScreenChangeTest, GoToNamesTheScreenAndStartsTheFadeItAsksFor) {
    Game->Audio.OpenChannels();
    struct Case {
        TScreen* screen;
        TLeaving leave;
        TScreen* leadsTo;
        bool musicFades;
        int ticks;  // at 5 ms a tick, 500 ms a standard fade
        int animates;
    };
    const Case cases[] = {
        {&second, {}, &second, true, 100, 1},
        {&second, {.fadeMusic = false}, &second, false, 100, 1},
        {&second, {.fades = 3}, &second, true, 300, 1},
        {&second, {.animate = false}, &second, true, 100, 0},
        {nullptr, {}, Game->ExitScreen.get(), true, 100, 1},
    };
    for (const Case& c : cases) {
        Game->GameFade->Active = 0;
        Game->Navigator->GoTo(c.screen, c.leave);
        EXPECT_EQ(Game->Navigator->Destination(), c.leadsTo);
        EXPECT_EQ(Game->GameFade->Channel == Game->Audio.MusicChannel(), c.musicFades);
        EXPECT_EQ(Game->GameFade->Length, c.ticks);
        EXPECT_EQ(Game->GameFade->AllowAnim, c.animates);
    }
}

TEST_F(ScreenChangeTest, WithFadesOffTheChangeHappensInTheSameUpdate) {
    struct Leaver : RecordingScreen {
        TScreen* target = nullptr;
        using RecordingScreen::RecordingScreen;
        void Logic() override {
            RecordingScreen::Logic();
            if (target) LeaveFor(target);
            target = nullptr;
        }
    } leaver{*context, "leaver"};
    leaver.target = &second;
    leaver.PreStart();
    Game->Settings.Fade = 0;
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &second);
    EXPECT_EQ(game->flips, 0);
}

TEST_F(ScreenChangeTest, FadeOffSkipsTheFadeAndTheClearedFrame) {
    Game->FadeOff();
    LeaveFor(&second);
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &second);
    EXPECT_EQ(game->flips, 0);
    EXPECT_EQ(Game->NoFade, 0);
}

TEST_F(ScreenChangeTest, AKeyOrClickDuringAFadeEndsItAtOnce) {
    LeaveFor(&second);
    Update();
    PressKey(KEY_SPACE);
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &second);

    LeaveFor(&first);
    Update();
    TEvent click;
    click.id = EVENT_MOUSEDOWN;
    click.data = 1;
    EmitEvent(click);
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &first);
}

TEST_F(ScreenChangeTest, ASecondInitDoesNotReplaceARunningFade) {
    LeaveFor(&second, 500);
    auto channel = std::shared_ptr<TChannel>();
    EXPECT_EQ(Game->GameFade->Init(2000, 0, channel, 0, 0, nullptr), 0);
    EXPECT_EQ(Game->GameFade->Length, 100);
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->GameFade->AllowAnim, 1);
}

TEST_F(ScreenChangeTest, StopKillKeepsAScreenAndStopInitResumesItWithoutLoading) {
    first.StopKill = 1;
    LeaveFor(&second);
    Game->FadeOff();
    Game->GameFade->Finish();
    Update();
    EXPECT_EQ(first.kills, 0);

    const int loads = first.loads, starts = first.starts;
    first.StopInit = 1;
    LeaveFor(&first);
    Game->GameFade->Finish();
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &first);
    EXPECT_EQ(first.loads, loads);
    EXPECT_EQ(first.starts, starts);
}

TEST_F(ScreenChangeTest, EscapeOnAPlainScreenFadesOutAndEndsTheProgram) {
    PressKey(KEY_ESCAPE);
    Update();
    ASSERT_TRUE(Game->Fading());
    EXPECT_EQ(Game->GameFade->Length, 100);
    EXPECT_EQ(Game->Navigator->Destination(), Game->ExitScreen.get());
    int result = 1;
    for (int i = 0; i < 200 && result != -1; ++i) result = Update();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Game->InstantExit, 1);
}

TEST_F(ScreenChangeTest, IgnoreEscapeKeyLeavesEscapeToTheScreen) {
    Game->IgnoreEscapeKey = 1;
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_FALSE(Game->Fading());
    EXPECT_EQ(Game->Input.KeyHit(KEY_ESCAPE), 1);
}

TEST_F(ScreenChangeTest, EscapeDuringAFadeOutFinishesIt) {
    LeaveFor(&second);
    Update();
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_EQ(Game->CurrentTScreen, &second);
}

TEST_F(ScreenChangeTest, ClosingTheWindowFadesOutToTheEnd) {
    TEvent close;
    close.id = EVENT_APPTERMINATE;
    EmitEvent(close);
    Update();
    EXPECT_TRUE(Game->Fading());
    EXPECT_EQ(Game->Navigator->Destination(), Game->ExitScreen.get());
    EXPECT_EQ(Game->InstantExit, 0);
}

TEST_F(ScreenChangeTest, ClosingTheWindowInTheBackgroundEndsAtOnce) {
    // The logic is frozen in the background, so a fade could never finish.
    TEvent suspend;
    suspend.id = EVENT_APPSUSPEND;
    EmitEvent(suspend);
    Update();
    ASSERT_EQ(Game->Suspended, 1);
    TEvent close;
    close.id = EVENT_APPTERMINATE;
    EmitEvent(close);
    EXPECT_EQ(Update(), -1);
}

TEST_F(ScreenChangeTest, AFinishedFadeWithoutDestinationIsFatal) {
    Game->Navigator->FadeToDestination(500.0f, false);  // no screen was ever named
    Game->GameFade->Finish();
    Update();
    EXPECT_EQ(lastError, "Screen 'first' does not have a destination screen set!");
    EXPECT_EQ(lastErrorFatal, 1);
}

TEST_F(ScreenChangeTest, KeyCodesOutsideTheTableAreIgnored) {
    Game->IgnorePauseKey = 1;  // P is read here, not by the pause key
    PressKey(300);
    PressKey(-4);
    Update();
    EXPECT_EQ(Game->Input.FirstKeyHit(), -1);
    PressKey(KEY_P);
    PressKey(KEY_P);
    Update();
    EXPECT_EQ(Game->Input.KeyPresses(KEY_P), 2);
    EXPECT_EQ(Game->Input.KeyHit(KEY_P), 1);  // the first read clears the count
    EXPECT_EQ(Game->Input.KeyHit(KEY_P), 0);
}
