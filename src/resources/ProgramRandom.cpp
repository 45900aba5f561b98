/*
 * Forwards the program-wide random calls to a single TRandom, so seeding, reading the seed and
 * drawing numbers all share its state.
 */
#include "resources/ProgramRandom.h"

#include "rules/SeededRandom.h"

namespace {
// A function-local static is built on first use, whichever of the four calls comes first.
TRandom& ProgramGenerator() {
    static TRandom generator;
    return generator;
}
}  // namespace

void SeedRnd(int seed) { ProgramGenerator().Seed(seed); }
int RndSeed() { return ProgramGenerator().SeedInForce(); }
int Rand(int min, int max) { return ProgramGenerator().Rand(min, max); }
double Rnd(double min, double max) { return ProgramGenerator().Rnd(min, max); }
