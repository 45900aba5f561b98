#pragma once
#include <array>
#include <cstdint>

#include "media/KeyCodes.h"
#include "ui/PadState.h"

struct TEvent;

// What a key (or a controller button mapped onto one) asks of the menus: move the focus,
// press the focused control, or back out.
enum class TUiAction { Up, Down, Left, Right, Next, Previous, Press, Back };

// The player's input as one logic update sees it: brought up to date at the start of the
// update from the events that came since the last one (the window's, a script's or a
// replay's alike), then handed to the screen, its widgets and the board. Clicks and the wheel
// belong to the update they came in. A key press waits until someone reads it, and typed
// characters queue (a text field takes one per update), so a burst typed within one frame is
// not lost. A press is read once: whoever reads it takes it, so two readers never both act
// on one key. Plain data: copying it or making one in a test needs no application.
class TInputSnapshot {
public:
    static constexpr int CHAR_CAPACITY = 256;
    static constexpr int BUTTONS = 4;  // 1 left, 2 right, 3 middle

    // Forgets the last update's clicks and wheel steps; what is held stays held.
    void BeginUpdate();
    // Takes in one event. Pointer events carry their position already in logical units.
    void Take(const TEvent& event);
    void MovePointer(int x, int y);

    // Keyboard. Codes outside the key table read as nothing and are never stored.
    int KeyHit(int code);                // 1 when pressed this update; the read takes it
    int KeyPresses(int code) const;      // presses this update, left in place
    int KeyDown(int code) const;         // held on the keyboard or through the controller
    void PressKey(int code);             // a press as if an event brought it
    void PutBack(int code);              // a press read and handed back for a later reader
    // The lowest key pressed exactly once this update, left in place; -1 when none.
    int FirstKeyHit() const;
    bool AnyKeyHit() const;
    int NextChar();                      // the next typed character, 0 when none is left
    void TypeChar(int ch);
    // 1 when a key of `action` was pressed this update; the read takes it. Press is Enter or
    // Space, Back is Escape, Next is Tab and Previous Shift+Tab.
    int ActionHit(TUiAction action);
    // Whether the focus ring shows: a focus key brings it up, a pointer that moves hides it
    // (so a player who reaches for the mouse is not shown a second place).
    bool FocusShown() const { return focusShown_; }
    void ShowFocus(bool shown) { focusShown_ = shown; }
    // Alt+Enter presses counted as the events came, read (and taken) once.
    int TakeAltEnter();

    // Pointer, in logical screen coordinates.
    int PointerX() const { return pointerX_; }
    int PointerY() const { return pointerY_; }
    int Wheel() const { return wheel_; }  // wheel steps this update
    int ButtonHeld(int button) const { return ValidButton(button) ? held_[button] : 0; }
    int ButtonHits(int button) const { return ValidButton(button) ? hits_[button] : 0; }
    int ButtonsHeld() const { return held_[1] + held_[2] + held_[3]; }
    int ButtonsHit() const { return hits_[1] + hits_[2] + hits_[3]; }
    void SetButton(int button, int held, int hits);

    // The game controller. Its buttons press keys (see TPadState), so readers of the keys
    // need nothing more; the options screen names it, and the board reads Start.
    const TPadState& Pad() const { return pad_; }
    // Presses again the directions held long enough, at the update's clock.
    void RepeatHeldPad(std::uint32_t nowMs);
    // Start pressed in this update (its Enter press is there too).
    int PadStartHits() const { return padStartHits_; }
    // The controller in use went away since the last call.
    bool TakePadLost() { return pad_.TakeLost(); }

    // Keys and typed characters are forgotten (held keys too: their release may never come).
    void FlushKeys();
    void ClearButtonHits() { hits_.fill(0); }
    void ClearButtons();
    // Everything but the pointer's position.
    void Clear();

private:
    static bool ValidKey(int code) { return code >= 0 && code < KEY_COUNT; }
    static bool ValidButton(int button) { return button >= 1 && button < BUTTONS; }
    bool AltHeld() const;

    std::array<std::uint8_t, KEY_COUNT> keyHits_{};
    std::array<std::uint8_t, KEY_COUNT> keysDown_{};
    std::array<int, CHAR_CAPACITY> chars_{};
    unsigned charRead_ = 0, charWrite_ = 0;
    int altEnterHits_ = 0;
    bool focusShown_ = false;
    int pointerX_ = 0, pointerY_ = 0;
    int wheel_ = 0;
    std::array<int, BUTTONS> held_{}, hits_{};
    TPadState pad_;
    int padStartHits_ = 0;
};
