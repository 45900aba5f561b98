#pragma once
#include <cstdint>

// Deterministic value noise for painted textures: the same inputs give the same numbers
// on every machine (integer hashing, no library random generator).
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
double Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed);  // 0..1
double ValueNoise(double x, double y, std::uint32_t seed);            // 0..1, smooth
double Fbm(double x, double y, int octaves, std::uint32_t seed);      // 0..1
// Noise that wraps every `period` units in x and y (seamless tiles and loops).
double TiledNoise(double x, double y, int period, std::uint32_t seed);
