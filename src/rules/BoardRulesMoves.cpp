// The player's side of the rules: a press that selects, swaps, triggers or aims; the swap
// over its time, a refused swap sliding back, and the diagonal swap the gauge grants.
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "rules/BoardRules.h"

namespace {
// Star, axe and key items wait for a second press on a target, while the four in ActsAtOnce act on
// the press that finds them.
bool Aimed(int type) { return type == BONUS_STAR || type == BONUS_AXE || type == BONUS_KEY; }
bool ActsAtOnce(int type) {
    return type == BONUS_BLAST || type == BONUS_ROW || type == BONUS_TORNADO || type == BONUS_PAINT;
}
}  // namespace

// `how` goes out in the event: Press passes 1 when the selected cell is pressed again, and
// clearing or falling passes 2.
void TBoardRules::CursorClear(int how) {
    // The event goes out even without a selection: a waiting item's pointer may need putting away.
    Emit(TRulesEventKind::Deselected, nullptr, cx, cy, how);
    cx = cy = -1;
    mode = 0;
}

// Returns 0 when the press is ignored: during a swap, after a win, while `noMoreCounter` runs, or
// on a hole or off the board. Otherwise it returns 1. `mode` is 1 while a gem is selected at `cx`,
// `cy`.
int TBoardRules::Press(int mx, int my, bool fresh, bool onDiagonal) {
    if (swapCounter > 0 || won || noMoreCounter > 0) return 0;
    TRulesCell* pointed = CellAt(mx, my);
    if (!pointed || !pointed->active) return 0;
    if (mode == 0) {
        if (!fresh) return 0;
        TRulesGem* g = pointed->gem.get();
        // Refused reasons: 0 for an empty or exploding cell, 1 for a locked gem, 2 for a cell too
        // far away.
        if (!g || g->type == -1) {
            Emit(TRulesEventKind::Refused, nullptr, mx, my, 0);
            return 1;
        }
        if (g->locked) {
            Emit(TRulesEventKind::Refused, g, mx, my, 1);
            return 1;
        }
        if (ActsAtOnce(g->type)) {
            BonusClick(mx, my);
            return 1;
        }
        cx = mx;
        cy = my;
        mode = 1;
        Emit(TRulesEventKind::Selected, g, mx, my, g->type);
        return 1;
    }

    if (mx == cx && my == cy) {
        if (fresh) CursorClear(1);
        return 1;
    }
    const TRulesCell* selectedCell = CellAt(cx, cy);
    const TRulesGem* selected = selectedCell ? selectedCell->gem.get() : nullptr;
    const int selectedType = selected ? selected->type : 0;
    if (Aimed(selectedType) && !fresh) return 1;
    // Types above GEM_COLOURS are items. BonusTarget returns 0 only when the axe meets a locked
    // gem, which keeps the selection.
    if (selectedType > GEM_COLOURS) {
        if (BonusTarget(mx, my)) CursorClear();
        return 1;
    }
    TRulesGem* target = pointed->gem.get();
    if (target && target->locked) {
        Emit(TRulesEventKind::Refused, target, mx, my, 1);
        CursorClear();
        return 1;
    }
    if (diagonalMoves && !fresh && !onDiagonal) return 1;
    // For example, with the selection at (2, 3), a press on (3, 4) gives ax = ay = 1 and is
    // allowed only while `diagonalMoves` is set, while a press on (2, 5) gives ax + ay = 2 and is
    // refused.
    const int ax = std::abs(mx - cx), ay = std::abs(my - cy);
    const bool orthogonal = ax + ay == 1;
    const bool diagonal = diagonalMoves && ax == 1 && ay == 1;
    if (!orthogonal && !diagonal) {
        Emit(TRulesEventKind::Refused, nullptr, mx, my, 2);
        CursorClear();
        return 1;
    }
    // An adjacent empty or exploding cell keeps the selection and starts no swap.
    if (!target || target->type == -1) return 1;
    dx = mx;
    dy = my;
    StartSwap();
    return 1;
}

// Clears any selection, then presses the two cells. Returns true only if a swap is now running.
bool TBoardRules::TrySwap(int x, int y, int x2, int y2) {
    if (mode) CursorClear();
    // This fails when the first press did not select (x, y), for example when an item there acted
    // at once.
    if (!Press(x, y) || mode == 0 || cx != x || cy != y) return false;
    Press(x2, y2);
    return swapCounter > 0;
}

bool TBoardRules::UseBonus(int x, int y, int tx, int ty) {
    const TRulesCell* cell = CellAt(x, y);
    const int type = cell && cell->gem ? cell->gem->type : 0;
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return false;
    if (mode) CursorClear();
    if (!Press(x, y)) return false;
    if (!Aimed(type)) return true;
    if (tx < 0 || mode == 0) return false;
    Press(tx, ty);
    // The axe refused a locked gem and stays selected.
    return mode == 0;
}

