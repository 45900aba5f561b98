// What the seven bonus items do. The blast, row, tornado and paint pot act on the click
// that finds them; the star, axe and key are selected first and act on the next cell
// clicked. Board.Bonuses clear gems and free locks; only the paint pot and the axe reach the
// bricks beneath.
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "rules/BonusReach.h"

int TGameGrid::DestroyGem(TGem& gem) {
    // A gem already on its way out must not explode (and score its creature) twice.
    if (gem.GemType == -1) return 0;
    if (const TCell* selected = Board.CellAt(cx, cy); selected && selected->Gem.get() == &gem) {
        CursorClear();
        RestorePointer();
    }
    return gem.Destroy();
}

int TGameGrid::DestroySquare(int x, int y) {
    TCell* cell = Board.CellAt(x, y);
    if (!cell || !cell->active || !cell->Gem) return 0;
    return DestroyGem(*cell->Gem);
}

void TGameGrid::BonusClick(int x, int y) {
    TCell* cell = Board.CellAt(x, y);
    if (!cell || !cell->Gem) return;
    const std::shared_ptr<TGem> bonus = cell->Gem;
    const float left = bonus->x, top = bonus->y;
    HintEnd();
    WuzzetPlaying = 0;
    int unlocked = 0, layers = 0;
    switch (bonus->GemType) {
    case BONUS_BLAST:  // blast: the eight neighbours, clipped at the edges
        bonus->Activate();
        ForEachCellInReach(BONUS_BLAST, x, y, levelwidth, levelheight,
                           [&](int nx, int ny) { unlocked |= DestroySquare(nx, ny); });
        Board.PlaySound(ExplodeSound);
        break;
    case BONUS_ROW:  // row: the whole row, the bonus included
        ForEachCellInReach(BONUS_ROW, x, y, levelwidth, levelheight,
                           [&](int nx, int ny) { unlocked |= DestroySquare(nx, ny); });
        Board.RowBlast(left, top);
        Board.PlaySound(HornSound);
        break;
    case BONUS_TORNADO:  // tornado: it leaves, and its twister sweeps the column from the top
        DestroySquare(x, y);
        Board.StartTornado(static_cast<float>(Board.GridToScreenX(x)));
        Board.PlaySound(TornadoSound);
        break;
    case BONUS_PAINT:  // paint pot: a brick layer off every cell of the 3 x 3 square, locks excepted
        ForEachCellInReach(BONUS_PAINT, x, y, levelwidth, levelheight, [&](int nx, int ny) {
            const TCell* c = Board.CellAt(nx, ny);
            if (c && c->active && !(c->Gem && c->Gem->locked)) layers |= RemoveGold(nx, ny);
        });
        bonus->Activate();
        Board.PaintSplash(left, top);
        Board.PlaySound(PaintpotSound);
        if (layers) Board.PlaySound(MatchSound, 1.0f);
        break;
    default:
        return;
    }
    if (unlocked) Board.PlaySound(UnlockSound);
    Board.Host->ClearingDone(layers ? 1 : 0);
    PlayWuzzetSound();
}

int TGameGrid::BonusTarget(int x, int y) {
    TCell* source = Board.CellAt(cx, cy);
    TCell* target = Board.CellAt(x, y);
    const std::shared_ptr<TGem> bonus = source ? source->Gem : nullptr;
    if (!bonus || !target || bonus->GemType < BONUS_STAR || bonus->GemType == BONUS_PAINT || bonus->GemType > BONUS_KEY) {
        RestorePointer();
        return 1;
    }
    const int type = bonus->GemType;
    TGem* t = target->Gem && target->Gem->GemType != -1 ? target->Gem.get() : nullptr;
    HintEnd();
    WuzzetPlaying = 0;
    int layers = 0;
    if (type == BONUS_STAR) {
        if (!t) {
            // Nothing to aim at: the star stays for a better target.
            Board.PlaySound(InvalidSound);
            RestorePointer();
            return 1;
        }
        Board.PlaySound(StarSound);
        const int unlocked = DestroySquare(x, y);
        DestroyGem(*bonus);
        Board.StarBurst(target->sx + TGem::w2, target->sy + TGem::h2, 60);
        Board.PlaySound(unlocked ? UnlockSound : MatchNoBrickSound);
        RestorePointer();
    } else {
        if (type == BONUS_AXE) {
            if (t && t->locked) {
                // The chain blunts the axe: the selection stays for another cell.
                Board.PlaySound(LockedSound);
                return 0;
            }
            layers = RemoveGold(x, y);
            Board.PlaySound(layers ? BrushSound : BrushInvalidSound);
        } else if (t && t->locked) {
            t->Unlock();
            Board.PlaySound(UnlockSound);
        } else {
            // A key on anything but a lock is spent for nothing.
            Board.PlaySound(InvalidSound);
        }
        DestroyGem(*bonus);
        // The spent axe or key plays its swing once on the pointer.
        SetBonusPointer(type, 0);
        PointerAnimated = 0;
        InitPointerAnim();
        SetPointerFrame();
    }
    Board.Host->ClearingDone(layers ? 1 : 0);
    PlayWuzzetSound();
    return 1;
}
