// Runs and clearing, bricks, scoring, bonus rolls, explosions, gravity and new gems: every
// landing looks for new runs, which is what makes cascades.
#include <algorithm>
#include <cmath>
#include <span>

#include "rules/BoardRules.h"
#include "rules/BonusDraw.h"
#include "rules/RunFinder.h"
#include "rules/Scoring.h"

namespace {
constexpr float FALL_START_SPEED = 0.04f;
constexpr float FALL_GRAVITY = 0.04f;
constexpr float FALL_MAX_SPEED = 2.0f;
constexpr float WAVE_PAUSE = 6.0f;  // ticks between waves of gems starting to fall
}  // namespace

// Resets every cell's mark. SwapGems calls it after a refused test so that the marks that test
// left are not cleared by the next real DoMatches.
void TBoardRules::ClearMatches() {
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) cells[x][y].match = 0;
}

// With `test` set, this only marks and counts. Otherwise it clears every marked cell. It returns
// the number of marked cells, which includes any marks an earlier test left standing.
int TBoardRules::DoMatches(bool test, bool includeSwapping) {
    const TRuns runs = FindRuns(State(), includeSwapping);
    // Every cell in this clearing scores with the same total, so larger clearings are worth more
    // per cell.
    const int total = runs.total;
    // Marks add to those a test left standing, as the clearing below takes every marked cell.
    int marked = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (runs.marked[x][y]) cells[x][y].match = 1;
            if (cells[x][y].match) ++marked;
        }
    // A test, or a board with no runs, returns with the marks in place; SwapGems reads
    // `from.match` and `to.match` from them.
    if (test || marked == 0) return marked;

    // Reset so that FreeCreature records the first creature freed in this clearing, which the
    // Cleared event then carries.
    creatureHeard_ = 0;
    bool brick = false, unlock = false;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            TRulesCell& cell = cells[x][y];
            if (!cell.match) continue;
            cell.match = 0;
            // This copy keeps the gem alive after `cell.gem` is handed to a new bonus below.
            const std::shared_ptr<TRulesGem> gem = cell.gem;
            if (gem && gem->locked) {
                // The chain takes the blow: the gem stays in its cell, so no bonus may replace it.
                Unlock(*gem);
                ScoreAt(x, y, total, false);
                unlock = true;
            } else if (gem) {
                if (cx == x && cy == y) CursorClear(2);
                ScoreAt(x, y, total, gem->creature != 0);
                // Explode sets the type to -1 and starts the countdown. ManageExplosions later
                // empties the cell only if the cell still points at this gem.
                Explode(*gem, 1);
                // A chance per cleared gem: the frame timing must not change the game.
                if (random.Rand(1, 1000) < BonusChancePerMille(gold, locked)) {
                    if (const int type = DrawBonusType()) {
                        auto bonus = MakeGem(x, y, type, false);
                        InsertGem(bonus);
                        // The bonus takes the cell while the exploding gem stays in the gem list,
                        // so ManageExplosions leaves the bonus in place when the explosion ends.
                        cell.gem = bonus;
                    }
                }
            }
            // Every marked cell loses a layer, locked or not; RemoveGold takes armour before
            // brick.
            if (RemoveGold(x, y)) brick = true;
        }
    TRulesEvent& cleared =
        Emit(TRulesEventKind::Cleared, nullptr, -1, -1, brick ? 1 : 0, (unlock ? 1 : 0) | (chimeStep_++ << 1));
    cleared.creature = creatureHeard_;
    cleared.layersLeft = gold;
    return marked;
}

int TBoardRules::ClearRunsNow() {
    const int cleared = DoMatches(false, false);
    Emit(TRulesEventKind::Kills, nullptr, -1, -1, cleared);
    return cleared;
}

int TBoardRules::DrawBonusType() {
    TBonusOdds odds;
    odds.levelTypes = std::span<const int>(bonusTypes.data(), static_cast<std::size_t>(bonusTypeCount));
    odds.layersLeft = gold;
    odds.lockedLeft = locked;
    odds.playerLevel = playerLevel;
    odds.anyGemLocked = AnyGemLocked();
    // The `::` selects the free function in BonusDraw rather than this member.
    return ::DrawBonusType(odds, random);
}

// Destroy calls this with a total of 0 and `creature` true, so a destroyed creature gem scores
// ScoreForTotal(0) plus CREATURE_POINTS.
void TBoardRules::ScoreAt(int x, int y, int total, bool creature) {
    const int points = ScoreForTotal(total) + (creature ? CREATURE_POINTS : 0);
    score += points;
    Emit(TRulesEventKind::Scored, nullptr, x, y, points, creature ? CREATURE_SCORE_PICTURE : ScorePictureForTotal(total));
}

