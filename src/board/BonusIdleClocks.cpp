/*
 * Keeps one looping clock per bonus type. Restart sets each loop's length in ticks from its idle
 * milliseconds, Advance adds the update's ticks and wraps, and Frame maps the clock's share of its
 * loop onto the strip's cells.
 */
#include "board/BonusIdleClocks.h"

#include <algorithm>

#include "board/BonusAnimation.h"
#include "resources/LogicClock.h"

void TBonusIdleClocks::Restart() {
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n) {
        clock_[n] = LogicClock().TicksForMs(BonusAnimation(n).IdleMs);
        // The clock starts one tick past the loop's length, so Frame clamps it to the last cell
        // until the first Advance wraps it.
        length_[n] = clock_[n] - 1;
    }
}

void TBonusIdleClocks::Advance(float delta) {
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n) {
        clock_[n] += delta;
        if (length_[n] > 0 && clock_[n] >= length_[n]) clock_[n] -= length_[n];
    }
}

int TBonusIdleClocks::Frame(int type) const {
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return 0;
    const int frames = BonusAnimation(type).IdleFrames;
    if (length_[type] <= 0 || frames <= 0) return 0;
    // For example, 23 frames with a length of 100 and a clock of 50 gives cell 11; the clamp keeps
    // the cell within 0..frames−1.
    return std::clamp(static_cast<int>(frames * clock_[type] / length_[type]), 0, frames - 1);
}
