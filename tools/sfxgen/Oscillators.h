#pragma once
#include <cstdint>
#include <vector>

#include "Signal.h"

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited oscillator whose pitch follows a curve (Hz). `pulseWidth` shapes Square.
Signal Osc(Wave wave, const Curve& hz, double length, double pulseWidth = 0.5, double phase = 0.0);
// Two-operator FM: a sine carrier modulated by a sine at `ratio` times its pitch with the
// given modulation index over time. Bells, plucks and glassy tones.
Signal Fm(const Curve& hz, double ratio, const Curve& index, double length);

// One partial of an additive tone: pitch ratio, level and decay time constant.
struct Partial {
    double ratio, level, tau;
};
// Additive struck tone (bells, glass, marimba): each partial decays on its own.
Signal Struck(double hz, const std::vector<Partial>& partials, double length, double attack = 0.002);

// Deterministic noise so that every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next();          // uniform -1..1
    double Uniform(double a, double b);
    Signal White(double length);
    Signal Pink(double length);
    Signal Brown(double length);

private:
    std::uint32_t state_;
};
