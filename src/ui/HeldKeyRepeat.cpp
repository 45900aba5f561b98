#include "ui/HeldKeyRepeat.h"

#include "ui/WidgetHost.h"
#include "resources/LogicClock.h"

bool THeldKeyRepeat::Fires(int keyCode) {
    TWidgetHost& host = Widgets();
    // A press is counted from the events, so a tap that went up within the update acts too.
    const bool pressed = host.KeyHit(keyCode) != 0;
    const bool down = host.KeyDown(keyCode) != 0;
    if (pressed) {
        held_ = down;
        ticksLeft_ = LogicClock().TicksForMs(static_cast<float>(initialDelayMs_));
        return true;
    }
    if (!down) {
        held_ = false;
        return false;
    }
    if (!held_) {  // held without a counted press: it went down while the hits were cleared
        held_ = true;
        ticksLeft_ = LogicClock().TicksForMs(static_cast<float>(initialDelayMs_));
        return false;
    }
    ticksLeft_ -= host.Delta();
    if (ticksLeft_ > 0.0f) return false;
    ticksLeft_ += LogicClock().TicksForMs(static_cast<float>(delayMs_));
    return true;
}