// Removes one layer, armour first, so a cell with both layers loses only its armour. Returns 1 if
// a layer went. `gold` counts both kinds of layer.
int TBoardRules::RemoveGold(int x, int y) {
    TRulesCell* cell = CellAt(x, y);
    int removed = 0;
    if (cell && cell->armour) {
        --gold;
        cell->armour = 0;
        Emit(TRulesEventKind::LayerBroken, nullptr, x, y, 1);
        removed = 1;
    } else if (cell && cell->gold) {
        --gold;
        cell->gold = 0;
        Emit(TRulesEventKind::LayerBroken, nullptr, x, y, 0);
        removed = 1;
    }
    // This is checked on every call, including calls that removed nothing.
    if (gold <= 0) targetMet = 1;
    return removed;
}

void TBoardRules::Explode(TRulesGem& gem, int big) {
    // A nonzero counter means the gem is already exploding, so it is neither announced nor freed
    // twice.
    if (gem.explosionCounter != 0) return;
    gem.explosionCounter = gem.explosionLength;
    Emit(TRulesEventKind::GemExploded, &gem, gem.gx, gem.gy, big);
    FreeCreature(gem);
    gem.type = -1;
}

// An unlocked gem explodes and returns 0. A locked gem breaks instead, losing its chain and
// returning 1, which callers OR into their unlocked flag.
int TBoardRules::Destroy(TRulesGem& gem) {
    if (!gem.locked) {
        if (gem.creature) ScoreAt(gem.gx, gem.gy, 0, true);
        Explode(gem, 1);
        return 0;
    }
    gem.explosionCounter = gem.explosionLength;
    Emit(TRulesEventKind::GemBroken, &gem, gem.gx, gem.gy);
    if (gem.creature) ScoreAt(gem.gx, gem.gy, 0, true);
    FreeCreature(gem);
    Unlock(gem);
    gem.type = -1;
    return 1;
}

void TBoardRules::Unlock(TRulesGem& gem) {
    Emit(TRulesEventKind::GemUnlocked, &gem, gem.gx, gem.gy);
    gem.locked = 0;
    --locked;
}

void TBoardRules::FreeCreature(TRulesGem& gem) {
    if (!gem.creature || gem.origType < 1 || gem.origType > GEM_COLOURS) return;
    Emit(TRulesEventKind::CreatureFreed, &gem, gem.gx, gem.gy, gem.origType, won ? 0 : 1);
    if (creatureHeard_ == 0) creatureHeard_ = gem.origType;
    // Its point reaches the gauge a second later; not once the level is won.
    if (!won && gaugeFills) gaugePending.push_back(std::trunc(Ticks(1000)));
}

// Runs each exploding gem's countdown down by `delta_` and compacts `gems` in place, keeping its
// order. Returns 1 if any gem was exploding.
int TBoardRules::ManageExplosions() {
    int exploding = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < gems.size(); ++i) {
        std::shared_ptr<TRulesGem>& slot = gems[i];
        TRulesGem& g = *slot;
        bool keep = true;
        if (g.explosionCounter > 0) {
            exploding = 1;
            g.explosionCounter -= delta_;
            if (g.explosionCounter <= 0) {
                g.explosionCounter = 0;
                if (g.activating) {
                    // A triggered item has played out: now it bursts.
                    g.activating = 0;
                    // The counter was just zeroed, so Explode starts a fresh countdown; the item
                    // is removed when that second countdown ends.
                    Explode(g, 1);
                } else {
                    if (TRulesCell* c = CellAt(g.gx, g.gy); c && c->gem.get() == &g) c->gem.reset();
                    Emit(TRulesEventKind::GemGone, &g, g.gx, g.gy);
                    keep = false;
                }
            }
        }
        if (keep) {
            // The compaction keeps the lowest-first order that DropGems relies on.
            if (kept != i) gems[kept] = std::move(slot);
            ++kept;
        }
    }
    gems.resize(kept);
    return exploding;
}

// `segmentPending` counts gems spawned for a segment that have not yet fallen past its top. While
// it is nonzero, no second gem spawns there.
void TBoardRules::CheckTopRow() {
    if (!makeNewGems || noMore == 1) return;
    for (int x = 0; x < width; ++x)
        for (int j = 0; j < segmentCount[x]; ++j) {
            const int top = segmentTop[x][j];
            if (cells[x][top].gem || segmentPending[x][j] != 0) continue;
            const int colour = colours[random.Rand(0, colourCount - 1)];
            auto gem = MakeGem(x, top, colour, true);
            // It enters one cell above its segment's top.
            gem->y -= CELL_SIZE;
            gem->gy = ScreenToGridY(gem->y);
            // One gem in ten brings a creature, whatever the length of the update it enters in.
            if (random.Rand(1, 10000) < 1000) CreateCreature(*gem);
            InsertGem(gem);
            ++segmentPending[x][j];
        }
}

