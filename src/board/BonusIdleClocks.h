#pragma once
#include <array>

#include "rules/RulesLimits.h"

// The idle loops' clocks of one board, one per bonus type: every item of a type shows the
// same frame, so a board's items of a kind idle in step. Each board keeps its own, so a
// second board (a lesson, a test) neither speeds up nor restarts the game's.
class TBonusIdleClocks {
public:
    // Every clock at its loop's last frame, as when a level begins.
    void Restart();
    // One logic update of `delta` ticks; each clock wraps at the end of its loop.
    void Advance(float delta);
    // The cell of type's idle strip showing now (0 before the first Restart).
    int Frame(int type) const;

private:
    std::array<float, LAST_BONUS_TYPE + 1> clock_{}, length_{};
};
