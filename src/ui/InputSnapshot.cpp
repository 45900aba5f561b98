/*
 * Keeps one logic update's view of keyboard, mouse, wheel and controller: BeginUpdate drops the
 * last update's clicks and wheel, then Take folds in each event. Key presses sit in per-key
 * counters, apart from held state, until KeyHit or ActionHit takes them. Typed characters wait in
 * a ring buffer for NextChar, and controller events that map to a key count as its press through
 * PutBack.
 */
#include "ui/InputSnapshot.h"

#include "media/Events.h"
#include "media/SaturatingAdd.h"

void TInputSnapshot::BeginUpdate() {
    // Key hits are not cleared here, so a press waits for its reader across updates.
    hits_.fill(0);
    wheel_ = 0;
    padStartHits_ = 0;
}

bool TInputSnapshot::AltHeld() const { return keysDown_[KEY_LALT] || keysDown_[KEY_RALT] || keysDown_[KEY_ALT]; }

void TInputSnapshot::Take(const TEvent& event) {
    switch (event.id) {
    case EVENT_KEYDOWN:
        // Counted before PressKey, so the Enter press is recorded too.
        if (event.data == KEY_ENTER && AltHeld()) ++altEnterHits_;
        PressKey(event.data);
        break;
    case EVENT_KEYUP:
        // Only the held flag drops; a press and release within one update still reads as a hit.
        if (ValidKey(event.data)) keysDown_[event.data] = 0;
        break;
    case EVENT_KEYCHAR:
        TypeChar(event.data);
        break;
    case EVENT_MOUSEMOVE:
        MovePointer(event.x, event.y);
        break;
    case EVENT_MOUSEDOWN:
        // A new press stands alone: the buttons' earlier clicks of this update are dropped.
        if (ValidButton(event.data)) {
            hits_.fill(0);
            held_[event.data] = 1;
            hits_[event.data] = 1;
        }
        break;
    case EVENT_MOUSEUP:
        if (ValidButton(event.data)) held_[event.data] = 0;
        break;
    case EVENT_MOUSEWHEEL:
        wheel_ = SaturatingAdd(wheel_, event.data);
        break;
    case EVENT_PADDOWN:
    case EVENT_PADUP:
    case EVENT_PADAXIS:
    case EVENT_PADCONNECT:
    case EVENT_PADDISCONNECT:
        if (const int key = pad_.Take(event); key >= 0) PutBack(key);
        padStartHits_ += pad_.TakeStart();
        break;
    default:
        break;
    }
}

void TInputSnapshot::MovePointer(int x, int y) {
    // Any movement hides the focus ring; an event at the same position leaves it.
    if (x != pointerX_ || y != pointerY_) focusShown_ = false;
    pointerX_ = x;
    pointerY_ = y;
}

int TInputSnapshot::KeyHit(int code) {
    // All presses of the key go at once: three taps in one update read as 1, then 0.
    if (!ValidKey(code) || keyHits_[code] == 0) return 0;
    keyHits_[code] = 0;
    return 1;
}

int TInputSnapshot::ActionHit(TUiAction action) {
    const bool shift = keysDown_[KEY_LSHIFT] || keysDown_[KEY_RSHIFT] || keysDown_[KEY_SHIFT];
    switch (action) {
    case TUiAction::Up: return KeyHit(KEY_UP);
    case TUiAction::Down: return KeyHit(KEY_DOWN);
    case TUiAction::Left: return KeyHit(KEY_LEFT);
    case TUiAction::Right: return KeyHit(KEY_RIGHT);
    case TUiAction::Next: return !shift ? KeyHit(KEY_TAB) : 0;
    case TUiAction::Previous: return shift ? KeyHit(KEY_TAB) : 0;
    // Short-circuit: with both Enter and Space pressed only Enter is taken, leaving Space for the
    // next read.
    case TUiAction::Press: return KeyHit(KEY_ENTER) || KeyHit(KEY_SPACE);
    case TUiAction::Back: return KeyHit(KEY_ESCAPE);
    }
    return 0;
}

int TInputSnapshot::KeyPresses(int code) const { return ValidKey(code) ? keyHits_[code] : 0; }
int TInputSnapshot::KeyDown(int code) const {
    return ValidKey(code) && (keysDown_[code] || pad_.HoldsKey(code)) ? 1 : 0;
}

void TInputSnapshot::RepeatHeldPad(std::uint32_t nowMs) {
    // Puts back one press per due repeat until the pad reports none.
    for (int key; (key = pad_.Repeat(nowMs)) >= 0;) PutBack(key);
}

void TInputSnapshot::PressKey(int code) {
    if (!ValidKey(code)) return;
    keysDown_[code] = 1;
    // The count stops at 255, the most a byte holds.
    if (keyHits_[code] < 255) ++keyHits_[code];
}

void TInputSnapshot::PutBack(int code) {
    if (ValidKey(code) && keyHits_[code] < 255) ++keyHits_[code];
}

int TInputSnapshot::FirstKeyHit() const {
    for (int code = 0; code < KEY_COUNT; ++code)
        if (keyHits_[code] == 1) return code;
    return -1;
}

bool TInputSnapshot::AnyKeyHit() const {
    for (int code = 0; code < KEY_COUNT; ++code)
        if (keyHits_[code] != 0) return true;
    return false;
}

int TInputSnapshot::NextChar() {
    if (charRead_ == charWrite_) return 0;
    // The indices only grow; the modulo maps them into the buffer, and unsigned wraparound keeps
    // their difference right.
    return chars_[charRead_++ % CHAR_CAPACITY];
}

void TInputSnapshot::TypeChar(int ch) {
    // Typing faster than the queue empties loses the surplus, as a full keyboard buffer does.
    if (charWrite_ - charRead_ < CHAR_CAPACITY) chars_[charWrite_++ % CHAR_CAPACITY] = ch;
}

int TInputSnapshot::TakeAltEnter() {
    const int hits = altEnterHits_;
    altEnterHits_ = 0;
    return hits;
}

void TInputSnapshot::SetButton(int button, int held, int hits) {
    if (!ValidButton(button)) return;
    held_[button] = held;
    hits_[button] = hits;
}

void TInputSnapshot::FlushKeys() {
    keyHits_.fill(0);
    keysDown_.fill(0);
    pad_.Release();
    padStartHits_ = 0;
    charRead_ = charWrite_ = 0;
}

void TInputSnapshot::ClearButtons() {
    held_.fill(0);
    hits_.fill(0);
}

void TInputSnapshot::Clear() {
    FlushKeys();
    // The pointer position, the focus ring and the Alt+Enter count are left as they are.
    ClearButtons();
    wheel_ = 0;
}
