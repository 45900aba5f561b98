#include "levelcheck/LevelBot.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "rules/BonusReach.h"
#include "rules/MoveSearch.h"
#include "rules/RunFinder.h"

namespace {
const TGemRecord* GemAt(const TBoardState& board, int x, int y) { return board.GemAt(x, y); }
int Layers(const TCellRecord& c) { return c.Layers(); }

// What a bonus blasting the gem of [x, y] would achieve: a freed lock, or a cleared gem
// (and its creature). A blasted gem leaves the bricks beneath it in place.
void AddBlastWorth(const TBoardState& board, int x, int y, BotMove& move) {
    const TGemRecord* g = board.GemAt(x, y);
    if (!g || g->type == -1) return;
    if (g->locked) {
        ++move.locks;
        return;
    }
    ++move.cleared;
    if (g->creature) ++move.creatures;
}

// Distance from [x, y] to the nearest gem on a brick layer or locked gem.
int DistanceToWork(const TBoardState& board, int x, int y) {
    int best = 1000;
    for (int tx = 0; tx < board.width; ++tx)
        for (int ty = 0; ty < board.height; ++ty) {
            const TCellRecord& c = board.cells[tx][ty];
            // An empty brick cell waits below a lock: the lock is the work there.
            if (!c.active || c.gem.type == 0 || (Layers(c) == 0 && !c.gem.locked)) continue;
            best = std::min(best, std::abs(tx - x) + std::abs(ty - y));
        }
    return best;
}

void Total(BotMove& move) {
    move.worth = WORTH_BRICK * move.bricks + WORTH_LOCK * move.locks + WORTH_CREATURE * move.creatures +
                 WORTH_GEM * move.cleared;
}
}  // namespace

bool LevelBot::RateSwap(BotMove& move) const {
    if (!Board.At(move.x, move.y) || !Board.At(move.x2, move.y2)) return false;
    TBoardState swapped = Board;
    std::swap(swapped.cells[move.x][move.y].gem, swapped.cells[move.x2][move.y2].gem);
    const TRuns runs = FindRuns(swapped, true);
    const bool accepted = runs.cells > 0 && (runs.marked[move.x][move.y] || runs.marked[move.x2][move.y2]);
    move.bricks = move.locks = move.creatures = move.cleared = 0;
    move.distance = 1000;
    if (accepted)
        for (int x = 0; x < Board.width; ++x)
            for (int y = 0; y < Board.height; ++y) {
                if (!runs.marked[x][y]) continue;
                const TCellRecord& c = swapped.cells[x][y];
                move.distance = std::min(move.distance, DistanceToWork(swapped, x, y));
                if (c.gem.type != 0 && c.gem.locked) {
                    ++move.locks;  // a locked gem in a run is unlocked, not cleared
                    continue;
                }
                move.bricks += Layers(c) > 0 ? 1 : 0;  // one layer per clearing
                if (c.gem.type != 0 && c.gem.creature) ++move.creatures;
                ++move.cleared;
            }
    Total(move);
    return accepted;
}

