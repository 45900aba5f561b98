#include "app/DisplayTrial.h"

void TDisplayTrial::TakeAsShown(const std::string& display) {
    shown_ = display;
    onTrial_ = false;
}

bool TDisplayTrial::NeedsWayBack(const std::string& display, bool risky) {
    if (shown_.empty()) shown_ = display;
    return risky && display != shown_ && !onTrial_;
}

void TDisplayTrial::Start(std::uint32_t now) {
    onTrial_ = true;
    start_ = now;
}

bool TDisplayTrial::Lasted(std::uint32_t now) const {
    // Unsigned: a clock that wrapped round still measures the time since the start.
    return onTrial_ && now - start_ >= TRIAL_MS;
}
