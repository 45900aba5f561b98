#pragma once
#include <memory>

#include "ui/InputSnapshot.h"

class TGameSound;
class TGameChannel;

// What the menus, dialogs, list box, slider and text input need from the application:
// the pointer and keyboard of this logic update, the screen fade, the Escape and key
// blocking switches, and sound output. The application installs its own;
// without one a plain host stands in whose state tests set directly.
class TWidgetHost {
public:
    virtual ~TWidgetHost() = default;

    // This update's input: the pointer and keyboard every widget reads.
    virtual TInputSnapshot& Input() { return input; }
    virtual bool PointerActive() { return pointerActive; }

    // Pointer in logical coordinates; buttons 1 left, 2 right, 3 middle.
    int PointerX() { return Input().PointerX(); }
    int PointerY() { return Input().PointerY(); }
    int ButtonHeld(int button) { return Input().ButtonHeld(button); }
    // Presses of the button counted from the events of this update (a press released in
    // the same update still counts).
    int ButtonHits(int button) { return Input().ButtonHits(button); }
    void ClearButtonHits() { Input().ClearButtonHits(); }

    // Keyboard: a hit is read once; characters come one at a time, 0 when none is waiting.
    int KeyHit(int code) { return Input().KeyHit(code); }
    int KeyDown(int code) { return Input().KeyDown(code); }
    int NextChar() { return Input().NextChar(); }
    // Keys and typed characters are forgotten.
    void FlushKeys() { Input().FlushKeys(); }
    // Keys, characters and pointer buttons are all forgotten.
    void ClearInput() { Input().Clear(); }

    virtual bool ScreenFading() { return fading; }
    // Escape belongs to whoever sets this; the application's own Escape handling stands aside.
    virtual int GetIgnoreEscapeKey() { return ignoreEscape; }
    virtual void SetIgnoreEscapeKey(int on) { ignoreEscape = on; }
    // While typing, the application's own keys (pause, Escape, ...) are not read.
    virtual void SetBlockKeys(int on) { blockKeys = on; }

    virtual float Delta() { return delta; }
    // Plays an effect at `volume`; returns its channel (null when silent or unheard).
    virtual std::shared_ptr<TGameChannel> PlaySound(const std::shared_ptr<TGameSound>& sound, float volume);
    // The master effect volume, 0..100.
    virtual float SoundVolume() { return 100.0f; }

    // The plain host's state.
    TInputSnapshot input;
    bool pointerActive = true;
    bool fading = false;
    int ignoreEscape = 0, blockKeys = 0;
    float delta = 1.0f;
    int soundsPlayed = 0;
};

// The host every widget asks; never null.
TWidgetHost& Widgets();
// Installs `host` (nullptr puts the plain host back).
void SetWidgetHost(TWidgetHost* host);
