/*
 * Turns controller events into the key codes the game already handles, and keeps the held state
 * behind them. Take records buttons, axes and the stick's direction flags, first noting which
 * directions were held so that Update reports a direction only when it goes from free to held.
 * Repeat, called each update until it returns -1, then yields timed repeats of held directions.
 * HoldsKey answers from the same state, and Release clears it so nothing stays held after a
 * disconnect. TakeStart and TakeLost read and clear their counters.
 */
#include "ui/PadState.h"

#include <algorithm>

#include "media/Events.h"
#include "media/KeyCodes.h"

namespace {
// A name from a recording or a script may be anything: it is shown on one line.
constexpr std::size_t NAME_LIMIT = 80;

// Compares through the signed difference so the millisecond clock wrapping past 2^32 still orders
// correctly: with now 5 and at 0xFFFFFFFB the difference is 10, so the time is due.
bool DueAt(std::uint32_t now, std::uint32_t at) { return static_cast<std::int32_t>(now - at) >= 0; }
}  // namespace

int TPadState::KeyOfButton(int button) {
    switch (button) {
    case PAD_A: case PAD_START: return KEY_ENTER;
    case PAD_B: case PAD_BACK: return KEY_ESCAPE;
    case PAD_X: return KEY_H;
    case PAD_Y: case PAD_LEFTSHOULDER: case PAD_RIGHTSHOULDER: return KEY_LSHIFT;
    case PAD_DPUP: return KEY_UP;
    case PAD_DPDOWN: return KEY_DOWN;
    case PAD_DPLEFT: return KEY_LEFT;
    case PAD_DPRIGHT: return KEY_RIGHT;
    default: return -1;
    }
}

int TPadState::KeyOfDirection(int direction) {
    static constexpr int KEYS[DIRECTIONS] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
    // Anything outside 0..DIRECTIONS-1, DIRECTIONS itself included, gives -1.
    return direction >= 0 && direction < DIRECTIONS ? KEYS[direction] : -1;
}

bool TPadState::DirectionHeld(int direction) const {
    static constexpr int DPAD[DIRECTIONS] = {PAD_DPUP, PAD_DPDOWN, PAD_DPLEFT, PAD_DPRIGHT};
    return direction >= 0 && direction < DIRECTIONS && (buttons_[DPAD[direction]] || stick_[direction]);
}

bool TPadState::HoldsKey(int code) const {
    // Arrow keys are answered by DirectionHeld, so an arrow counts as held through the stick as
    // well as the D-pad.
    for (int d = 0; d < DIRECTIONS; ++d)
        if (code == KeyOfDirection(d)) return DirectionHeld(d);
    // Several buttons map to Enter, Escape or Shift; any one of them held holds the key.
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
        if (buttons_[b] && KeyOfButton(b) == code) return true;
    return false;
}

int TPadState::Take(const TEvent& event) {
    // Taken before the event changes anything, so Update can tell a new press from one already
    // held.
    std::array<bool, DIRECTIONS> before{};
    for (int d = 0; d < DIRECTIONS; ++d) before[d] = DirectionHeld(d);
    switch (event.id) {
    case EVENT_PADCONNECT:
        ++changes_;
        connected_ = true;
        name_.assign(event.extra, 0, NAME_LIMIT);
        return -1;
    case EVENT_PADDISCONNECT:
        ++changes_;
        // Only a connected controller going away raises lost_, so a second disconnect event does
        // not report it twice.
        if (connected_) lost_ = true;
        connected_ = false;
        Release();
        return -1;
    case EVENT_PADDOWN:
    case EVENT_PADUP: {
        if (event.data < 0 || event.data >= PAD_BUTTON_COUNT) return -1;
        const bool down = event.id == EVENT_PADDOWN;
        buttons_[event.data] = down;
        ++changes_;
        const bool dpad = event.data >= PAD_DPUP && event.data <= PAD_DPRIGHT;
        // D-pad buttons go through Update like the stick, so the D-pad and the stick pushed the
        // same way press the arrow only once, and a release gives -1.
        if (dpad) return Update(before);
        // Other buttons press their key only on the way down.
        if (!down) return -1;
        if (event.data == PAD_START) ++startHits_;
        return KeyOfButton(event.data);
    }
    case EVENT_PADAXIS: {
        if (event.data < 0 || event.data >= PAD_AXIS_COUNT) return -1;
        const int value = std::clamp(event.x, PAD_AXIS_MIN, PAD_AXIS_MAX);
        axes_[event.data] = value;
        // Every axis other than PAD_LEFTX drives UP and DOWN.
        const int negative = event.data == PAD_LEFTX ? LEFT : UP;
        const int positive = event.data == PAD_LEFTX ? RIGHT : DOWN;
        // A held flag lets go only inside RELEASE_AT, a free one needs PRESS_AT: at -17000 the
        // negative direction is held, at -9000 it stays held, at -8000 it lets go.
        stick_[negative] = stick_[negative] ? value < -RELEASE_AT : value <= -PRESS_AT;
        stick_[positive] = stick_[positive] ? value > RELEASE_AT : value >= PRESS_AT;
        // Only flag flips count, so drift that moves no flag leaves changes_ alone.
        if (stick_[negative] != before[negative] || stick_[positive] != before[positive]) ++changes_;
        return Update(before);
    }
    default:
        return -1;
    }
}

// When one event makes several directions held, the last in UP, DOWN, LEFT, RIGHT order is
// returned; each has its repeat reset so Repeat restarts the delay.
int TPadState::Update(const std::array<bool, DIRECTIONS>& before) {
    int pressed = -1;
    for (int d = 0; d < DIRECTIONS; ++d) {
        if (!DirectionHeld(d) || before[d]) continue;
        repeatStarted_[d] = false;
        pressed = KeyOfDirection(d);
    }
    return pressed;
}

// The first call that sees a newly held direction arms it REPEAT_AFTER_MS ahead and returns
// nothing; a direction armed at 1000 repeats at 1400, 1520, 1640. One key per call, hence the
// caller's loop.
int TPadState::Repeat(std::uint32_t nowMs) {
    for (int d = 0; d < DIRECTIONS; ++d) {
        if (!DirectionHeld(d)) continue;
        if (!repeatStarted_[d]) {
            repeatStarted_[d] = true;
            nextRepeat_[d] = nowMs + REPEAT_AFTER_MS;
            continue;
        }
        if (!DueAt(nowMs, nextRepeat_[d])) continue;
        // After a stall (a pause, a slow frame) the repeats do not come in a burst.
        nextRepeat_[d] += REPEAT_EVERY_MS;
        // With now 2000 and the next repeat at 1400, it moves to 1520, still due, so it is reset
        // to 2120.
        if (DueAt(nowMs, nextRepeat_[d])) nextRepeat_[d] = nowMs + REPEAT_EVERY_MS;
        return KeyOfDirection(d);
    }
    return -1;
}

int TPadState::TakeStart() {
    const int hits = startHits_;
    startHits_ = 0;
    return hits;
}

bool TPadState::TakeLost() {
    const bool lost = lost_;
    lost_ = false;
    return lost;
}

// Leaves connected_, the name and the counters as they are.
void TPadState::Release() {
    buttons_.fill(false);
    axes_.fill(0);
    stick_.fill(false);
    repeatStarted_.fill(false);
}
