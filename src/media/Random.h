#pragma once
#include <cstdint>
#include <string>

// A random generator of its own: a seed reproduces its sequence exactly, on every machine.
// Only the low 31 bits of a seed count; a seed whose low 31 bits are all zeros or all
// ones is replaced by 4660. The board owns one for its rules and one for its effects, so
// what is drawn on the screen never changes the game that is played.
class TRandom {
public:
    TRandom();
    explicit TRandom(int seed) : TRandom() { Seed(seed); }
    void Seed(int seed);
    int SeedInForce() const { return seed_; }
    int Rand(int min, int max);                  // inclusive; the bounds may come in either order
    double Rnd(double min = 0, double max = 1);  // in [min, max)

private:
    std::uint32_t Next();
    std::uint32_t Below(std::uint64_t range);
    std::uint64_t state_ = 0;
    int seed_ = 0;
};

// The program's own generator, seeded with the run's seed (--seed or the clock): the
// pointer's sparkle, ambient sounds and the other cosmetic draws outside the board.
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
