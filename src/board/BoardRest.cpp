#include "board/Board.h"
#include "board/GameGrid.h"

bool TBoard::AtRest() const {
    if (!Grid || !Rules.Settled()) return false;
    if (Rules.noMore || Rules.noMoreCounter > 0 || Rules.hintCounter > 0 || !Rules.gaugePending.empty()) return false;
    const TGameGrid& g = *Grid;
    if (g.PointerGemType != 0 || g.JiggleOffset != 0 || g.DiagonalTextCounter > 0) return false;
    for (const TParticleList* list : {&DebrisParticles, &EffectParticles, &WuzzetParticles, &ScoreParticles})
        if (list->Count() > 0) return false;
    // Sparks in flight are a burst, unless the full gauge throws them as its idle sparkle.
    return SparkleParticles.Count() == 0 || Rules.diagonalGauge >= Rules.diagonalGaugeMax;
}
