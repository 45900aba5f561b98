// What the seven bonus items do. The blast, row, tornado and paint pot act on the click
// that finds them; the star, axe and key are selected first and act on the next cell
// clicked. Bonuses clear gems and free locks; only the paint pot and the axe reach the
// bricks beneath.
#include "app/Globals.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/BonusEffects.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"

int TGameGrid::DestroyGem(TGem& gem) {
    // A gem already on its way out must not explode (and score its creature) twice.
    if (gem.GemType == -1) return 0;
    if (const TCell* selected = CellAt(cx, cy); selected && selected->Gem.get() == &gem) {
        CursorClear();
        RestorePointer();
    }
    return gem.Destroy();
}

int TGameGrid::DestroySquare(int x, int y) {
    TCell* cell = CellAt(x, y);
    if (!cell || !cell->active || !cell->Gem) return 0;
    return DestroyGem(*cell->Gem);
}

void TGameGrid::BonusClick(int x, int y) {
    TCell* cell = CellAt(x, y);
    if (!cell || !cell->Gem) return;
    const std::shared_ptr<TGem> bonus = cell->Gem;
    const float left = bonus->x, top = bonus->y;
    HintEnd();
    WuzzetPlaying = 0;
    int unlocked = 0, layers = 0;
    switch (bonus->GemType) {
    case 8:  // blast: the eight neighbours, clipped at the edges
        bonus->Activate();
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if (nx != x || ny != y) unlocked |= DestroySquare(nx, ny);
        PlayBoardSound(ExplodeSound);
        break;
    case 9:  // row: the whole row, the bonus included
        for (int col = 0; col < levelwidth; ++col) unlocked |= DestroySquare(col, y);
        RowBlast(left, top);
        PlayBoardSound(HornSound);
        break;
    case 10:  // tornado: it leaves, and its twister sweeps the column from the top
        DestroySquare(x, y);
        if (auto sprite = TornadoSprite(static_cast<float>(GridToScreenX(x)))) Bonuses.AddNew(sprite);
        PlayBoardSound(TornadoSound);
        break;
    case 12:  // paint pot: a brick layer off every cell of the 3 x 3 square, locks excepted
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                const TCell* c = CellAt(nx, ny);
                if (!c || !c->active || (c->Gem && c->Gem->locked)) continue;
                layers |= RemoveGold(nx, ny);
            }
        bonus->Activate();
        PaintSplash(left, top);
        PlayBoardSound(PaintpotSound);
        if (layers) PlayBoardSound(MatchSound, 1.0f);
        break;
    default:
        return;
    }
    if (unlocked) PlayBoardSound(UnlockSound);
    BoardHost->ClearingDone(layers ? 1 : 0);
    PlayWuzzetSound();
}

int TGameGrid::BonusTarget(int x, int y) {
    TCell* source = CellAt(cx, cy);
    TCell* target = CellAt(x, y);
    const std::shared_ptr<TGem> bonus = source ? source->Gem : nullptr;
    if (!bonus || !target || bonus->GemType < 11 || bonus->GemType == 12 || bonus->GemType > 14) {
        RestorePointer();
        return 1;
    }
    const int type = bonus->GemType;
    TGem* t = target->Gem && target->Gem->GemType != -1 ? target->Gem.get() : nullptr;
    HintEnd();
    WuzzetPlaying = 0;
    int layers = 0;
    if (type == 11) {
        if (!t) {
            // Nothing to aim at: the star stays for a better target.
            PlayBoardSound(InvalidSound);
            RestorePointer();
            return 1;
        }
        PlayBoardSound(StarSound);
        const int unlocked = DestroySquare(x, y);
        DestroyGem(*bonus);
        StarBurst(target->sx + TGem::w2, target->sy + TGem::h2, 60);
        PlayBoardSound(unlocked ? UnlockSound : MatchNoBrickSound);
        RestorePointer();
    } else {
        if (type == 13) {
            if (t && t->locked) {
                // The chain blunts the axe: the selection stays for another cell.
                PlayBoardSound(LockedSound);
                return 0;
            }
            layers = RemoveGold(x, y);
            PlayBoardSound(layers ? BrushSound : BrushInvalidSound);
        } else if (t && t->locked) {
            t->Unlock();
            PlayBoardSound(UnlockSound);
        } else {
            // A key on anything but a lock is spent for nothing.
            PlayBoardSound(InvalidSound);
        }
        DestroyGem(*bonus);
        // The spent axe or key plays its swing once on the pointer.
        SetBonusPointer(type, 0);
        PointerAnimated = 0;
        InitPointerAnim();
        SetPointerFrame();
    }
    BoardHost->ClearingDone(layers ? 1 : 0);
    PlayWuzzetSound();
    return 1;
}
