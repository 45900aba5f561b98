#pragma once
#include "app/MousePointer.h"
#include "board/PointerInput.h"

// The mouse as the board reads it in this logic update: a press counts from the events, so
// a press and release that came in the same update (a quick tap) still press.
inline TPointerInput PointerOnBoard(const TMousePointer& mouse) {
    return TPointerInput{mouse.x, mouse.y, mouse.b1 != 0, mouse.h1 > 0};
}
