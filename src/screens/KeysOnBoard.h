#pragma once
#include "board/BoardKeys.h"
#include "media/KeyCodes.h"
#include "ui/InputSnapshot.h"

// The keyboard as the board reads it in this logic update: the arrows step the cursor, Space
// or Enter picks (not Alt+Enter, the full-screen switch), and Shift held is the diagonal
// chord. The presses are taken, so nothing after the board acts on them again.
inline TBoardKeys KeysOnBoard(TInputSnapshot& input) {
    TBoardKeys keys;
    keys.dx = input.KeyHit(KEY_RIGHT) - input.KeyHit(KEY_LEFT);
    keys.dy = input.KeyHit(KEY_DOWN) - input.KeyHit(KEY_UP);
    const bool alt = input.KeyDown(KEY_LALT) || input.KeyDown(KEY_RALT) || input.KeyDown(KEY_ALT);
    if (!alt) {
        const bool space = input.KeyHit(KEY_SPACE) != 0;
        const bool enter = input.KeyHit(KEY_ENTER) != 0;
        keys.pick = space || enter;
    }
    keys.chord = input.KeyDown(KEY_LSHIFT) || input.KeyDown(KEY_RSHIFT) || input.KeyDown(KEY_SHIFT);
    return keys;
}
