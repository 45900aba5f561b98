/*
 * Folds the score, the board's size, every cell column by column, the pieces in play and the
 * tornado columns into one 64-bit FNV-1a value. Each value goes in as eight bytes, lowest first,
 * so the digest depends neither on byte order nor on the width of int and long.
 */
#include "rules/BoardDigest.h"

namespace {
// FNV-1a over 64 bits: a stable digest of small integers, the same on every machine.
class Fnv {
public:
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // The shift is arithmetic, so -1 goes in as eight 0xFF bytes.
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFF;
            hash_ *= 1099511628211ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};
}  // namespace

std::uint64_t BoardDigest(int score, const TBoardState* board, std::span<const TPieceRecord> pieces,
                          std::span<const long> tornadoes) {
    Fnv fnv;
    fnv.Add(score);
    if (!board) return fnv.Value();
    fnv.Add(board->width);
    fnv.Add(board->height);
    for (int x = 0; x < board->width; ++x)
        for (int y = 0; y < board->height; ++y) {
            const TCellRecord* c = board->At(x, y);
            if (!c) {
                // A marker for a missing record keeps the later cells from shifting into its
                // place.
                fnv.Add(-1);
                continue;
            }
            fnv.Add(c->active);
            fnv.Add(c->gold);
            fnv.Add(c->armour);
            fnv.Add(c->gem.type);
            // Lock and creature flags count only under a real gem, so leftover flags on an empty
            // cell leave the digest unchanged.
            fnv.Add(c->gem.type != 0 ? c->gem.locked : 0);
            fnv.Add(c->gem.type != 0 ? c->gem.creature : 0);
        }
    // Gems on their way in, not yet in a cell, count too.
    fnv.Add(static_cast<std::int64_t>(pieces.size()));
    for (const TPieceRecord& piece : pieces) {
        fnv.Add(piece.type);
        fnv.Add(piece.gx);
        fnv.Add(piece.gy);
    }
    fnv.Add(static_cast<std::int64_t>(tornadoes.size()));
    for (const long x : tornadoes) fnv.Add(x);
    return fnv.Value();
}
