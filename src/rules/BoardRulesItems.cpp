// What the seven bonus items do. The blast, row, tornado and paint pot act on the press that
// finds them; the star, axe and key are selected first and act on the next cell pressed.
// Items clear gems and free locks; only the paint pot and the axe reach the bricks beneath.
#include <cmath>

#include "rules/BoardRules.h"
#include "rules/BonusReach.h"

namespace {
constexpr int SCREEN_HEIGHT = 600;
constexpr float TORNADO_GRAVITY = 0.02f;
// Flags of a BonusUsed event.
constexpr int USED_UNLOCKED = 1, USED_LAYERS = 2;
}  // namespace

int TBoardRules::DestroyGem(TRulesGem& gem) {
    // A gem already on its way out must not explode (and score its creature) twice.
    if (gem.type == -1) return 0;
    if (const TRulesCell* selected = CellAt(cx, cy); selected && selected->gem.get() == &gem) CursorClear(2);
    return Destroy(gem);
}

int TBoardRules::DestroySquare(int x, int y) {
    TRulesCell* cell = CellAt(x, y);
    if (!cell || !cell->active || !cell->gem) return 0;
    return DestroyGem(*cell->gem);
}

void TBoardRules::BonusClick(int x, int y) {
    TRulesCell* cell = CellAt(x, y);
    if (!cell || !cell->gem) return;
    const std::shared_ptr<TRulesGem> bonus = cell->gem;
    const int type = bonus->type;
    HintEnd();
    creatureHeard_ = 0;
    int unlocked = 0, layers = 0;
    auto activate = [&] {
        bonus->explosionCounter = bonus->explosionLength;
        bonus->type = -1;
        bonus->activating = 1;
        Emit(TRulesEventKind::GemActivated, bonus.get(), x, y, type);
    };
    switch (type) {
    case BONUS_BLAST:
        activate();
        ForEachCellInReach(BONUS_BLAST, x, y, width, height, [&](int nx, int ny) { unlocked |= DestroySquare(nx, ny); });
        break;
    case BONUS_ROW:
        ForEachCellInReach(BONUS_ROW, x, y, width, height, [&](int nx, int ny) { unlocked |= DestroySquare(nx, ny); });
        break;
    case BONUS_TORNADO:
        DestroySquare(x, y);
        tornadoes.push_back(TTornado{std::trunc(static_cast<float>(GridToScreenX(x))), 0.0f, 1.0f});
        Emit(TRulesEventKind::TornadoStarted, nullptr, GridToScreenX(x));
        break;
    case BONUS_PAINT:
        ForEachCellInReach(BONUS_PAINT, x, y, width, height, [&](int nx, int ny) {
            const TRulesCell* c = CellAt(nx, ny);
            if (c && c->active && !(c->gem && c->gem->locked)) layers |= RemoveGold(nx, ny);
        });
        activate();
        break;
    default:
        return;
    }
    TRulesEvent e;
    e.kind = TRulesEventKind::BonusUsed;
    e.gem = bonus->id;
    e.x = x, e.y = y;
    e.a = type;
    e.b = (unlocked ? USED_UNLOCKED : 0) | (layers ? USED_LAYERS : 0);
    e.creature = creatureHeard_;
    e.layersLeft = gold;
    events_.push_back(e);
}

int TBoardRules::BonusTarget(int x, int y) {
    TRulesCell* source = CellAt(cx, cy);
    TRulesCell* target = CellAt(x, y);
    const std::shared_ptr<TRulesGem> bonus = source ? source->gem : nullptr;
    if (!bonus || !target || bonus->type < BONUS_STAR || bonus->type == BONUS_PAINT || bonus->type > BONUS_KEY) {
        CursorClear(2);
        return 1;
    }
    const int type = bonus->type;
    TRulesGem* t = target->gem && target->gem->type != -1 ? target->gem.get() : nullptr;
    HintEnd();
    creatureHeard_ = 0;
    int unlocked = 0, layers = 0;
    if (type == BONUS_STAR) {
        if (!t) {
            // Nothing to aim at: the star stays for a better target.
            Emit(TRulesEventKind::BonusWasted, bonus.get(), cx, cy, type);
            return 1;
        }
        unlocked = DestroySquare(x, y);
        DestroyGem(*bonus);
    } else {
        if (type == BONUS_AXE) {
            if (t && t->locked) {
                // The chain blunts the axe: the selection stays for another cell.
                Emit(TRulesEventKind::Refused, t, x, y, 1);
                return 0;
            }
            layers = RemoveGold(x, y);
        } else if (t && t->locked) {
            Unlock(*t);
            unlocked = 1;
        }
        if (type == BONUS_KEY && !unlocked) Emit(TRulesEventKind::BonusWasted, bonus.get(), cx, cy, type);
        DestroyGem(*bonus);
    }
    TRulesEvent e;
    e.kind = TRulesEventKind::BonusUsed;
    e.gem = bonus->id;
    e.x = cx, e.y = cy, e.x2 = x, e.y2 = y;
    e.a = type;
    e.b = (unlocked ? USED_UNLOCKED : 0) | (layers ? USED_LAYERS : 0);
    e.creature = creatureHeard_;
    e.layersLeft = gold;
    events_.push_back(e);
    return 1;
}

void TBoardRules::ManageTornadoes() {
    for (std::size_t i = 0; i < tornadoes.size();) {
        TTornado& t = tornadoes[i];
        // The position moves with the speed at the start of the update.
        t.y += t.dy * delta_;
        t.dy += TORNADO_GRAVITY * delta_;
        if (t.y > SCREEN_HEIGHT) {
            tornadoes.erase(tornadoes.begin() + static_cast<std::ptrdiff_t>(i));
            Emit(TRulesEventKind::TornadoGone, nullptr, -1, -1, static_cast<int>(i));
            continue;
        }
        // The tornado and the gems are compared as 50-pixel boxes in their column.
        const float top = t.y, bottom = t.y + CELL_SIZE;
        for (std::size_t k = 0; k < gems.size(); ++k) {
            TRulesGem& g = *gems[k];
            if (g.type <= 0 || g.swapping || std::lround(g.x) != std::lround(t.x)) continue;
            if (g.y + CELL_SIZE <= top || g.y >= bottom) continue;
            creatureHeard_ = 0;
            const int unlocked = DestroyGem(g);
            Emit(TRulesEventKind::TornadoHit, &g, g.gx, g.gy, unlocked).creature = creatureHeard_;
        }
        ++i;
    }
}
