#include "app/DecorPace.h"

void TDecorPace::NoteInput(std::uint32_t nowMs) {
    quietSince_ = nowMs;
    resting_ = false;
}

bool TDecorPace::Draw(std::uint32_t nowMs, bool atRest, int hertz) {
    const std::uint32_t period = 1000u / static_cast<std::uint32_t>(hertz > 0 ? hertz : Hertz);
    // Differences of the wrapping clock stay right across its wrap.
    if (!atRest) {
        quietSince_ = nowMs;
        resting_ = false;
    } else if (!resting_ && nowMs - quietSince_ >= SettleMs) {
        resting_ = true;
        lastDrawn_ = nowMs - period;  // the first resting pass is drawn
    }
    if (!resting_) {
        lastDrawn_ = nowMs;
        return true;
    }
    if (nowMs - lastDrawn_ < period) return false;
    // Keeps the cadence steady when passes come late, without catching up after a stall.
    const std::uint32_t late = nowMs - lastDrawn_ - period;
    lastDrawn_ = late < period ? lastDrawn_ + period : nowMs;
    return true;
}
