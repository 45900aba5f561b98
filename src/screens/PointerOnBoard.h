#pragma once
#include "ui/InputSnapshot.h"
#include "board/PointerInput.h"

// The mouse as the board reads it in this logic update: a press counts from the events, so
// a press and release that came in the same update (a quick tap) still press.
inline TPointerInput PointerOnBoard(const TInputSnapshot& input) {
    return TPointerInput{input.PointerX(), input.PointerY(), input.ButtonHeld(1) != 0, input.ButtonHits(1) > 0};
}
