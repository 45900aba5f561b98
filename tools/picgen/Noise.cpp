/*
 * Deterministic hashing and 2D value noise. Hash mixes two coordinates and a seed into 32 bits,
 * and Hash01 scales that to [0, 1]. Noise blends the Hash01 values at the four surrounding lattice
 * corners using smoothstep weights. Fbm sums halving octaves, and TiledNoise wraps the lattice so
 * the pattern repeats.
 */
#include "Noise.h"

#include <cmath>

// Multiplies and xor-shifts so that neighbouring inputs give unrelated bits; the same three inputs
// always give the same value.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ x * 0x85EBCA6Bu ^ y * 0xC2B2AE35u;
    h ^= h >> 16; h *= 0x7FEB352Du;
    h ^= h >> 15; h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Dividing by 2^32 − 1 means both 0 and 1 can be returned.
double Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) { return Hash(x, y, seed) / 4294967295.0; }

namespace {
double Smooth(double t) { return t * t * (3 - 2 * t); }

double Lattice(int x, int y, std::uint32_t seed, int period) {
    if (period > 0) {
        // Adding the period after % keeps negative indices in range: with x = −1 and period 4, −1
        // % 4 is −1, and (−1 + 4) % 4 = 3.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    return Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
}

double Noise(double x, double y, std::uint32_t seed, int period) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Lattice(ix, iy, seed, period), b = Lattice(ix + 1, iy, seed, period);
    const double c = Lattice(ix, iy + 1, seed, period), d = Lattice(ix + 1, iy + 1, seed, period);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}
}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) { return Noise(x, y, seed, 0); }

// Dividing by the summed amplitudes keeps the result in [0, 1]. Each octave uses a seed 101 apart,
// and scaling by 2.03 instead of 2 keeps successive lattices from lining up.
double Fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + i * 101);
        total += amplitude;
        x *= 2.03; y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

double TiledNoise(double x, double y, int period, std::uint32_t seed) { return Noise(x, y, seed, period); }
