/*
 * Turns a held key or mouse button into single fires: the first held update fires, then one more
 * after an initial delay, then one every repeat delay until release. Both lengths go through
 * Game->CalcAnimLength and count down by Delta each update, and Create is the only setup a repeat
 * needs.
 */
#include "app/KeyRepeat.h"

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "app/MousePointer.h"

namespace {
// One update of a repeat clock; both repeat classes share it.
template <typename Repeat>
int Step(Repeat& repeat, bool held) {
    // Any update without the hold resets the clock, so the next hold fires at once.
    if (!held) {
        repeat.ClearDelays();
        repeat.LastState = 0;
        return 0;
    }
    auto reloadDelay = [&] {
        repeat.DelayCounter = static_cast<int>(Game->CalcAnimLength(repeat.DelayLength));
    };
    int result = 0;
    // LastState 0 marks the first held update.
    if (repeat.LastState == 0) {
        repeat.InitialDelayCounter = Game->CalcAnimLength(repeat.InitialDelayLength);
        result = 1;
    } else if (repeat.InitialDelayCounter > 0) {
        repeat.InitialDelayCounter -= Delta;
        if (repeat.InitialDelayCounter <= 0) {
            repeat.InitialDelayCounter = 0;
            reloadDelay();
            result = 1;
        }
    } else if (repeat.DelayCounter >= 1) {
        // Whole ticks only: a partial update counts as a whole one.
        repeat.DelayCounter = static_cast<int>(repeat.DelayCounter - Delta);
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

int TKeyRepeat::GetKey(int keyCode) { return Step(*this, FrameworkKeyDown(keyCode) != 0); }

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelayMs, int delayMs) {
    return Make<TMouseRepeat>(initialDelayMs, delayMs);
}

void TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
}

int TMouseRepeat::GetButton() {
    // A press released within the same update is a click: it fires once, as a new press.
    TMousePointer& mouse = *Game->Mouse;
    if (mouse.GetMb() == 0 && mouse.mh > 0) {
        // Clearing here means a hold that starts on the next update fires as a fresh press.
        ClearDelays();
        LastState = 0;
        return 1;
    }
    return Step(*this, mouse.GetMb() != 0);
}
