/*
 * Turns a held key or mouse button into one-update pulses. It fires on the first held update,
 * again when the initial delay runs out, and then each time the repeat delay runs out. TKeyRepeat
 * and TMouseRepeat keep the same counters and both pass themselves to the shared Step template.
 * Each must be called once per logic update for its counters to follow time. Releasing the input
 * clears the counters and LastState, so the next hold starts fresh.
 */
#include "ui/KeyRepeat.h"

#include "ui/WidgetHost.h"
#include "resources/LogicClock.h"

namespace {
// One update of a repeat clock; both repeat classes share it.
template <typename Repeat>
int Step(Repeat& repeat, bool held) {
    TWidgetHost& host = Widgets();
    if (!held) {
        repeat.ClearDelays();
        repeat.LastState = 0;
        return 0;
    }
    auto reloadDelay = [&] {
        repeat.DelayCounter = static_cast<int>(LogicClock().TicksForMs(static_cast<float>(repeat.DelayLength)));
    };
    int result = 0;
    // LastState 0 means a fresh press: it fires at once and loads the initial delay, converted
    // from ms to ticks.
    if (repeat.LastState == 0) {
        repeat.InitialDelayCounter = LogicClock().TicksForMs(static_cast<float>(repeat.InitialDelayLength));
        result = 1;
    } else if (repeat.InitialDelayCounter > 0) {
        // The float counter lets fractional tick deltas count down exactly; when it runs out it is
        // clamped to 0 and the repeat delay is loaded.
        repeat.InitialDelayCounter -= host.Delta();
        if (repeat.InitialDelayCounter <= 0) {
            repeat.InitialDelayCounter = 0;
            reloadDelay();
            result = 1;
        }
    } else if (repeat.DelayCounter >= 1) {
        // Whole ticks only: a partial update counts as a whole one.
        repeat.DelayCounter = static_cast<int>(repeat.DelayCounter - host.Delta());
        // Example: DelayCounter 3 with a delta of 0.5 truncates to 2, then 1, then 0, so it fires
        // on the third update.
        if (repeat.DelayCounter <= 0) {
            reloadDelay();
            result = 1;
        }
    }
    repeat.LastState = 1;
    return result;
}

template <typename Repeat>
std::shared_ptr<Repeat> Make(int initialDelayMs, int delayMs) {
    auto repeat = std::make_shared<Repeat>();
    repeat->InitialDelayLength = initialDelayMs;
    repeat->DelayLength = delayMs;
    return repeat;
}
}  // namespace

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelayMs, int delayMs) {
    return Make<TKeyRepeat>(initialDelayMs, delayMs);
}

void TKeyRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
}

int TKeyRepeat::GetKey(int keyCode) { return Step(*this, Widgets().KeyDown(keyCode) != 0); }

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelayMs, int delayMs) {
    return Make<TMouseRepeat>(initialDelayMs, delayMs);
}

void TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
}

int TMouseRepeat::GetButton() {
    // A press released within the same update is a click: it fires once, as a new press.
    TWidgetHost& host = Widgets();
    // Summing buttons 1 to 3 treats any of them as the one repeating button.
    const int held = host.ButtonHeld(1) + host.ButtonHeld(2) + host.ButtonHeld(3);
    const int hits = host.ButtonHits(1) + host.ButtonHits(2) + host.ButtonHits(3);
    if (held == 0 && hits > 0) {
        ClearDelays();
        LastState = 0;
        return 1;
    }
    return Step(*this, held != 0);
}
