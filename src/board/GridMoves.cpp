// The dead board's alarm, shake and burst, the hint as the rules find it, and the flash
// that sweeps over the gems.
#include <algorithm>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "media/Audio.h"

#include "resources/ChannelArray.h"

// The rules decide whether a move is left; the grid only forwards the count it is given.
int TGameGrid::NoMoreMoves(int n) { return Board.Rules.NoMoreMoves(n); }

bool TGameGrid::Settled() const { return Board.Rules.Settled(); }

// Drops any bonus the pointer carries and starts the shake moving in the positive direction. The
// alarm plays only when both the sound and the gem channels exist.
void TGameGrid::StartNoMoreMoves() {
    RestorePointer();
    Board.Rules.StartNoMoreMoves();
    JiggleDirection = 1;
    if (const auto& alarm = Board.Art.SoundNoMore; alarm && Board.GemChannels)
        Board.GemChannels->PlayGameSound(*alarm, Board.AlarmChannel, 1.0f, 0.0f);
    Board.TakeRulesEvents();
}

// before is the rules' dead-board counter read before this update's StepMoves, and zero or less
// means no dead board is running. The counter falls from 4000 ms of ticks. For example, before at
// 3500 ms gives u = 1 - 500/1000 = 0.5.
void TGameGrid::ManageNoMoreMoves(float before) {
    if (before <= 0) return;
    const float burstAt = LogicClock().TicksForMs(3000);
    if (before > burstAt) {
        // Board and music fade out together over the first second.
        const float u = std::clamp(
            1 - (LogicClock().TicksForMs(4000) - before) / LogicClock().TicksForMs(1000), 0.0f, 1.0f);
        Board.Host->DeadBoardFade(u);
        alpha = u;
    }
    // This value is read after the step. Above the 3000 ms mark the board shakes between
    // -JiggleMax and JiggleMax, and below it the gems move in the burst.
    const float after = Board.Rules.noMoreCounter;
    if (after > burstAt) {
        JiggleOffset += JiggleDirection * LogicClock().Delta;
        if (JiggleDirection == 1 && JiggleOffset >= JiggleMax) JiggleDirection = -1;
        else if (JiggleDirection == -1 && JiggleOffset <= -JiggleMax) JiggleDirection = 1;
    } else {
        Board.Gems->MoveAll();
    }
    // Once the board reports the dead-board sequence over, the level restarts.
    if (Board.TakeDeadBoardOver()) {
        Board.Art.MidHandleGems(0);
        NoMore = 0;
        Board.Host->RestartLevel();
    }
}

// While the outro runs, no hint is asked of the rules and 0 is returned.
int TGameGrid::HintStart() {
    if (Board.Host->OutroRunning()) return 0;
    const int shown = Board.Rules.HintStart();
    Board.TakeRulesEvents();
    return shown;
}

void TGameGrid::HintEnd() {
    Board.Rules.HintEnd();
    Board.TakeRulesEvents();
}

void TGameGrid::SetupIntroFlash() {
    // Columns light up 50 ms apart, starting with column 0 at once.
    IntroLimit = LogicClock().TicksForMs(50);
    IntroCounter = 0;
    IntroColumn = 0;
    FlashColumn(0);
}

void TGameGrid::IntroFlash() {
    if (IntroColumn >= levelwidth) return;
    IntroCounter += LogicClock().Delta;
    if (IntroCounter >= IntroLimit) {
        IntroCounter = 0;
        // The counter restarts at zero rather than keeping the excess. The sweep ends once
        // IntroColumn reaches levelwidth.
        FlashColumn(++IntroColumn);
    }
}

void TGameGrid::FlashColumn(int column) {
    for (int y = 0; y < levelheight; ++y)
        if (const TCell* c = Board.CellAt(column, y); c && c->Gem) c->Gem->glow = 1.0f;
}

void TGameGrid::RandomFlash() {
    if (IntroColumn < levelwidth) return;
    // A new sweep starts only after the last one ended. A longer update has a higher chance,
    // because the draw from 1..100000 is compared against 10 * Delta.
    if (Board.EffectsRandom.Rand(1, 100000) < 10 * LogicClock().Delta) SetupIntroFlash();
}
