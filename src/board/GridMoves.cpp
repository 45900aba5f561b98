// The move search (the opening fill, the dead-board test and the hints use it), the flash
// that sweeps over the gems, and the small hooks that bonus items and hints build on.
#include <algorithm>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "media/Audio.h"

#include "resources/ChannelArray.h"
#include "rules/MoveSearch.h"

int TGameGrid::NoMoreMoves(int n) {
    int count = 0;
    const TBoardState state = Board.State();
    const bool found = TMoveSearch(state).ForEach([&](const TMove& move) {
        if (n != 0 && ++count < n) return false;
        DebugX = move.hintX;
        DebugY = move.hintY;
        // The other gem of the swap, so a hint can show both and which way they go.
        const bool hintIsSource = move.hintX == move.x && move.hintY == move.y;
        DebugX2 = move.bonus ? -1 : (hintIsSource ? move.x2 : move.x);
        DebugY2 = move.bonus ? -1 : (hintIsSource ? move.y2 : move.y);
        if (!move.bonus) HintGemType = move.colour;
        return true;
    });
    if (found) return 0;
    if (n >= 1 && count >= 1) HintCurrent = 1;
    DebugX = DebugY = DebugX2 = DebugY2 = -1;
    return 1;
}

bool TGameGrid::Settled() const {
    if (BlockInput || SwapCounter > 0 || Board.Bonuses.Count() > 0) return false;
    if (Board.Gems)
        for (const auto& g : Board.Gems->Items)
            if (g->dy != 0 || g->GemType == -1 || g->Swapping) return false;
    for (int x = 0; x < levelwidth; ++x) {
        for (int y = 0; y < levelheight; ++y) {
            const TCell* cell = Board.CellAt(x, y);
            const TGem* g = cell && cell->active ? cell->Gem.get() : nullptr;
            if (!g || g->locked || y + 1 >= levelheight) continue;
            // A gem over an empty cell is about to fall in the next wave.
            const TCell* below = Board.CellAt(x, y + 1);
            if (below && below->active && !below->Gem) return false;
        }
        // An empty segment top is about to get a new gem.
        if (MakeNewGems)
            for (int j = 0; j < Board.SegmentCount[x]; ++j)
                if (const TCell* top = Board.CellAt(x, Board.SegmentTop[x][j]); top && !top->Gem) return false;
    }
    return true;
}

void TGameGrid::StartNoMoreMoves() {
    RestorePointer();
    NoMore = 1;
    HintEnd();
    NoMoreCounter = LogicClock().TicksForMs(4000);
    BlockInput = 1;
    JiggleDirection = 1;
    if (SoundNoMore && Board.GemChannels) Board.GemChannels->PlayGameSound(*SoundNoMore, Board.AlarmChannel, 1.0f, 0.0f);
}

void TGameGrid::ManageNoMoreMoves() {
    if (Board.Host->OutroRunning()) return;
    if (NoMoreCounter <= 0) {
        if (NoMore || !Settled()) return;
        NoMore = NoMoreMoves(0);
        // The host makes the player lose, which starts the sequence below.
        if (NoMore) Board.Host->Quit();
        return;
    }
    const float burstAt = LogicClock().TicksForMs(3000);
    if (NoMoreCounter > burstAt) {
        // Board and music fade out together over the first second.
        const float u = std::clamp(
            1 - (LogicClock().TicksForMs(4000) - NoMoreCounter) / LogicClock().TicksForMs(1000), 0.0f, 1.0f);
        Board.Host->DeadBoardFade(u);
        alpha = u;
    }
    NoMoreCounter -= LogicClock().Delta;
    if (NoMoreCounter > burstAt) {
        JiggleOffset += JiggleDirection * LogicClock().Delta;
        if (JiggleDirection == 1 && JiggleOffset >= JiggleMax) JiggleDirection = -1;
        else if (JiggleDirection == -1 && JiggleOffset <= -JiggleMax) JiggleDirection = 1;
    } else {
        if (!Exploded) {
            if (SoundExplode && Board.GemChannels) Board.GemChannels->PlayGameSound(*SoundExplode, Board.ExplodeChannel, 1.0f, 0.0f);
            Exploded = 1;
            JiggleOffset = 0;
            JiggleDirection = 0;
            Board.Gems->SpreadAll();
        }
        Board.Gems->MoveAll();
    }
    if (NoMoreCounter <= 0) {
        NoMoreCounter = 0;
        Board.Art.MidHandleGems(0);
        NoMore = 0;
        Board.Host->RestartLevel();
    }
}

int TGameGrid::HintStart() {
    if (HintCounter > 0 || NoMore || NoMoreCounter > 0 || Board.Host->OutroRunning()) return 0;
    if (BlockInput || SwapCounter > 0) return 0;
    // A search past the last move resets HintCurrent, so the second search shows the first.
    if (NoMoreMoves(HintCurrent) && NoMoreMoves(HintCurrent)) {
        // A dead board has nothing to point at; never mark a cell off the board.
        HintX = HintY = HintX2 = HintY2 = -1;
        return 0;
    }
    Board.PlaySound(HintSound);
    HintCounter = HintLength;
    ++HintCurrent;
    HintX = DebugX;
    HintY = DebugY;
    HintX2 = DebugX2;
    HintY2 = DebugY2;
    if (const TCell* c = Board.CellAt(HintX, HintY); c && c->Gem) c->Gem->SetHintWobble(1);
    if (const TCell* c = Board.CellAt(HintX2, HintY2); c && c->Gem) c->Gem->SetHintWobble(1);
    return 1;
}

void TGameGrid::HintManage() {
    if (HintCounter <= 0) return;
    HintCounter -= LogicClock().Delta;
    if (HintCounter <= 0) HintEnd();
}

void TGameGrid::HintEnd() {
    HintCounter = 0;
    if (const TCell* c = Board.CellAt(HintX, HintY); c && c->Gem) c->Gem->SetHintWobble(0);
    if (const TCell* c = Board.CellAt(HintX2, HintY2); c && c->Gem) c->Gem->SetHintWobble(0);
}

void TGameGrid::SetupIntroFlash() {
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
        FlashColumn(++IntroColumn);
    }
}

void TGameGrid::FlashColumn(int column) {
    for (int y = 0; y < levelheight; ++y)
        if (const TCell* c = Board.CellAt(column, y); c && c->Gem) c->Gem->glow = 1.0f;
}

void TGameGrid::RandomFlash() {
    if (IntroColumn < levelwidth) return;
    if (Board.EffectsRandom.Rand(1, 100000) < 10 * LogicClock().Delta) SetupIntroFlash();
}
