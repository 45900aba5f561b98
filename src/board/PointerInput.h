#pragma once

// The pointer as the board reads it in one logic update, handed in by whoever plays the
// board (the game screen from the mouse, the level checker and tests from their own clicks):
// where it is in logical screen coordinates, whether the left button is held and whether it
// went down since the last update (a quick tap leaves it up but still presses). The default
// is a pointer away from the board with nothing pressed.
struct TPointerInput {
    int x = -1, y = -1;
    bool held = false;
    bool pressed = false;
};
