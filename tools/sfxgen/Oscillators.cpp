/*
 * The oscillators advance a phase held in 0..1 by hz/kRate at each sample and evaluate the pitch
 * curve at that sample's time. Saw and square subtract PolyBlep corrections at their jumps to
 * reduce aliasing. Struck sums decaying sines one partial at a time and then fades the end. Noise
 * is a 32-bit xorshift generator, and every call to Next, Uniform, White, Pink or Brown advances
 * the same state. The output therefore depends on both the seed and the order of the calls.
 */
#include "Oscillators.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Polynomial correction of a unit step at phase 0, spread over one sample on each side.
double PolyBlep(double phase, double step) {
    // Just after the wrap, x runs from 0 to 1 and the correction runs from −1 to 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    // Just before the wrap, x runs from −1 to 0 and the correction runs from 0 to 1.
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

Signal Osc(Wave wave, const Curve& hz, double length, double pulseWidth, double phase) {
    Signal out(Samples(length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The phase step per sample is capped at 0.45. Example: 441 Hz gives a step of 0.01.
        const double step = std::min(0.45, hz(TimeOf(i)) / kRate);
        double v = 0.0;
        switch (wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            // The ramp runs from −1 to 1 and jumps down at the wrap. Subtracting the blep rounds
            // off that jump.
            case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
            case Wave::Triangle: v = 4.0 * std::abs(phase - 0.5) - 1.0; break;  // overtones fall fast
            case Wave::Square: {
                // Shifting by 1 − pulseWidth moves the falling edge at pulseWidth to phase 0, so
                // the same blep can correct it.
                double shifted = phase + 1.0 - pulseWidth;
                shifted -= std::floor(shifted);
                v = (phase < pulseWidth ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(shifted, step);
                break;
            }
        }
        out[i] = static_cast<float>(v);
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Signal Fm(const Curve& hz, double ratio, const Curve& index, double length) {
    Signal out(Samples(length));
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double f = hz(t);
        // The index(t) value scales the modulator's sine in radians inside the carrier's phase.
        out[i] = static_cast<float>(std::sin(kTwoPi * carrier + index(t) * std::sin(kTwoPi * modulator)));
        carrier += f / kRate;
        modulator += f * ratio / kRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    return out;
}

Signal Struck(double hz, const std::vector<Partial>& partials, double length, double attack) {
    Signal out(Samples(length), 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials at or above 19845 Hz are skipped. Example: GlassTone at note 108 (about 4186
        // Hz) drops its 5.43 partial, which would be about 22730 Hz.
        if (f >= kRate * 0.45) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = TimeOf(i);
            // A linear attack multiplies each partial's own exponential decay.
            const double env = (t < attack ? t / attack : 1.0) * std::exp(-t / p.tau);
            out[i] += static_cast<float>(p.level * env * std::sin(kTwoPi * f * t));
        }
    }
    // A tone cut off while still ringing would click: let the last part fade smoothly.
    const std::size_t fade = std::min(out.size(), Samples(std::min(0.1, length * 0.25)));
    // The fade counts back from the last sample, which gets gain 0. Its length is the smaller of
    // 0.1 s and a quarter of the tone, so a 0.4 s tone fades over 4410 samples.
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / fade));
    return out;
}

double Noise::Next() {
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The largest state, 4294967295, maps to 1, and small states map to near −1.
    return state_ / 2147483647.5 - 1.0;
}

// Next() is mapped from −1..1 to 0..1 and then to a..b.
double Noise::Uniform(double a, double b) { return a + (b - a) * (Next() * 0.5 + 0.5); }

Signal Noise::White(double length) {
    Signal out(Samples(length));
    for (float& v : out) v = static_cast<float>(Next());
    return out;
}

Signal Noise::Pink(double length) {
    // A sum of one-pole filtered noises approximating a -3 dB per octave slope.
    Signal out(Samples(length));
    // b6 holds the previous sample's scaled input, so it adds a one-sample delay.
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& v : out) {
        const double w = Next();
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        v = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11);
        b6 = w * 0.115926;
    }
    return out;
}

Signal Noise::Brown(double length) {
    Signal out(Samples(length));
    double level = 0;
    for (float& v : out) {
        // A leaky integrator: dividing by 1.02 pulls the level back towards zero so it cannot
        // drift without bound.
        level = (level + 0.02 * Next()) / 1.02;
        v = static_cast<float>(level * 3.5);
    }
    return out;
}
