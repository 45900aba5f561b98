#include "rules/SeededRandom.h"

#include <cmath>
#include <utility>

namespace {
constexpr int DEFAULT_SEED = 4660;
}  // namespace

// PCG32 (XSH-RR output over a 64-bit LCG): small, fast, statistically sound, and the
// same sequence on every compiler and machine, so a seed replays a game exactly.
namespace {
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;
}  // namespace

TRandom::TRandom() { Seed(DEFAULT_SEED); }

void TRandom::Seed(int seed) {
    int effective = seed & 0x7FFFFFFF;
    if (effective == 0 || effective == 0x7FFFFFFF) effective = DEFAULT_SEED;
    seed_ = effective;
    state_ = 0;
    Next();
    state_ += static_cast<std::uint64_t>(effective);
    Next();
}

std::uint32_t TRandom::Next() {
    const std::uint64_t old = state_;
    state_ = old * MULTIPLIER + INCREMENT;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

// Uniform in [0, range) by rejection, so no value is favoured (range 0 means 2^32).
std::uint32_t TRandom::Below(std::uint64_t range) {
    if (range >= (1ULL << 32)) return Next();
    const auto bound = static_cast<std::uint32_t>(range);
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

int TRandom::Rand(int min, int max) {
    if (min > max) std::swap(min, max);
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(range));
}

double TRandom::Rnd(double min, double max) {
    // 53 random bits: every double in [0, 1) on the 2^-53 grid is equally likely.
    const std::uint64_t high = Next() >> 5, low = Next() >> 6;
    const double unit = static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
    const double value = min + unit * (max - min);
    // Rounding can carry min + unit * (max - min) onto max itself; keep the range half open.
    if (max > min && value >= max) return std::nextafter(max, min);
    return value;
}
