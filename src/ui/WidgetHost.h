#pragma once
#include <array>
#include <memory>
#include <string>

class TGameSound;
class TGameChannel;

// What the menus, dialogs, list box, slider and text input need from the application:
// the pointer and keyboard of this logic update, the screen fade, the Escape and key
// blocking switches, and sound output. The application installs its own;
// without one a plain host stands in whose state tests set directly.
class TWidgetHost {
public:
    virtual ~TWidgetHost() = default;

    // Pointer in logical coordinates; buttons 1 left, 2 right, 3 middle.
    virtual int PointerX() { return pointerX; }
    virtual int PointerY() { return pointerY; }
    virtual bool PointerActive() { return pointerActive; }
    virtual int ButtonHeld(int button) { return Valid(button) ? held[button] : 0; }
    // Presses of the button counted from the events of this update (a press released in
    // the same update still counts).
    virtual int ButtonHits(int button) { return Valid(button) ? hits[button] : 0; }
    virtual void ClearButtonHits() { hits.fill(0); }

    // Keyboard: a hit is read once; characters come one at a time, 0 when none is waiting.
    virtual int KeyHit(int code);
    virtual int KeyDown(int code) { return ValidKey(code) ? keysDown[code] : 0; }
    virtual int NextChar();
    // Keys and typed characters are forgotten.
    virtual void FlushKeys();
    // Keys, characters and pointer buttons are all forgotten.
    virtual void ClearInput();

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
    int pointerX = 0, pointerY = 0;
    bool pointerActive = true;
    std::array<int, 4> held{}, hits{};
    std::array<int, 256> keyHits{}, keysDown{};
    std::u32string chars;
    bool fading = false;
    int ignoreEscape = 0, blockKeys = 0;
    float delta = 1.0f;
    int soundsPlayed = 0;

private:
    static bool Valid(int button) { return button >= 1 && button <= 3; }
    static bool ValidKey(int code) { return code >= 0 && code < 256; }
};

// The host every widget asks; never null.
TWidgetHost& Widgets();
// Installs `host` (nullptr puts the plain host back).
void SetWidgetHost(TWidgetHost* host);
