#include "board/Board.h"
#include "board/GameGrid.h"

bool TBoard::AtRest() const {
    if (!Grid || !Grid->Settled()) return false;
    const TGameGrid& g = *Grid;
    if (g.NoMore || g.NoMoreCounter > 0 || g.HintCounter > 0 || g.PointerGemType != 0 || g.JiggleOffset != 0 ||
        g.DiagonalTextCounter > 0)
        return false;
    for (const TParticleList* list : {&DebrisParticles, &EffectParticles, &WuzzetParticles, &ScoreParticles})
        if (list->Count() > 0) return false;
    // Sparks in flight are a burst, unless the full gauge throws them as its idle sparkle.
    return SparkleParticles.Count() == 0 || g.DiagonalGauge >= g.DiagonalGaugeMax;
}
