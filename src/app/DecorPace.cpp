#include "app/DecorPace.h"

void TDecorPace::NoteInput(std::uint32_t nowMs) {
    quietSince_ = nowMs;
    resting_ = false;
}

bool TDecorPace::Draw(std::uint32_t nowMs, bool atRest) {
    // Differences of the wrapping clock stay right across its wrap.
    if (!atRest) {
        quietSince_ = nowMs;
        resting_ = false;
    } else if (!resting_ && nowMs - quietSince_ >= SettleMs) {
        resting_ = true;
        lastDrawn_ = nowMs - PeriodMs;  // the first resting pass is drawn
    }
    if (!resting_) {
        lastDrawn_ = nowMs;
        return true;
    }
    if (nowMs - lastDrawn_ < PeriodMs) return false;
    // Keeps the cadence steady when passes come late, without catching up after a stall.
    const std::uint32_t late = nowMs - lastDrawn_ - PeriodMs;
    lastDrawn_ = late < PeriodMs ? lastDrawn_ + PeriodMs : nowMs;
    return true;
}
