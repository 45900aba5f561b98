#pragma once
#include <cstdint>
#include <span>

#include "rules/BoardState.h"

// A piece in play: a gem in a cell or on its way in, exploding ones included.
struct TPieceRecord {
    int type = 0;
    int gx = -1, gy = -1;  // the cell it is over; -1 above the board
};

// A digest of the rule state (the score, cells, bricks, armour, gems, locks, creatures,
// bonus items, the pieces in play and the tornadoes' columns, given in screen units): two
// boards that played the same game give the same value, on every machine. Without a board
// (null) only the score counts.
std::uint64_t BoardDigest(int score, const TBoardState* board, std::span<const TPieceRecord> pieces,
                          std::span<const long> tornadoes);
