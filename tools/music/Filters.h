/*
 * Builds second-order filter coefficients from a frequency and a Q or shelf gain at the fixed 44.1
 * kHz rate, and runs one section sample by sample. The coefficients come out already divided by
 * a0, so `FilterState::Run` needs no division; it keeps two delay values between calls.
 */
#pragma once
// Second-order filter sections (RBJ cookbook) for the mastering step and its report.
#include <cmath>

namespace music {

constexpr int kRate = 44100;

// Coefficients normalised so that a0 = 1.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

inline Biquad HighPass(double hz, double q) {
    const double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

inline Biquad LowPass(double hz, double q) {
    const double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

inline Biquad HighShelf(double hz, double gainDb) {
    // A is 10^(gain/40): a 3 dB shelf gives A ≈ 1.189.
    const double A = std::pow(10.0, gainDb / 40), w = 2 * M_PI * hz / kRate, c = std::cos(w);
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0), sq = 2 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) - (A - 1) * c + sq;
    return {A * ((A + 1) + (A - 1) * c + sq) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
            A * ((A + 1) + (A - 1) * c - sq) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
            ((A + 1) - (A - 1) * c - sq) / a0};
}

// One running section (transposed direct form II).
struct FilterState {
    Biquad f;
    double z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = f.b0 * x + z1;
        // z1 takes the old z2 before z2 is overwritten; swapping these two lines would lose a
        // sample of delay.
        z1 = f.b1 * x - f.a1 * y + z2;
        z2 = f.b2 * x - f.a2 * y;
        return y;
    }
};

}  // namespace music