// Works in three stages: spawn gems at empty segment tops, start a wave of falls, then move every
// falling gem and check it for landing.
void TBoardRules::DropGems() {
    if (!dropGems || noMoreCounter > 0 || won) return;
    CheckTopRow();

    bool falling = false;
    // Rows are scanned top down, so only the lowest gem of a stack starts in one pass. For
    // example, with gems on rows 0 to 2 over a hole on row 3, row 2 starts now and row 1 starts
    // one WAVE_PAUSE later.
    if (fallCounter <= 0) {
        for (int y = 0; y + 1 < height; ++y)
            for (int x = 0; x < width; ++x) {
                TRulesCell& cell = cells[x][y];
                TRulesGem* g = cell.gem.get();
                // Locked, already falling, exploding and swapping gems stay put.
                if (!g || g->locked || g->dy != 0 || g->type == -1 || g->swapping) continue;
                const TRulesCell& below = cells[x][y + 1];
                if (!below.active || below.gem) continue;
                if (cx == x && cy == y) CursorClear(2);
                g->dy = FALL_START_SPEED;
                cell.gem.reset();
                fallCounter = WAVE_PAUSE;
                falling = true;
            }
    }
    if (fallCounter > 0) fallCounter -= delta_;

    bool moved = false, landed = false;
    for (std::size_t i = 0; i < gems.size(); ++i) {
        TRulesGem& g = *gems[i];
        // A positive `dy` means falling. Swapping gems are skipped because `dy` holds their swap
        // velocity.
        if (g.dy <= 0 || g.swapping) continue;
        moved = true;
        falling = true;
        const int oldRow = g.gy;
        const float oldY = std::trunc(g.y);
        g.y += g.dy * delta_;
        g.dy = std::min(g.dy + FALL_GRAVITY * delta_, FALL_MAX_SPEED);

        // Gems are kept lowest first: everything before this one in the list is below it.
        for (std::size_t j = 0; j < i; ++j) {
            const TRulesGem& other = *gems[j];
            // Because the list is lowest first, reaching a gem at or above this one means no gem
            // below is left to check.
            if (other.y <= g.y) break;
            // If a falling gem below in the same column is within a cell, this step is undone and
            // the speed drops back, so this gem trails behind.
            if (other.dy > 0 && other.x == g.x && other.y - g.y < CELL_SIZE) {
                g.y = oldY;
                g.dy = FALL_START_SPEED;
                break;
            }
        }

        g.gx = ScreenToGridX(g.x);
        g.gy = ScreenToGridY(g.y);
        // A gem off the board, or still above its column's first segment, keeps falling without
        // landing.
        if (g.gx < 0 || g.gx >= width || segmentCount[g.gx] == 0) continue;
        if (g.gy < segmentTop[g.gx][0]) continue;
        // Each segment top crossed in this step releases one pending spawn there.
        if (g.gy > oldRow)
            for (int j = 0; j < segmentCount[g.gx]; ++j) {
                const int top = segmentTop[g.gx][j];
                if (top > oldRow && top <= g.gy && segmentPending[g.gx][j] > 0) --segmentPending[g.gx][j];
            }
        g.gy = std::min(g.gy, height - 1);
        const TRulesCell* below = CellAt(g.gx, g.gy + 1);
        // The bottom-row test comes first, since `below` is null there. A gem lands on the bottom
        // row, above a hole, or on a gem that is not exploding.
        const bool lands = g.gy == height - 1 || !below->active || (below->gem && below->gem->type != -1);
        if (lands) {
            g.y = static_cast<float>(GridToScreenY(g.gy));
            g.dy = 0;
            cells[g.gx][g.gy].gem = gems[i];
            landed = true;
        }
    }
    // Re-sorting keeps the lowest-first order that the collision loop needs.
    if (moved) SortGems();
    if (landed) {
        Emit(TRulesEventKind::Landed);
        // Every landing looks for new runs, which is what drives cascades.
        Emit(TRulesEventKind::Kills, nullptr, -1, -1, DoMatches(false, false));
    }
    // This only sets the flag; nothing here clears it.
    if (falling) blockInput = 1;
}
