/*
 * Checks which bonus item types DrawBonusType can return for given level odds, and the per-mille
 * chance of a bonus appearing at all. Each case draws 400 times from one fixed seed and compares
 * the set of types seen with the set expected. The cases cover the level's listed types, keys
 * added when few layers remain and a gem is locked, axes from the fourth level, and keys being
 * dropped or kept when nothing is locked.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "rules/BonusDraw.h"
#include "rules/RulesLimits.h"

namespace {

// The set keeps every type returned in 400 draws from seed 3, so an expected set must name exactly
// the types that can come out, with no extras.
std::set<int> Draws(std::vector<int> types, int layers, int locked, int level, bool anyLocked) {
    TBonusOdds odds{types, layers, locked, level, anyLocked};
    TRandom random(3);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(DrawBonusType(odds, random));
    return seen;
}

TEST(BonusDraw, TheLevelsItemsKeysNearTheEndAndAxesForPractisedPlayers) {
    struct Case {
        const char* what;
        std::vector<int> types;
        int layers, locked, level;
        bool anyLocked;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"no items listed", {}, 10, 0, 9, false, {0}},
        {"the level's own", {BONUS_ROW, BONUS_STAR}, 10, 2, 9, true, {BONUS_ROW, BONUS_STAR}},
        {"keys for the last locks", {BONUS_ROW}, 3, 1, 1, true, {BONUS_ROW, BONUS_KEY}},
        {"axes from the fourth level", {BONUS_ROW}, 3, 1, 4, true, {BONUS_ROW, BONUS_KEY, BONUS_AXE}},
        {"no axe while locks are all that is left", {BONUS_ROW}, 2, 2, 9, true, {BONUS_ROW, BONUS_KEY}},
        {"no key without a locked gem", {BONUS_ROW, BONUS_KEY}, 10, 0, 1, false, {BONUS_ROW}},
        {"a lone key stays, and the draw ends", {BONUS_KEY}, 10, 0, 1, false, {BONUS_KEY}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draws(c.types, c.layers, c.locked, c.level, c.anyLocked), c.expected) << c.what;
}

TEST(BonusDraw, TheChanceDoublesNearTheEndUnlessOnlyLocksAreLeft) {
    // With 3 layers left and 1 locked the chance doubles from 30 to 60; with all 3 of those layers
    // locked it stays at 30.
    EXPECT_EQ(BonusChancePerMille(10, 0), 30);
    EXPECT_EQ(BonusChancePerMille(3, 1), 60);
    EXPECT_EQ(BonusChancePerMille(3, 3), 30);
}

TEST(BonusDraw, OnlyKeysWithNothingLockedGiveNoItemAndASingleListedTypeIsGivenAsItIs) {
    // The key is redrawn while nothing is locked: a list of keys alone must not loop.
    EXPECT_EQ(Draws({BONUS_KEY, BONUS_KEY}, 10, 0, 1, false), std::set<int>{0});
    // With anyLocked true the same key list gives a key, since a lock exists for it to open.
    EXPECT_EQ(Draws({BONUS_KEY, BONUS_KEY}, 10, 0, 1, true), std::set<int>{BONUS_KEY});
    // Here the key is redrawn and the blast, the only other listed type, is what every draw gives.
    EXPECT_EQ(Draws({BONUS_KEY, BONUS_BLAST}, 10, 0, 1, false), std::set<int>{BONUS_BLAST});
    // A list holding one type returns it unchanged, even a key while nothing is locked.
    EXPECT_EQ(Draws({BONUS_KEY}, 10, 0, 1, false), std::set<int>{BONUS_KEY});
}

}  // namespace
