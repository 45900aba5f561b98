#include "rules/BonusDraw.h"

#include <algorithm>
#include <array>

#include "rules/RulesLimits.h"

int BonusChancePerMille(int layersLeft, int lockedLeft) {
    return layersLeft <= 3 && lockedLeft < layersLeft ? 60 : 30;
}

int DrawBonusType(const TBonusOdds& odds, TRandom& random) {
    std::array<int, MAX_BONUS_TYPES + 4> candidates{};
    int count = 0;
    for (const int type : odds.levelTypes)
        if (count < MAX_BONUS_TYPES) candidates[count++] = type;
    if (odds.layersLeft <= 3 && (odds.lockedLeft == 1 || odds.lockedLeft == 2)) {
        candidates[count++] = BONUS_KEY;
        candidates[count++] = BONUS_KEY;
    }
    if (odds.layersLeft <= 3 && odds.lockedLeft < odds.layersLeft && odds.playerLevel > 3) {
        candidates[count++] = BONUS_AXE;
        candidates[count++] = BONUS_AXE;
    }
    // Redrawing until the draw is not a key would never end when every candidate is one;
    // leaving the keys out gives the other types the same odds and ends at once.
    if (odds.levelTypes.size() > 1 && !odds.anyGemLocked)
        count = static_cast<int>(std::remove(candidates.begin(), candidates.begin() + count, BONUS_KEY) -
                                 candidates.begin());
    if (count == 0) return 0;
    return candidates[random.Rand(0, count - 1)];
}
