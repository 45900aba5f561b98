// How a level attempt ends, and the clocks that run beside the play: the level won once the
// board rests without a layer, the dead board and its four-second sequence, the gauge's
// points arriving, and the hint.
#include "rules/BoardRules.h"

void TBoardRules::LevelEndTest() {
    if (gold <= 0) LevelEndStart();
}

int TBoardRules::LevelEndStart() {
    if (won || !levelEndAllowed) return 0;
    won = 1;
    if (swapCounter > 0) {
        swapCounter = 0;
        failedMove = 0;
        SettleGem(swapSource, cx, cy);
        SettleGem(swapDest, dx, dy);
    }
    Emit(TRulesEventKind::LevelWon);
    CursorClear(2);
    HintEnd();
    blockInput = 1;
    // Every trapped creature runs free, then the board empties quietly.
    creatureHeard_ = 0;
    for (auto& g : gems)
        if (g->creature) Explode(*g, 0);
    Emit(TRulesEventKind::CreaturesLoose).creature = creatureHeard_;
    for (auto& g : gems) Explode(*g, 0);
    return 1;
}

void TBoardRules::StartNoMoreMoves() {
    // Points still on their way to the gauge are lost with the board.
    gaugePending.clear();
    noMore = 1;
    HintEnd();
    noMoreCounter = Ticks(4000);
    blockInput = 1;
}

void TBoardRules::ManageNoMoreMoves() {
    if (won) return;
    if (noMoreCounter <= 0) {
        if (noMore || !Settled()) return;
        noMore = NoMoreMoves(0);
        // Whoever plays the board makes the player lose, which starts the sequence below.
        if (noMore) Emit(TRulesEventKind::DeadBoard);
        return;
    }
    noMoreCounter -= delta_;
    if (noMoreCounter <= Ticks(3000) && !exploded) {
        exploded = 1;
        Emit(TRulesEventKind::DeadBoardBurst);
    }
    if (noMoreCounter <= 0) {
        noMoreCounter = 0;
        noMore = 0;
        Emit(TRulesEventKind::DeadBoardOver);
    }
}

void TBoardRules::ManageGauge() {
    for (std::size_t i = 0; i < gaugePending.size();) {
        float& left = gaugePending[i];
        left -= delta_;
        if (left > 0) {
            ++i;
            continue;
        }
        gaugePending.erase(gaugePending.begin() + static_cast<std::ptrdiff_t>(i));
        if (diagonalGauge >= diagonalGaugeMax) continue;
        ++diagonalGauge;
        Emit(TRulesEventKind::GaugePoint, nullptr, -1, -1, diagonalGauge);
        if (diagonalGauge >= diagonalGaugeMax) GaugeFilled();
    }
}

bool TBoardRules::FillGauge() {
    if (diagonalGauge >= diagonalGaugeMax) return false;
    gaugePending.clear();
    diagonalGauge = diagonalGaugeMax;
    GaugeFilled();
    return true;
}

void TBoardRules::GaugeFilled() {
    diagonalMoves = 1;
    diagonalReminderCounter = diagonalReminderLength;
    Emit(TRulesEventKind::GaugeFull);
}

int TBoardRules::HintStart() {
    if (hintCounter > 0 || noMore || noMoreCounter > 0 || won) return 0;
    if (blockInput || swapCounter > 0) return 0;
    // A search past the last move resets hintCurrent, so the second search shows the first.
    if (NoMoreMoves(hintCurrent) && NoMoreMoves(hintCurrent)) {
        // A dead board has nothing to point at; never mark a cell off the board.
        hintX = hintY = hintX2 = hintY2 = -1;
        return 0;
    }
    hintCounter = hintLength;
    ++hintCurrent;
    hintX = foundX;
    hintY = foundY;
    hintX2 = foundX2;
    hintY2 = foundY2;
    TRulesEvent e;
    e.kind = TRulesEventKind::HintShown;
    e.x = hintX, e.y = hintY, e.x2 = hintX2, e.y2 = hintY2;
    events_.push_back(e);
    return 1;
}

void TBoardRules::HintManage() {
    if (hintCounter <= 0) return;
    hintCounter -= delta_;
    if (hintCounter <= 0) HintEnd();
}

void TBoardRules::HintEnd() {
    hintCounter = 0;
    TRulesEvent e;
    e.kind = TRulesEventKind::HintEnded;
    e.x = hintX, e.y = hintY, e.x2 = hintX2, e.y2 = hintY2;
    const TRulesCell* first = CellAt(hintX, hintY);
    const TRulesCell* second = CellAt(hintX2, hintY2);
    e.gem = first && first->gem ? first->gem->id : 0;
    e.b = second && second->gem ? second->gem->id : 0;
    events_.push_back(e);
}
