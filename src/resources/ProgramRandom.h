#pragma once

// The program's own generator, seeded with the run's seed (--seed or the clock): the
// pointer's sparkle, ambient sounds and the other cosmetic draws outside the board.
void SeedRnd(int seed);
int RndSeed();                         // the seed in force (see TRandom::Seed)
int Rand(int min, int max);            // inclusive; the bounds may come in either order
double Rnd(double min = 0, double max = 1);  // in [min, max)
