// Keys and window state once per logic update: closing, focus, pause, Escape, the full-screen
// toggle, the quit keys, the framework's own keys and the debug key, then the screen's keys.
#include <cstdio>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/Input.h"

namespace {
bool Held(const TInputSnapshot& input, int a, int b, int c = -1) {
    return input.KeyDown(a) || input.KeyDown(b) || (c >= 0 && input.KeyDown(c));
}
bool AltHeld(const TInputSnapshot& input) { return Held(input, KEY_LALT, KEY_RALT, KEY_ALT); }
bool ShiftHeld(const TInputSnapshot& input) { return Held(input, KEY_LSHIFT, KEY_RSHIFT, KEY_SHIFT); }
bool ControlHeld(const TInputSnapshot& input) { return Held(input, KEY_LCONTROL, KEY_RCONTROL, KEY_CONTROL); }
bool SystemHeld(const TInputSnapshot& input) { return Held(input, KEY_LSYS, KEY_RSYS); }

bool ModifierKey(int code) {
    switch (code) {
        case KEY_SHIFT: case KEY_CONTROL: case KEY_ALT: case KEY_LSYS: case KEY_RSYS: case KEY_CAPSLOCK:
        case KEY_NUMLOCK: case KEY_SCROLL: case KEY_LSHIFT: case KEY_RSHIFT: case KEY_LCONTROL:
        case KEY_RCONTROL: case KEY_LALT: case KEY_RALT:
            return true;
        default:
            return false;
    }
}

// The paused picture asks the player to press any key. A modifier on its own is not such a
// press, and neither is a combination with Alt, Ctrl or the system key: those are commands
// (the full-screen toggle, quitting, leaving the window) that work while paused.
bool ResumeKeyHit(const TInputSnapshot& input) {
    if (AltHeld(input) || ControlHeld(input) || SystemHeld(input)) return false;
    for (int code = 1; code < KEY_COUNT; ++code)
        if (input.KeyPresses(code) != 0 && !ModifierKey(code)) return true;
    return false;
}

const char* NextSoundDriver(const std::string& driver) {
    if (driver == "FreeAudio") return "DirectSound";
    if (driver == "DirectSound") return "OpenAL Generic Software";
    return "FreeAudio";  // from "OpenAL Generic Software", "None" or anything else
}
}  // namespace

// --- Window state ---

int TGame::CheckWindow() {
    if (GameTerminated() == -1) return -1;
    // The controller the player held went away: the game waits for them as it does for a
    // window that lost the focus, and any key, click or button carries on.
    if (Input.TakePadLost()) Pause.Hold();
    if (SuspendedEvent && !Pause.Suspended) {
        Pause.EnterBackground();
        // The game stops drawing its own pointer, so the system's shows over the window.
        if (Settings.CustomMousePointer) ShowMouse();
    }
    if (!SuspendedEvent && Pause.Suspended) {
        if (Settings.CustomMousePointer) HideMouse();
        Pause.LeaveBackground();
    }
    Display.WindowSizeManage();
    if (Pause.Playing()) Audio.Update();
    return 1;
}

// --- Keys ---

