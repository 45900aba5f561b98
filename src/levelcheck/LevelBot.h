#pragma once
#include <vector>

#include "rules/BoardState.h"

// A simple player for the level checker. It sees what a player sees on the screen (gem
// colours, bricks and armour, locks, creatures, bonus items, the board's layout) and never
// the gems about to drop in or the random generator.
//
// Policy, in order:
//  1. List the moves with the board's own move test (the hint search order: rows from the
//     top, each cell against the cell below, to the right and, while a diagonal move is
//     available, the two lower diagonals), plus every bonus item on the board.
//  2. Rate a swap by the run it makes at once: 100 per brick layer it breaks, 60 per lock
//     it frees, 5 per creature it frees, 1 per gem it clears.
//  3. Rate a bonus by what it would do where it lies (RateBonus): the blast, row, tornado
//     and star clear gems and free locks but leave bricks; the paint pot and the axe take
//     brick layers; the key frees a lock. Should a used bonus stay on the board (it did
//     nothing), bonuses are no longer offered for that game, so a game cannot loop.
//  4. Play the best rated move. Between equal ratings, and for every move that breaks no
//     brick and frees no lock, the move nearest to a brick or lock left wins (it stirs
//     the gems where the work is); then the first in search order. A bonus is used when
//     it achieves something and is worth at least as much as the best swap, and also
//     when no swap breaks a brick or frees a lock (then the item nearest the work left,
//     even one that achieves nothing, to stir the board; a star or key with no lock to
//     aim at goes to a gem over a brick, else to any gem).
struct BotMove {
    int x = -1, y = -1;    // the gem clicked first (a swap's source, or the bonus item)
    int x2 = -1, y2 = -1;  // the second click: the swap's target or the bonus's target; -1 none
    int bonus = 0;         // bonus type 8..14 when the move uses a bonus item, else 0
    int bricks = 0, locks = 0, creatures = 0, cleared = 0;
    int worth = 0;
    int distance = 0;  // from the nearest gem it clears to the nearest brick or lock left
};

class LevelBot {
public:
    explicit LevelBot(const TBoardState& board) : Board(board) {}
    TBoardState Board;  // the board it plays, as the rules see it; renewed before each choice
    // Every possible move on the resting board, in search order, each rated.
    std::vector<BotMove> ListMoves() const;
    // The move the policy picks, or false when there is none.
    bool Choose(BotMove& move) const;
    // Rates a swap of [x, y] with [x2, y2] by the run it makes; false when it makes none.
    bool RateSwap(BotMove& move) const;
    // Hook for the bonus items: how much the bonus at [x, y] would achieve and, for the
    // items that need one, the target cell it would be used on (x2, y2). False when the
    // bonus would achieve nothing now.
    bool RateBonus(BotMove& move) const;
    // True when the policy prefers a to b (both swaps, or both bonuses).
    static bool Better(const BotMove& a, const BotMove& b);

    bool bonusesWork = true;  // cleared once a used bonus was seen to do nothing
};

// The weights of the policy.
constexpr int WORTH_BRICK = 100, WORTH_LOCK = 60, WORTH_CREATURE = 5, WORTH_GEM = 1;
