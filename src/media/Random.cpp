#include "media/Random.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <utility>

namespace {

constexpr int DEFAULT_SEED = 4660;

// PCG32 (XSH-RR output over a 64-bit LCG): small, fast, statistically sound, and the
// same sequence on every compiler and machine, so a seed replays a game exactly.
struct Pcg32 {
    std::uint64_t state = 0;
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
    static constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;

    void Seed(std::uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * MULTIPLIER + INCREMENT;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
    }
};

struct Generator {
    Pcg32 pcg;
    int seed = DEFAULT_SEED;
    Generator() { pcg.Seed(DEFAULT_SEED); }
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

// Uniform in [0, range) by rejection, so no value is favoured (range 0 means 2^32).
std::uint32_t Below(std::uint64_t range) {
    Pcg32& pcg = TheGenerator().pcg;
    if (range >= (1ULL << 32)) return pcg.Next();
    const auto bound = static_cast<std::uint32_t>(range);
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t r = pcg.Next();
        if (r >= threshold) return r % bound;
    }
}

double ToRadians(double degrees) {
    // Reduced first, so that large angles keep their precision.
    return std::fmod(degrees, 360.0) * (std::numbers::pi / 180.0);
}

const char* const MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void SeedRnd(int seed) {
    int effective = seed & 0x7FFFFFFF;
    if (effective == 0 || effective == 0x7FFFFFFF) effective = DEFAULT_SEED;
    Generator& generator = TheGenerator();
    generator.seed = effective;
    generator.pcg.Seed(static_cast<std::uint64_t>(effective));
}

int RndSeed() { return TheGenerator().seed; }

int Rand(int min, int max) {
    if (min > max) std::swap(min, max);
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(range));
}

double Rnd(double min, double max) {
    Pcg32& pcg = TheGenerator().pcg;
    // 53 random bits: every double in [0, 1) on the 2^-53 grid is equally likely.
    const std::uint64_t high = pcg.Next() >> 5, low = pcg.Next() >> 6;
    const double unit = static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
    const double value = min + unit * (max - min);
    // Rounding can carry min + unit * (max - min) onto max itself; keep the range half open.
    if (max > min && value >= max) return std::nextafter(max, min);
    return value;
}

double SinDeg(double degrees) { return std::sin(ToRadians(degrees)); }
double CosDeg(double degrees) { return std::cos(ToRadians(degrees)); }
double TanDeg(double degrees) { return std::tan(ToRadians(degrees)); }

std::string CurrentDate() {
    const std::tm now = LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d %s %04d", now.tm_mday, MONTHS[now.tm_mon], now.tm_year + 1900);
    return text;
}

std::string CurrentTime() {
    const std::tm now = LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    return text;
}
