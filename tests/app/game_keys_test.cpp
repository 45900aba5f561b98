/*
 * Tests how one game update handles input and window events: the key and mouse repeat helpers,
 * pausing and going to the background with their effect on the music, Escape and window close, the
 * framework keys, Alt+Enter, and the error box. Before each test the fixture starts a short music
 * track, so MusicHeard can show whether the music channel is playing. It also prepares a screen
 * that counts the Escape presses it receives. Each test queues events or key presses, calls Update
 * for one pass of the game, then checks pause state, settings, the saved settings file or the
 * fade. The last test forks so that a fatal error's exit status can be read without ending the
 * test run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "TempFolderFixture.h"
#include "app/ErrorBox.h"
#include "ui/KeyRepeat.h"
#include "media/Audio.h"

// A screen that counts the Escape presses it gets to see.
class EscapeReadingScreen : public RecordingScreen {
public:
    explicit EscapeReadingScreen(TScreenContext& context) : RecordingScreen(context, "reader") {}
    int escapes = 0;
    // Adds whatever KeyHit reports for Escape when this hook runs, so a pass where the game keeps
    // Escape for itself leaves the count unchanged.
    void SpecificKeys() override { escapes += Context().Input.KeyHit(KEY_ESCAPE); }
};

class GameKeys : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        // The settings file is named under Shared(), and the tests read it back from there through
        // SettingsStore.File().Path().
        game->SettingsStore.File().FileName = Shared() + "game";
        game->Audio.OpenChannels();
        // A tone file in the test folder is loaded and played as music, so the pause and
        // background tests can see the music channel stop and start again.
        WriteTone((root / "theme.wav").string(), 2000);
        game->Paths.SetMusicPath(root.string());
        game->Audio.MusicLoad("theme.wav", 1);
        game->Audio.MusicPlay(0, 0, 0);
        reader.PreStart();
    }
    // Builds an event with only id and data set and queues it for the next Update; data defaults
    // to 0 for events that carry none.
    void Emit(int id, int data = 0) {
        TEvent event;
        event.id = id;
        event.data = data;
        EmitEvent(event);
    }
    void Release(int code) { Emit(EVENT_KEYUP, code); }
    // Reads the channel rather than Settings.Music because a pause turns the setting off without
    // it being the player's choice; the two are checked separately.
    bool MusicHeard() const { return game->Audio.MusicChannel()->Playing(); }
    EscapeReadingScreen reader{*context};
};

TEST_F(GameKeys, KeyRepeatFiresOnThePressAfterTheInitialDelayAndThenEveryDelay) {
    // With one 5 ms tick per SetDelta(1.0f), 500 ms is 100 updates and 100 ms is 20. So the first
    // fire is on update 1, the next on 1 + 100 = 101, then 121 and 141.
    auto repeat = TKeyRepeat::Create(500, 100);
    PressKey(KEY_RIGHT);
    Update();
    std::vector<int> fired;
    for (int update = 1; update <= 160; ++update) {
        // Only the fixed-rate logic advances here; no Update runs, so the key stays held for all
        // 160 passes.
        game->FixedRateLogic->SetDelta(1.0f);
        if (repeat->GetKey(KEY_RIGHT)) fired.push_back(update);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 101, 121, 141}));
    // Once the key is released, the repeat stops reporting it, and its stored state and delay
    // counter are back at zero.
    Release(KEY_RIGHT);
    Update();
    EXPECT_EQ(repeat->GetKey(KEY_RIGHT), 0);
    EXPECT_EQ(repeat->LastState, 0);
    EXPECT_EQ(repeat->DelayCounter, 0);
}

TEST_F(GameKeys, MouseRepeatFollowsAnyHeldButton) {
    // The same 5 ms ticks: 10 ms is 2 updates, so it fires on updates 1, 3 and 5.
    auto repeat = TMouseRepeat::Create(10, 10);  // 2 ticks each
    game->Input.SetButton(2, 1, 0);
    std::vector<int> fired;
    for (int update = 1; update <= 6; ++update) {
        game->FixedRateLogic->SetDelta(1.0f);
        if (repeat->GetButton()) fired.push_back(update);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 5}));
}

// Going to the background both marks the game suspended and turns the music setting off; coming
// back restores both and the channel plays again.
TEST_F(GameKeys, TheBackgroundSilencesTheMusicUntilTheGameIsBack) {
    Emit(EVENT_APPSUSPEND);
    Update();
    EXPECT_EQ(game->Pause.Suspended, 1);
    EXPECT_EQ(game->Settings.Music, 0);
    EXPECT_FALSE(MusicHeard());
    Emit(EVENT_APPRESUME);
    Update();
    EXPECT_EQ(game->Pause.Suspended, 0);
    EXPECT_EQ(game->Settings.Music, 1);
    EXPECT_TRUE(MusicHeard());
}

// A player's pause must outlast a background trip: resuming the app clears Suspended but leaves
// the game paused and silent.
TEST_F(GameKeys, APauseKeepsTheMusicOffThroughABackgroundPeriod) {
    PressKey(KEY_P);
    Update();
    ASSERT_EQ(game->Pause.Paused, 1);
    EXPECT_FALSE(MusicHeard());
    Emit(EVENT_APPSUSPEND);
    Update();
    Emit(EVENT_APPRESUME);
    Update();
    EXPECT_EQ(game->Pause.Suspended, 0);
    EXPECT_FALSE(MusicHeard());
    // A click unpauses, and the click does not reach the screen.
    Emit(EVENT_MOUSEDOWN, 1);
    Update();
    EXPECT_EQ(game->Pause.Paused, 0);
    // No button hit is left for the screen, so the click that unpaused was consumed.
    EXPECT_EQ(game->Input.ButtonsHit(), 0);
    EXPECT_TRUE(MusicHeard());
    EXPECT_EQ(game->Settings.Music, 1);
}

// With PauseOnLossOfFocus set, the background pauses the game, and returning to the foreground
// does not restart the music until the game is unpaused.
TEST_F(GameKeys, PauseOnLossOfFocusPausesAndTheMusicWaitsForTheUnpause) {
    game->Pause.PauseOnLossOfFocus = 1;
    Emit(EVENT_APPSUSPEND);
    Update();
    EXPECT_EQ(game->Pause.Paused, 1);
    Emit(EVENT_APPRESUME);
    Update();
    EXPECT_FALSE(MusicHeard());
    PressKey(KEY_ESCAPE);  // Escape unpauses too, without starting a fade
    Update();
    EXPECT_EQ(game->Pause.Paused, 0);
    EXPECT_FALSE(game->Fading());
    EXPECT_TRUE(MusicHeard());
}

TEST_F(GameKeys, AnyKeyResumesAPausedGameButModifiersAndCommandsDoNot) {
    struct Case {
        const char* what;
        std::vector<int> held;  // keys held down before the press
        int key;
        bool resumes;
    };
    // Shift+letter resumes, but a modifier alone does not, and neither does any combination with
    // Ctrl, Alt or the system key.
    const Case cases[] = {
        {"Space", {}, KEY_SPACE, true},        {"a letter", {}, KEY_A, true},
        {"Enter", {}, KEY_ENTER, true},        {"an arrow", {}, KEY_LEFT, true},
        {"Shift+letter", {KEY_LSHIFT}, KEY_A, true},
        {"Shift alone", {}, KEY_LSHIFT, false}, {"Ctrl alone", {}, KEY_RCONTROL, false},
        {"Alt+Enter", {KEY_LALT}, KEY_ENTER, false}, {"Ctrl+letter", {KEY_LCONTROL}, KEY_A, false},
        {"system key+Q", {KEY_LSYS}, KEY_Q, false},
    };
    for (const Case& c : cases) {
        PressKey(KEY_P);
        Update();
        ASSERT_EQ(game->Pause.Paused, 1) << c.what;
        ASSERT_FALSE(MusicHeard()) << c.what;
        // Modifiers are pressed first so they are already held when the tested key arrives in the
        // same Update.
        for (const int key : c.held) PressKey(key);
        PressKey(c.key);
        Update();
        EXPECT_EQ(game->Pause.Paused, c.resumes ? 0 : 1) << c.what;
        EXPECT_EQ(MusicHeard(), c.resumes) << c.what;
        // The key that resumed is spent: neither the screen nor the pause key sees it.
        if (c.resumes) {
            EXPECT_EQ(game->Input.KeyPresses(c.key), 0) << c.what;
        }
        EXPECT_FALSE(game->Fading()) << c.what;
        // InstantExit, the pause and the input are reset, so each case starts unpaused with no
        // keys held, whatever the previous case left behind.
        game->InstantExit = 0;
        if (game->Pause.Paused) game->Pause.Toggle();
        game->Input.Clear();
    }
}

// While IgnoreEscapeKey is set, Escape goes to the screen and starts no fade. Once it is cleared,
// the game takes Escape, starts a fade and the screen's count stays at 1.
TEST_F(GameKeys, EscapeFadesOutUnlessTheScreenWantsItForItself) {
    game->IgnoreEscapeKey = 1;
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_FALSE(game->Fading());
    EXPECT_EQ(reader.escapes, 1);

    game->IgnoreEscapeKey = 0;
    PressKey(KEY_ESCAPE);
    Update();
    EXPECT_TRUE(game->Fading());
    EXPECT_EQ(reader.escapes, 1);
    // The fade is bound to the music channel, so the music fades with the picture.
    EXPECT_EQ(game->GameFade->Channel, game->Audio.MusicChannel());
    // Escape again during the fade-out ends it: the exit screen follows at once.
    PressKey(KEY_ESCAPE);
    // A return of -1 from Update is what these tests take as the game ending.
    EXPECT_EQ(Update(), -1);
    EXPECT_EQ(game->InstantExit, 1);
}

TEST_F(GameKeys, ClosingWhilePausedOrInTheBackgroundEndsAtOnce) {
    for (const bool paused : {true, false}) {
        game->InstantExit = 0;
        // The flags are set directly rather than through events: one pass has the game paused, the
        // other has it in the background, and both must end with no fade.
        game->Pause.Paused = paused;
        game->Pause.Suspended = !paused;
        game->SuspendedEvent = !paused;
        Emit(EVENT_WINDOWCLOSE);
        EXPECT_EQ(Update(), -1);
        EXPECT_EQ(game->InstantExit, 1);
        EXPECT_FALSE(game->Fading());
    }
}

// With IgnoreFrameworkKeys set, M leaves the music on. Cleared, M turns the music off and saves
// the settings at once.
TEST_F(GameKeys, FrameworkKeysActOnlyWhenTheGameLetsThem) {
    game->IgnoreFrameworkKeys = 1;
    PressKey(KEY_M);
    Update();
    EXPECT_EQ(game->Settings.Music, 1);
    game->IgnoreFrameworkKeys = 0;
    PressKey(KEY_M);
    Update();
    EXPECT_EQ(game->Settings.Music, 0);
    // The newlines on both sides make the search match a whole line of the saved file, not part of
    // another entry.
    EXPECT_NE(Read(game->SettingsStore.File().Path()).find("\nMUSIC=0\n"), std::string::npos);
    PressKey(KEY_MINUS);
    Update();
    // One press of the minus key lowers sound and music volume together.
    EXPECT_EQ(game->Settings.SoundVolume, 90);
    EXPECT_EQ(game->Settings.MusicVolume, 90);
}

// Pausing turns Settings.Music off. A save triggered during the pause, here by Alt+Enter, must
// still write the player's own switches as on.
TEST_F(GameKeys, ASaveWhilePausedKeepsThePlayersMusicSwitch) {
    PressKey(KEY_P);
    Update();
    ASSERT_EQ(game->Settings.Music, 0);  // off for the pause only
    PressKey(KEY_RALT);
    PressKey(KEY_ENTER);
    Update();
    EXPECT_EQ(game->Settings.FullScreen, 0);
    const std::string text = Read(game->SettingsStore.File().Path());
    EXPECT_NE(text.find("\nMUSIC=1\n"), std::string::npos);
    EXPECT_NE(text.find("\nSPEECH=1\n"), std::string::npos);
}

TEST_F(GameKeys, AltEnterTogglesFullScreenAndSavesIt) {
    game->Settings.FullScreen = 0;
    PressKey(KEY_LALT);
    PressKey(KEY_ENTER);
    Update();
    EXPECT_EQ(game->Settings.FullScreen, 1);
    EXPECT_NE(Read(game->SettingsStore.File().Path()).find("\nFULL SCREEN=1\n"), std::string::npos);
    // After the toggle, Enter no longer reads as held, so the press cannot also act on the screen.
    EXPECT_EQ(game->Input.KeyDown(KEY_ENTER), 0);  // flushed
}

// All four events are queued before a single Update, so both keys are already up when it runs; the
// combination must still toggle. It must toggle only once across two updates, and Enter alone must
// not toggle.
TEST_F(GameKeys, AQuickAltEnterWhoseKeysAreUpAgainStillCounts) {
    game->Settings.FullScreen = 0;
    for (const auto& [id, key] : {std::pair{EVENT_KEYDOWN, KEY_LALT}, std::pair{EVENT_KEYDOWN, KEY_ENTER},
                                  std::pair{EVENT_KEYUP, KEY_ENTER}, std::pair{EVENT_KEYUP, KEY_LALT}}) {
        TEvent event;
        event.id = id;
        event.data = key;
        EmitEvent(event);
    }
    Update();
    EXPECT_EQ(game->Settings.FullScreen, 1);
    Update();
    EXPECT_EQ(game->Settings.FullScreen, 1) << "once";
    PressKey(KEY_ENTER);  // Enter alone
    Update();
    EXPECT_EQ(game->Settings.FullScreen, 1);
}

TEST_F(GameKeys, AnErrorInTheWindowIsShownLoggedAndItsKeysKeptFromTheGame) {
    // Errors are sent to the game's own handler, which shows the box and writes the log.
    SetErrorHandler([this](const std::string& text, int fatal) { GameErrorHandler(text, fatal, game.get(), nullptr); });
    // GraphicsOpen is raised only around the call so the error takes its windowed path; it is
    // lowered again before the checks.
    GraphicsOpen = 1;
    const int flips = game->flips;
    ErrorMessage("Something went wrong", 0);
    GraphicsOpen = 0;
    EXPECT_EQ(game->flips, flips + 1);  // one frame of the box; nothing waits headless
    EXPECT_EQ(PeekEvent(), EVENT_NONE);  // what closed the box does not reach the game
    EXPECT_NE(Read(Shared() + "ErrorLog.txt").find("Something went wrong"), std::string::npos);

    // A fatal error ends with status 1 and no good-exit marker.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child raises a fatal error with graphics open. The error must end the process with
    // status 1; if it returned, _exit(0) would report 0 and the test would fail.
    if (child == 0) {
        GraphicsOpen = 1;
        ErrorMessage("Cannot go on", 1);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(Exists(Shared() + "GoodExit.dat"));
    EXPECT_NE(Read(Shared() + "ErrorLog.txt").find("Cannot go on"), std::string::npos);
}

TEST(ErrorText, WrapsAtLineBreaksAndWords) {
    MediaInit(MediaBackend::Headless);
    Graphics(800, 600, 0, 60);
    // One pixel wider than two words, so "aaaa aaaa" fits on a line while a third word wraps. The
    // explicit newline before "b" always starts a line.
    const int space = TextWidth("aaaa aaaa") + 1;
    EXPECT_EQ(WrapErrorText("aaaa aaaa aaaa\nb", space), (std::vector<std::string>{"aaaa aaaa", "aaaa", "b"}));
    // A word wider than the limit is kept whole on its own line rather than split.
    EXPECT_EQ(WrapErrorText("averyveryverylongword", 5), (std::vector<std::string>{"averyveryverylongword"}));
    EndGraphics();
}
