#pragma once
#include <string>

// The program's one random generator. A seed reproduces a game exactly.
// Only the low 31 bits of a seed count; a seed whose low 31 bits are all zeros or all
// ones is replaced by 4660.
void SeedRnd(int seed);
int RndSeed();                         // the seed in force (after the rules above)
int Rand(int min, int max);            // inclusive; the bounds may come in either order
double Rnd(double min = 0, double max = 1);  // in [min, max)

// Trigonometry in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);

// Local date as "%d %b %Y" ("07 Mar 2026") and time as "%H:%M:%S".
std::string CurrentDate();
std::string CurrentTime();
