#pragma once

// What the keyboard (or a controller) asks of the board in one logic update, made by the
// screen that plays it: a step of the cursor, a pick (Space or Enter: take or drop the gem
// under the cursor, or aim a waiting item there), the diagonal chord held, and a cancel
// (Escape: lets go of the picked gem or the waiting item's aim).
struct TBoardKeys {
    int dx = 0, dy = 0;
    bool pick = false;
    bool chord = false;
    bool cancel = false;

    bool Any() const { return dx != 0 || dy != 0 || pick || cancel; }
};