void TBoardRules::StartSwap() {
    TRulesCell* fromCell = CellAt(cx, cy);
    if (!fromCell || !fromCell->gem) {
        CursorClear();
        return;
    }
    HintEnd();
    // The speed that covers one cell in `swapTime`. A diagonal swap moves at `v` along both axes.
    const float v = CELL_SIZE / swapTime;
    TRulesCell& to = cells[dx][dy];
    swapDest = to.gem;
    if (swapDest) {
        swapDest->dx = (cx - dx) * v;
        swapDest->dy = (cy - dy) * v;
        swapDest->swapping = 1;
    }
    swapSource = fromCell->gem;
    swapSource->dx = (dx - cx) * v;
    swapSource->dy = (dy - cy) * v;
    swapSource->swapping = 1;
    TRulesEvent e;
    e.kind = TRulesEventKind::GemsSwapped;
    e.gem = swapSource->id;
    e.x = cx, e.y = cy, e.x2 = dx, e.y2 = dy;
    // `a` is 1 for a diagonal swap.
    e.a = cx != dx && cy != dy ? 1 : 0;
    events_.push_back(e);
    swapCounter = swapTime;
}

// Moves both gems until the counter runs out, then SwapGems resolves the trip, whether it went
// forward or back.
void TBoardRules::SwapManage() {
    if (swapCounter <= 0) return;
    swapCounter -= delta_;
    if (swapCounter > 0) {
        for (TRulesGem* g : {swapSource.get(), swapDest.get()})
            if (g) {
                g->x += g->dx * delta_;
                g->y += g->dy * delta_;
            }
        return;
    }
    swapCounter = 0;
    SwapGems();
}

// Snaps the gem onto its cell, stops it, and releases the member pointer passed in.
void TBoardRules::SettleGem(std::shared_ptr<TRulesGem>& gem, int x, int y) {
    if (!gem) return;
    gem->gx = x;
    gem->gy = y;
    gem->x = static_cast<float>(GridToScreenX(x));
    gem->y = static_cast<float>(GridToScreenY(y));
    gem->dx = gem->dy = 0;
    gem->swapping = 0;
    gem.reset();
}

// Called when the swap counter ends. A set `failedMove` means this was the return trip of a
// refused swap.
void TBoardRules::SwapGems() {
    // Once a dead board has burst, a swap in flight just ends where it is.
    if (noMoreCounter > 0 && noMore == 1 && exploded) return;
    if (failedMove) {
        failedMove = 0;
        // The cells were never changed during a refused swap, so only the gems' positions need
        // restoring.
        SettleGem(swapSource, cx, cy);
        SettleGem(swapDest, dx, dy);
        CursorClear();
        Emit(TRulesEventKind::SwapEnded, nullptr, -1, -1, 1);
        const int kills = DoMatches(false, false);
        Emit(TRulesEventKind::Kills, nullptr, -1, -1, kills);
        return;
    }
    TRulesCell& from = cells[cx][cy];
    TRulesCell& to = cells[dx][dy];
    if (moveNeedsMatch) {
        // No destination gem was swapped, but one is now in the target cell, so the swap is
        // reversed.
        if (!swapDest && to.gem) {
            SwapReverse();
            return;
        }
        from.gem = swapDest;
        to.gem = swapSource;
        const int found = DoMatches(true, true);
        // A run elsewhere on the board does not count; one of the two swapped cells must be in a
        // run.
        const bool refused = found == 0 || (!from.match && !to.match);
        if (refused) ClearMatches();
        // The cells are restored so that a refused swap leaves them as they were.
        from.gem = swapSource;
        to.gem = swapDest;
        if (refused) {
            SwapReverse();
            return;
        }
    }
    from.gem = swapDest;
    to.gem = swapSource;
    if (cx != dx && cy != dy) DiagonalUsed();
    // While dying, the gems keep their swap flag and velocity, and no runs are cleared.
    const bool dying = noMoreCounter > 0;
    for (auto [gem, x, y] : {std::tuple{swapSource.get(), dx, dy}, std::tuple{swapDest.get(), cx, cy}})
        if (gem) {
            gem->gx = x;
            gem->gy = y;
            gem->x = static_cast<float>(GridToScreenX(x));
            gem->y = static_cast<float>(GridToScreenY(y));
        }
    if (!dying) {
        for (auto* gem : {&swapSource, &swapDest})
            if (*gem) {
                (*gem)->dx = (*gem)->dy = 0;
                (*gem)->swapping = 0;
                gem->reset();
            }
    }
    CursorClear();
    SortGems();
    Emit(TRulesEventKind::SwapEnded, nullptr, -1, -1, 0);
    chimeStep_ = 0;  // the player's move starts a new cascade
    if (!dying) Emit(TRulesEventKind::Kills, nullptr, -1, -1, DoMatches(false, false));
}

// Negated velocities carry the gems back over a full `swapTime`. `failedMove` makes the next
// SwapGems settle them.
void TBoardRules::SwapReverse() {
    if (noMoreCounter <= 0) Emit(TRulesEventKind::SwapRefused);
    for (TRulesGem* g : {swapSource.get(), swapDest.get()})
        if (g) {
            g->dx = -g->dx;
            g->dy = -g->dy;
        }
    swapCounter = swapTime;
    failedMove = 1;
}

// A diagonal swap spends the whole gauge and turns diagonal moves off.
void TBoardRules::DiagonalUsed() {
    diagonalGauge = 0;
    diagonalMoves = 0;
    Emit(TRulesEventKind::GaugeEmptied);
}
