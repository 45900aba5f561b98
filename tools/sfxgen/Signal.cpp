/*
 * Converts between seconds and samples, builds Curves and envelopes, and does arithmetic on Signal
 * vectors. Multiplying two signals truncates the result to the shorter one. Adding signals or
 * calling MixAt grows the target with zeros. Declick and FadeOut modify a finished signal in
 * place.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

// Rounds to the nearest sample and treats negative times as zero: 0.5 s gives 22050 samples.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5); }
double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kRate; }

Curve Constant(double value) {
    return [value](double) { return value; };
}

Curve Glide(double a, double b, double seconds) {
    return [=](double t) {
        if (t >= seconds) return b;
        // The curve is geometric in t, so b/a must be positive for pow to give a real value.
        // Example: Glide(260, 1040, 0.6) gives 520 at t = 0.3.
        return a * std::pow(b / a, std::max(0.0, t) / seconds);
    };
}

Curve Line(double a, double b, double seconds) {
    return [=](double t) {
        if (t >= seconds) return b;
        return a + (b - a) * std::max(0.0, t) / seconds;
    };
}

Signal Adsr(double attack, double decay, double sustain, double release, double length) {
    Signal env(Samples(length));
    const double releaseStart = std::max(0.0, length - release);
    for (std::size_t i = 0; i < env.size(); ++i) {
        const double t = TimeOf(i);
        double v;
        // With attack 0 this branch is never taken, because t is never negative, so there is no
        // division by zero. Likewise, decay 0 skips the decay branch.
        if (t < attack) v = t / attack;
        else if (t < attack + decay) v = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else v = sustain;
        // The release multiplies whatever stage is current, so a release that starts during the
        // attack scales the rising ramp.
        if (t > releaseStart && release > 0) v *= std::max(0.0, 1.0 - (t - releaseStart) / release);
        env[i] = static_cast<float>(v);
    }
    return env;
}

Signal Pluck(double attack, double tau, double length) {
    Signal env(Samples(length));
    for (std::size_t i = 0; i < env.size(); ++i) {
        const double t = TimeOf(i);
        env[i] = static_cast<float>(t < attack ? t / attack : std::exp(-(t - attack) / tau));
    }
    return env;
}

Signal& operator*=(Signal& a, const Signal& b) {
    // The product is truncated to the shorter signal, so an envelope shorter than the sound cuts
    // the sound off.
    a.resize(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) a[i] *= b[i];
    return a;
}
Signal& operator*=(Signal& a, double gain) {
    for (float& v : a) v = static_cast<float>(v * gain);
    return a;
}
Signal operator*(Signal a, const Signal& b) { return a *= b; }
Signal operator*(Signal a, double gain) { return a *= gain; }
Signal operator+(Signal a, const Signal& b) {
    MixAt(a, b, 0.0);
    return a;
}

void MixAt(Signal& target, const Signal& source, double at, double gain) {
    const std::size_t start = Samples(at);
    // The target grows with zeros when the source would run past its end, so mixing into an empty
    // Signal works.
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += static_cast<float>(source[i] * gain);
}

Signal Reverse(Signal s) {
    std::reverse(s.begin(), s.end());
    return s;
}

void Declick(Signal& s, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(s.size(), Samples(fadeIn));
    const std::size_t out = std::min(s.size(), Samples(fadeOut));
    // The fade-in rises from 0 at the first sample. The fade-out loop counts back from the end, so
    // the last sample gets gain 0.
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void FadeOut(Signal& s, double length, double fade) {
    // The signal is truncated first, so the fade always ends at the new end.
    s.resize(std::min(s.size(), Samples(length)));
    const std::size_t n = std::min(s.size(), Samples(fade));
    for (std::size_t i = 0; i < n; ++i) {
        // Raised cosine: no corner where the fade starts, exact silence at the end.
        const double g = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / n);
        s[s.size() - 1 - i] *= static_cast<float>(g);
    }
}

Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

double Peak(const Signal& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

Signal SoftClip(Signal s, double drive) {
    const double norm = std::tanh(drive);
    // Dividing by tanh(drive) makes an input of 1 map to 1. With drive 2, an input of 0.5 becomes
    // tanh(1)/tanh(2) ≈ 0.79.
    for (float& v : s) v = static_cast<float>(std::tanh(v * drive) / norm);
    return s;
}
