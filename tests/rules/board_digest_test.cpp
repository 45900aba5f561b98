/*
 * Checks BoardDigest, a 64-bit value over score, board, pieces and tornadoes. One test pins exact
 * values, so digests printed in traces compare across builds and machines. Another changes one
 * part of the state at a time on a copy and expects the digest to differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BoardText.h"
#include "rules/BoardDigest.h"

namespace {

// Defaults to one piece, {1, 0, 0}, no tornadoes and score 0, so each test names only what it
// changes.
std::uint64_t Digest(const TBoardState& board, std::vector<TPieceRecord> pieces = {{1, 0, 0}},
                     std::vector<long> tornadoes = {}, int score = 0) {
    return BoardDigest(score, &board, pieces, tornadoes);
}

// Pinned: a trace's "board" line must mean the same on every machine and in every build.
TEST(BoardDigest, PinnedSoTracesCompareAcrossBuilds) {
    // Even with no board and empty lists the digest is a fixed value.
    EXPECT_EQ(BoardDigest(0, nullptr, {}, {}), 0xA8C7F832281A39C5ULL);
    EXPECT_EQ(Digest(BoardFromText({"12", "3#"})), 0x3700D7A2C8139E24ULL);
}

TEST(BoardDigest, EveryPartOfTheRuleStateCounts) {
    const TBoardState base = BoardFromText({"123", "2.1", "31#"});
    const std::uint64_t reference = Digest(base);
    EXPECT_EQ(Digest(base), reference);
    using Change = std::function<void(TBoardState&)>;
    // Each change alters one field of a copy of base; narrowing the width to 2 drops a column from
    // the hashed area.
    const std::pair<const char*, Change> changes[] = {
        {"a brick", [](TBoardState& b) { b.cells[0][0].gold = 1; }},
        {"armour", [](TBoardState& b) { b.cells[0][0].armour = 1; }},
        {"a colour", [](TBoardState& b) { b.cells[1][0].gem.type = 4; }},
        {"a lock", [](TBoardState& b) { b.cells[1][0].gem.locked = 1; }},
        {"a creature", [](TBoardState& b) { b.cells[1][0].gem.creature = 1; }},
        {"a gem in the gap", [](TBoardState& b) { b.cells[1][1].gem.type = 2; }},
        {"a hole filled", [](TBoardState& b) { b.cells[2][2].active = 1; }},
        {"the size", [](TBoardState& b) { b.width = 2; }},
    };
    for (const auto& [what, change] : changes) {
        TBoardState changed = base;
        change(changed);
        EXPECT_NE(Digest(changed), reference) << what;
    }
    EXPECT_NE(Digest(base, {{1, 0, 1}}), reference) << "a piece further down";
    EXPECT_NE(Digest(base, {{1, 0, 0}, {2, 1, -1}}), reference) << "a piece on its way in";
    EXPECT_NE(Digest(base, {{1, 0, 0}}, {300}), reference) << "a tornado";
    EXPECT_NE(Digest(base, {{1, 0, 0}}, {}, 10), reference) << "the score";
}

}  // namespace
