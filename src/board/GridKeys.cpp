// The board by keys: the cursor walks the level's shape, and picks, swaps and aims become
// the same presses the rules take from the mouse.
#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/GameGrid.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "sprites/SineCounter.h"

namespace {
bool Active(const TBoardRules& rules, int x, int y) {
    const TRulesCell* cell = rules.CellAt(x, y);
    return cell && cell->active;
}
}  // namespace

void TGameGrid::FollowPointer(const TPointerInput& pointer) {
    // A mouse that moves takes over from the keys until the next key.
    if (pointer.x != LastPointerX || pointer.y != LastPointerY) KeyCursor.shown = false;
    LastPointerX = pointer.x;
    LastPointerY = pointer.y;
}

void TGameGrid::PressAt(int x, int y) {
    Board.Rules.Press(x, y);
    Board.TakeRulesEvents(false);
}

int TGameGrid::ManageKeys(const TBoardKeys& keys) {
    TBoardRules& rules = Board.Rules;
    if (!keys.chord) ChordX = ChordY = 0;
    if (!keys.Any() || Board.Host->OutroRunning() || NoMoreCounter > 0 || rules.won) return 0;
    const bool picked = rules.mode == 1;
    const TRulesCell* selected = picked ? rules.CellAt(rules.cx, rules.cy) : nullptr;
    const int selectedType = selected && selected->gem ? selected->gem->type : 0;
    const bool swapping = picked && selectedType >= 1 && selectedType <= GEM_COLOURS;
    if (keys.cancel) {
        if (!picked) return 0;
        rules.CursorClear(1);
        Board.TakeRulesEvents(false);
        ChordX = ChordY = 0;
        return 1;
    }
    const bool steps = keys.dx != 0 || keys.dy != 0;
    if (!KeyCursor.shown) {
        KeyCursor.shown = true;
        // It appears on the picked gem, else under the pointer, else where it was last.
        if (picked) {
            KeyCursor.x = rules.cx;
            KeyCursor.y = rules.cy;
        } else if (Active(rules, mx, my)) {
            KeyCursor.x = mx;
            KeyCursor.y = my;
        }
        if (!KeyCursor.Place(rules)) return 0;
        // The first key only shows where the cursor is, unless it swaps a picked gem.
        if (!(swapping && steps)) return 1;
    }
    if (!KeyCursor.Place(rules)) return 0;
    if (keys.pick) {
        PressAt(KeyCursor.x, KeyCursor.y);
        return 1;
    }
    if (!steps) return 1;
    if (!swapping) {
        KeyCursor.Step(rules, keys.dx, keys.dy);
        return 1;
    }
    if (keys.chord) {
        // The diagonal chord: with the chord held, one arrow leans the cursor that way and an
        // arrow across it completes the diagonal swap.
        if (keys.dx != 0) ChordX = keys.dx > 0 ? 1 : -1;
        if (keys.dy != 0) ChordY = keys.dy > 0 ? 1 : -1;
        const int tx = rules.cx + ChordX, ty = rules.cy + ChordY;
        if (Active(rules, tx, ty)) {
            KeyCursor.x = tx;
            KeyCursor.y = ty;
        }
        if (ChordX != 0 && ChordY != 0) {
            ChordX = ChordY = 0;
            PressAt(tx, ty);
        }
        return 1;
    }
    // A plain arrow swaps the picked gem with its neighbour that way.
    const int tx = rules.cx + (keys.dx > 0 ? 1 : keys.dx < 0 ? -1 : 0);
    const int ty = rules.cy + (keys.dx != 0 ? 0 : keys.dy > 0 ? 1 : -1);
    if (!Active(rules, tx, ty)) {
        Board.PlaySound(Board.Art.InvalidSound);
        return 1;
    }
    KeyCursor.x = tx;
    KeyCursor.y = ty;
    PressAt(tx, ty);
    return 1;
}

void TGameGrid::DrawKeyCursor() {
    if (!KeyCursor.shown || !CursorImage || KeyCursor.x < 0 || NoMoreCounter > 0) return;
    if (!Active(Board.Rules, KeyCursor.x, KeyCursor.y)) return;
    const float px = static_cast<float>(Board.GridToScreenX(KeyCursor.x));
    const float py = static_cast<float>(Board.GridToScreenY(KeyCursor.y));
    // The selection frame again, in gold and breathing, so it reads as the keys' place and
    // not as a picked gem.
    SetBlend(LIGHTBLEND);
    SetColor(255, 196, 72);
    SetAlpha(0.65f + 0.35f * glow->ratio);
    CursorImage->Draw(px, py);
    CursorImage->Draw(px, py);
    SetAlpha(1.0f);
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
}
