#pragma once
#include <cstdint>

// A random generator of its own: a seed reproduces its sequence exactly, on every machine.
// Only the low 31 bits of a seed count; a seed whose low 31 bits are all zeros or all
// ones is replaced by 4660. The rules own one, the board's effects another and the program
// a third, so what is drawn on the screen never changes the game that is played.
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