bool LevelBot::RateBonus(BotMove& move) const {
    const int x = move.x, y = move.y;
    move.bricks = move.locks = move.creatures = move.cleared = 0;
    move.x2 = move.y2 = -1;
    switch (move.bonus) {
    case BONUS_BLAST:    // blast: the eight neighbours
    case BONUS_ROW:      // row: the rest of the row
    case BONUS_TORNADO:  // tornado: every other gem of its column
        ForEachCellInReach(move.bonus, x, y, Board.width, Board.height, [&](int cx, int cy) {
            if (cx != x || cy != y) AddBlastWorth(Board, cx, cy, move);
        });
        break;
    case BONUS_PAINT:  // paint pot: one layer off every unlocked cell of the 3 x 3 square
        ForEachCellInReach(BONUS_PAINT, x, y, Board.width, Board.height, [&](int cx, int cy) {
            const TCellRecord* c = Board.At(cx, cy);
            const TGemRecord* g = GemAt(Board, cx, cy);
            if (c && c->active && !(g && g->locked) && Layers(*c) > 0) ++move.bricks;
        });
        break;
    case BONUS_STAR:  // star: destroys one target gem; worth it on a lock
    case BONUS_AXE:   // axe: one layer off an unlocked target
    case BONUS_KEY: {  // key: unlocks a locked target
        int best = 0;
        for (int ty = 0; ty < Board.height; ++ty)
            for (int tx = 0; tx < Board.width; ++tx) {
                const TCellRecord* c = Board.At(tx, ty);
                const TGemRecord* g = GemAt(Board, tx, ty);
                if (!c || !c->active || (tx == x && ty == y)) continue;
                const bool locked = g && g->locked;
                int value = 0;
                if (move.bonus == BONUS_KEY) value = locked ? WORTH_LOCK + WORTH_BRICK * Layers(*c) : 0;
                else if (move.bonus == BONUS_AXE) value = locked ? 0 : WORTH_BRICK * Layers(*c);
                else value = locked ? WORTH_LOCK : 0;
                if (value > best) {
                    best = value;
                    move.x2 = tx;
                    move.y2 = ty;
                }
            }
        // With nothing worth aiming at, a star or a key can still be spent on a gem over a
        // brick: it clears the cell the item itself lies on, and the star stirs the gems
        // where the work is. Achieving nothing, it is only chosen to stir a stuck board.
        // Failing that, any gem will do.
        for (int pass = 0; pass < 2 && best == 0 && move.bonus != BONUS_AXE && move.x2 < 0; ++pass)
            for (int ty = 0; ty < Board.height && move.x2 < 0; ++ty)
                for (int tx = 0; tx < Board.width && move.x2 < 0; ++tx) {
                    const TCellRecord* c = Board.At(tx, ty);
                    const TGemRecord* g = GemAt(Board, tx, ty);
                    if ((tx == x && ty == y) || !g || g->type < 1 || g->type > GEM_COLOURS) continue;
                    if (pass == 0 && Layers(*c) == 0) continue;
                    move.x2 = tx;
                    move.y2 = ty;
                }
        if (best > 0) {
            const TCellRecord& c = *Board.At(move.x2, move.y2);
            const TGemRecord* g = c.gem.type != 0 ? &c.gem : nullptr;
            if (g && g->locked) ++move.locks;
            else if (Layers(c) > 0) ++move.bricks;
        }
        break;
    }
    default:
        break;
    }
    Total(move);
    return move.bricks + move.locks > 0;
}

std::vector<BotMove> LevelBot::ListMoves() const {
    std::vector<BotMove> moves;
    TMoveSearch(Board).ForEach([&](const TMove& found) {
        BotMove m;
        m.x = found.x, m.y = found.y;
        if (found.bonus) {
            if (!bonusesWork) return false;
            m.bonus = found.bonus;
            // Worth nothing now, it may still be the only way to stir a stuck board; an
            // item that needs a target is kept only with one.
            RateBonus(m);
            m.distance = DistanceToWork(Board, m.x, m.y);
            const bool needsTarget = m.bonus == BONUS_STAR || m.bonus == BONUS_AXE || m.bonus == BONUS_KEY;
            if (m.x2 >= 0 || !needsTarget) moves.push_back(m);
            return false;
        }
        m.x2 = found.x2, m.y2 = found.y2;
        // The quick test looks at a window; the full match finder confirms the run.
        if (RateSwap(m)) moves.push_back(m);
        return false;
    });
    return moves;
}

bool LevelBot::Better(const BotMove& a, const BotMove& b) {
    const bool aWorks = a.bricks + a.locks > 0, bWorks = b.bricks + b.locks > 0;
    if (aWorks != bWorks) return aWorks;
    if (aWorks && a.worth != b.worth) return a.worth > b.worth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.worth > b.worth;
}

bool LevelBot::Choose(BotMove& move) const {
    const std::vector<BotMove> moves = ListMoves();
    const BotMove* bestSwap = nullptr;
    const BotMove* bestBonus = nullptr;
    for (const BotMove& m : moves) {
        const BotMove*& best = m.bonus ? bestBonus : bestSwap;
        if (!best || Better(m, *best)) best = &m;
    }
    // A bonus item is used when it is worth at least the best swap, and also when no swap
    // breaks a brick or frees a lock: a player then spends an item near the work left rather
    // than shuffle gems far from it, and items left unused pile up and clog the board.
    const bool swapWorks = bestSwap && bestSwap->bricks + bestSwap->locks > 0;
    const bool bonusWorks = bestBonus && bestBonus->bricks + bestBonus->locks > 0;
    if (bestBonus && (!swapWorks || (bonusWorks && bestBonus->worth >= bestSwap->worth))) move = *bestBonus;
    else if (bestSwap) move = *bestSwap;
    else return false;
    return true;
}
