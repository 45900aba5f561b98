/*
 * A state-variable filter runs per sample and recomputes its coefficients from the cutoff curve at
 * each sample's time, so the cutoff can sweep. It keeps its two integrator states ic1 and ic2
 * across samples. The low, high and band wrappers differ only in which combination of those states
 * they output. The one-pole filters use a fixed cutoff, and the high pass is derived from the low
 * pass.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Mode { Low, High, Band };

Signal Svf(const Signal& in, const Curve& cutoff, double q, Mode mode) {
    Signal out(in.size());
    double ic1 = 0, ic2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Clamping the cutoff to 10 Hz up to 0.45 × 44100 = 19845 Hz keeps tan() finite and well
        // away from Nyquist.
        const double fc = std::clamp(cutoff(TimeOf(i)), 10.0, kRate * 0.45);
        const double g = std::tan(M_PI * fc / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in[i] - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        double y = v2;
        // The high pass is the input minus the damped band part and the low part.
        if (mode == Mode::High) y = in[i] - k * v1 - v2;
        else if (mode == Mode::Band) y = k * v1;
        out[i] = static_cast<float>(y);
    }
    return out;
}

}  // namespace

Signal LowPass(const Signal& in, const Curve& cutoff, double q) { return Svf(in, cutoff, q, Mode::Low); }
Signal HighPass(const Signal& in, const Curve& cutoff, double q) { return Svf(in, cutoff, q, Mode::High); }
Signal BandPass(const Signal& in, const Curve& centre, double q) { return Svf(in, centre, q, Mode::Band); }

Signal OnePoleLowPass(const Signal& in, double cutoff) {
    // Example: a 6500 Hz cutoff gives a ≈ exp(−0.926) ≈ 0.40.
    const double a = std::exp(-2.0 * M_PI * cutoff / kRate);
    Signal out(in.size());
    double y = 0;
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<float>(y = (1 - a) * in[i] + a * y);
    return out;
}

Signal OnePoleHighPass(const Signal& in, double cutoff) {
    Signal low = OnePoleLowPass(in, cutoff);
    // Subtracting the low-passed copy in place leaves the part above the cutoff.
    for (std::size_t i = 0; i < low.size(); ++i) low[i] = in[i] - low[i];
    return low;
}