int TGame::ReadKeys() {
    if (CheckWindow() == -1) {
        // While paused or in the background the logic stands still and a fade could never
        // finish: the program ends at once.
        if (FadeOnExit && Pause.Playing()) {
            InstantExit = 0;
            Navigator->GoTo(nullptr);
        } else {
            return -1;
        }
    }
    // Read at every update, so a combination typed while keys were blocked is not kept.
    const bool altEnterTapped = Input.TakeAltEnter() > 0;
    // A click while paused unpauses and does not reach the screen.
    if (Pause.Paused && Input.ButtonsHit()) {
        Input.ClearButtonHits();
        Pause.Toggle();
    }
    if (BlockKeys) return 0;

    // Unpausing clears the input, so the key reaches neither the pause key nor the screen.
    if (Pause.Paused && ResumeKeyHit(Input)) Pause.Toggle();
    if (!IgnorePauseKey && Input.KeyHit(KEY_P)) Pause.Toggle();

    if (Input.KeyHit(KEY_ESCAPE)) {
        if (Fading()) {
            if (!GameFade->Out) {
                GameFade->FadeInAborted = 1;
                GameFade->AbortKey = 0;
            }
            GameFade->Finish();
        } else if (Pause.Paused) {
            Pause.Resume();
        } else if (!IgnoreEscapeKey) {
            Audio.EscapeSoundPlay();
            int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
            if (length == 0) length = StandardFadeLength;
            Navigator->FadeToDestination(static_cast<float>(length), FadeMusic != 0);
            FadeMusic = 1;
        } else {
            Input.PutBack(KEY_ESCAPE);  // put back for the screen to read
        }
    }

    const bool altEnter = altEnterTapped || (AltHeld(Input) && Input.KeyDown(KEY_ENTER));
    if (altEnter || (SystemHeld(Input) && ShiftHeld(Input) && Input.KeyDown(KEY_F))) {
        Display.ToggleFullScreen();
        Input.FlushKeys();
    }

    auto quit = [this] { InstantExit = 1; };
    if (Input.KeyDown(KEY_Q) && SystemHeld(Input)) quit();

    if (!IgnoreFrameworkKeys) {
        int step = 0;
        if (Input.KeyHit(KEY_MINUS)) step = -10;
        else if (Input.KeyHit(KEY_EQUALS)) step = 10;
        if (step != 0) {
            Audio.SoundChangeVolume(step);
            Audio.MusicChangeVolume(step);
            Audio.SpeechChangeVolume(step);
            Input.FlushKeys();
        }
        if (Input.KeyDown(KEY_X) && ControlHeld(Input)) {
            quit();
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_F)) {
            Display.ToggleFullScreen();
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_B)) {
            MinimizeWindow();
            PresentFrame(-1);
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_M)) {
            // A pause holds the music off for itself: its switch is not the player's to flip.
            if (!Pause.Paused) Audio.ToggleMusic();
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_S)) {
            Audio.ToggleSound();
            Input.FlushKeys();
        }
        if (DebugPanel.On && Input.KeyHit(KEY_T)) {
            Speed.ToggleFast();
            Input.FlushKeys();
        }
        if (DebugPanel.On && Input.KeyHit(KEY_L)) {
            Speed.ToggleSlowMotion();
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_F12)) TakeScreenshot();  // it flushes the keys itself
        if (DebugPanel.On && Input.KeyHit(KEY_I)) {
            Display.FlipSync = Display.FlipSync == 0 ? 1 : Display.FlipSync == 1 ? -1 : 0;
            Input.FlushKeys();
        }
        if (DebugPanel.On && Input.KeyHit(KEY_N)) {
            NoTiming = !NoTiming;
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_V)) {
            Display.ToggleVSync();
            Input.FlushKeys();
        }
        // G would swap the graphics back-ends; OpenGL is the only one on this platform.
        if (Input.KeyHit(KEY_H)) {
            Audio.ChangeSoundDriver(NextSoundDriver(Settings.SoundDriver), 1);
            Input.FlushKeys();
        }
        if (Input.KeyHit(KEY_C)) DebugPanel.StorePointer();
        if (Input.KeyHit(KEY_O)) {
            std::fprintf(stderr, "%d,%d\n", Input.PointerX(), Input.PointerY());
            Audio.EscapeSoundPlay();
        }
    }

    if (!IgnoreDebugKey) {
        if (Input.KeyHit(KEY_D)) {
            DebugPanel.Toggle(ShiftHeld(Input));
            Input.FlushKeys();
        }
    }

    if (Pause.Playing() && CurrentTScreen) CurrentTScreen->SpecificKeys();
    return 1;
}
