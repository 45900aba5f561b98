/*
 * Tests how the navigator and the game fade move between screens on each update. The fixture's
 * update runs at 5 ms a tick, and its first and second recording screens count their loads,
 * starts, logic calls and kills. A change names a destination, and a fade runs over whole ticks.
 * The change happens in the update where the fade ends, or at once when fades are off. Escape, a
 * window close, or a key or click can start or cut short the fade, and a fade that finishes with
 * no destination is a fatal error.
 */
#include "GameFixture.h"
#include "media/Audio.h"

using ScreenChangeTest = GameFixture;

namespace {
void LeaveFor(TNavigator& navigator, TScreen* destination, int lengthMs = 500) {
    navigator.SetDestination(destination);
    // The length is passed as milliseconds.
    navigator.FadeToDestination(static_cast<float>(lengthMs), false);
}
}  // namespace

TEST_F(ScreenChangeTest, AFadeOutOf500msTakes100TicksThenTheNewScreenRuns) {
    LeaveFor(*game->Navigator, &second);
    // 500 ms at 5 ms a tick gives a fade of 100 ticks.
    EXPECT_EQ(game->GameFade->Length, 100);
    for (int i = 0; i < 50; ++i) Update();
    // Ratio falls from 1 to 0 over the fade, so 1 - Ratio is the overlay alpha: 50 of 100 ticks
    // gives 0.5.
    EXPECT_FLOAT_EQ(1.0f - game->GameFade->Ratio, 0.5f);  // overlay alpha half way
    for (int i = 0; i < 49; ++i) Update();
    EXPECT_EQ(game->CurrentTScreen, &first);
    // After 99 updates the first screen still runs. The 100th ends the fade, and in that same
    // update the old screen is killed and the new one loaded, started and given one logic call.
    Update();  // the fade ends and the change follows in the same update
    EXPECT_EQ(game->CurrentTScreen, &second);
    EXPECT_EQ(first.kills, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.logics, 1);
    EXPECT_EQ(game->LastTScreen, &first);
    // One flip shows the cleared frame before the new screen's first frame.
    EXPECT_EQ(game->flips, 1);  // the cleared screen stays up while the next one loads
}

// GoTo names the screen and starts the fade: the music fades with the screen unless it is to
// play on, a slower way out lasts whole standard fades, and no screen leads out of the program.
TEST_F(ScreenChangeTest, GoToNamesTheScreenAndStartsTheFadeItAsksFor) {
    game->Audio.OpenChannels();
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
        {nullptr, {}, game->ExitScreen.get(), true, 100, 1},
    };
    for (const Case& c : cases) {
        // The fade is reset before each case because a second Init does not replace a running
        // fade.
        game->GameFade->Active = 0;
        game->Navigator->GoTo(c.screen, c.leave);
        EXPECT_EQ(game->Navigator->Destination(), c.leadsTo);
        EXPECT_EQ(game->GameFade->Channel == game->Audio.MusicChannel(), c.musicFades);
        EXPECT_EQ(game->GameFade->Length, c.ticks);
        EXPECT_EQ(game->GameFade->AllowAnim, c.animates);
    }
}

TEST_F(ScreenChangeTest, WithFadesOffTheChangeHappensInTheSameUpdate) {
    struct Leaver : RecordingScreen {
        TScreen* target = nullptr;
        using RecordingScreen::RecordingScreen;
        void Logic() override {
            RecordingScreen::Logic();
            // Leaving from inside Logic tests a change requested during an update.
            if (target) LeaveFor(Context().Navigator, target);
            target = nullptr;
        }
    } leaver{*context, "leaver"};
    leaver.target = &second;
    leaver.PreStart();
    game->Settings.Fade = 0;
    Update();
    EXPECT_EQ(game->CurrentTScreen, &second);
    // With Settings.Fade at 0, the change completes within the same update, and no cleared frame
    // is flipped.
    EXPECT_EQ(game->flips, 0);
}

TEST_F(ScreenChangeTest, FadeOffSkipsTheFadeAndTheClearedFrame) {
    game->FadeOff();
    LeaveFor(*game->Navigator, &second);
    Update();
    EXPECT_EQ(game->CurrentTScreen, &second);
    EXPECT_EQ(game->flips, 0);
    // NoFade is back to 0 afterwards, so FadeOff affects only the next change.
    EXPECT_EQ(game->NoFade, 0);
}

TEST_F(ScreenChangeTest, AKeyOrClickDuringAFadeEndsItAtOnce) {
    LeaveFor(*game->Navigator, &second);
    Update();
    // One update first, so the fade is already running when the key arrives.
    PressKey(KEY_SPACE);
    Update();
    EXPECT_EQ(game->CurrentTScreen, &second);

    LeaveFor(*game->Navigator, &first);
    Update();
    TEvent click;
    click.id = EVENT_MOUSEDOWN;
    click.data = 1;
    EmitEvent(click);
    Update();
    EXPECT_EQ(game->CurrentTScreen, &first);
}

