// The board's side of the diagonal gauge: the "gauge full" text clock, the reminder while
// the diagonal swap waits unused, and the swap that uses it up.
#include <algorithm>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/GameGrid.h"

void TGameGrid::DiagonalManage() {
    DiagonalTextCounter = std::max(0.0f, DiagonalTextCounter - LogicClock().Delta);
    // The reminder waits while the level is won: the next level starts without the swap.
    if (DiagonalMoves != 1 || Board.Host->OutroRunning()) return;
    DiagonalReminderCounter -= LogicClock().Delta;
    if (DiagonalReminderCounter > 0) return;
    // A diagonal swap left unused for a minute is announced again.
    DiagonalReminderCounter = DiagonalReminderLength;
    DiagonalTextCounter = static_cast<float>(DiagonalTextLength);
    Board.PlaySound(SoundGaugeFull);
}

void TGameGrid::DiagonalUsed() {
    DiagonalGauge = 0;
    DiagonalMoves = 0;
    Board.PlaySound(SoundGaugeEmpty);
    Board.Host->GaugeEmptied();
}