TEST_F(ScreenChangeTest, ASecondInitDoesNotReplaceARunningFade) {
    LeaveFor(*game->Navigator, &second, 500);
    auto channel = std::shared_ptr<TChannel>();
    // A second Init while one is running returns 0 and leaves length, direction and animation as
    // they were.
    EXPECT_EQ(game->GameFade->Init(2000, 0, channel, 0, 0, nullptr), 0);
    EXPECT_EQ(game->GameFade->Length, 100);
    EXPECT_EQ(game->GameFade->Out, 1);
    EXPECT_EQ(game->GameFade->AllowAnim, 1);
}

TEST_F(ScreenChangeTest, StopKillKeepsAScreenAndStopInitResumesItWithoutLoading) {
    first.StopKill = 1;
    LeaveFor(*game->Navigator, &second);
    game->FadeOff();
    // Finish ends the fade at once, so the change happens on the next update.
    game->GameFade->Finish();
    Update();
    // With StopKill set, the screen being left is not killed.
    EXPECT_EQ(first.kills, 0);

    const int loads = first.loads, starts = first.starts;
    first.StopInit = 1;
    LeaveFor(*game->Navigator, &first);
    game->GameFade->Finish();
    Update();
    EXPECT_EQ(game->CurrentTScreen, &first);
    // With StopInit set, returning to the screen neither loads nor starts it again.
    EXPECT_EQ(first.loads, loads);
    EXPECT_EQ(first.starts, starts);
}

TEST_F(ScreenChangeTest, EscapeOnAPlainScreenFadesOutAndEndsTheProgram) {
    PressKey(KEY_ESCAPE);
    Update();
    ASSERT_TRUE(game->Fading());
    EXPECT_EQ(game->GameFade->Length, 100);
    EXPECT_EQ(game->Navigator->Destination(), game->ExitScreen.get());
    int result = 1;
    // Update returns -1 once the program is to end. The 200-update cap is twice the fade length,
    // so a run that never ends fails rather than hangs.
    for (int i = 0; i < 200 && result != -1; ++i) result = Update();
    EXPECT_EQ(result, -1);
    // The fixture's update loop stops at -1, after InstantExit has been set.
    EXPECT_EQ(game->InstantExit, 1);
}

TEST_F(ScreenChangeTest, IgnoreEscapeKeyLeavesEscapeToTheScreen) {
    game->IgnoreEscapeKey = 1;
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_FALSE(game->Fading());
    // The escape press stays in the input for the screen to read.
    EXPECT_EQ(game->Input.KeyHit(KEY_ESCAPE), 1);
}

TEST_F(ScreenChangeTest, EscapeDuringAFadeOutFinishesIt) {
    LeaveFor(*game->Navigator, &second);
    Update();
    PressKey(KEY_ESCAPE);
    Update();
    // Escape during a fade-out finishes the fade, so the change happens in that update.
    EXPECT_EQ(game->CurrentTScreen, &second);
}

TEST_F(ScreenChangeTest, ClosingTheWindowFadesOutToTheEnd) {
    TEvent close;
    close.id = EVENT_APPTERMINATE;
    EmitEvent(close);
    Update();
    EXPECT_TRUE(game->Fading());
    EXPECT_EQ(game->Navigator->Destination(), game->ExitScreen.get());
    // InstantExit stays 0 because the close runs through an ordinary fade.
    EXPECT_EQ(game->InstantExit, 0);
}

TEST_F(ScreenChangeTest, ClosingTheWindowInTheBackgroundEndsAtOnce) {
    // The logic is frozen in the background, so a fade could never finish.
    TEvent suspend;
    suspend.id = EVENT_APPSUSPEND;
    EmitEvent(suspend);
    Update();
    // While suspended, the close is handled in the next update, which returns -1 with no fade.
    ASSERT_EQ(game->Pause.Suspended, 1);
    TEvent close;
    close.id = EVENT_APPTERMINATE;
    EmitEvent(close);
    EXPECT_EQ(Update(), -1);
}

TEST_F(ScreenChangeTest, AFinishedFadeWithoutDestinationIsFatal) {
    // FadeToDestination is called without SetDestination, so no destination was ever named.
    game->Navigator->FadeToDestination(500.0f, false);  // no screen was ever named
    game->GameFade->Finish();
    Update();
    EXPECT_EQ(lastError, "Screen 'first' does not have a destination screen set!");
    EXPECT_EQ(lastErrorFatal, 1);
}

TEST_F(ScreenChangeTest, KeyCodesOutsideTheTableAreIgnored) {
    // P is used here as an ordinary key, so the pause key handling must not take it.
    game->IgnorePauseKey = 1;  // P is read here, not by the pause key
    PressKey(300);
    PressKey(-4);
    Update();
    // Codes 300 and -4 are dropped without any hit being recorded, so FirstKeyHit reports -1.
    EXPECT_EQ(game->Input.FirstKeyHit(), -1);
    PressKey(KEY_P);
    PressKey(KEY_P);
    Update();
    // Two presses in one update are counted, but KeyHit reports only 1 and clears the count.
    EXPECT_EQ(game->Input.KeyPresses(KEY_P), 2);
    EXPECT_EQ(game->Input.KeyHit(KEY_P), 1);  // the first read clears the count
    EXPECT_EQ(game->Input.KeyHit(KEY_P), 0);
}
