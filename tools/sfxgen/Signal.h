#pragma once
#include <cstddef>
#include <functional>
#include <vector>

// A mono signal at the generator's one sample rate, as floats in -1..1.
constexpr int kRate = 44100;
using Signal = std::vector<float>;
// A value that changes over time (seconds since the start of the sound): a pitch, a
// cutoff, a level.
using Curve = std::function<double(double)>;

std::size_t Samples(double seconds);
double TimeOf(std::size_t sample);

Curve Constant(double value);
// Exponential glide from a to b over the given time, then b.
Curve Glide(double a, double b, double seconds);
// Straight line from a to b over the given time, then b.
Curve Line(double a, double b, double seconds);

// Envelopes (0..1 gain curves over a signal of known length).
Signal Adsr(double attack, double decay, double sustain, double release, double length);
// Rises linearly over `attack`, then falls exponentially with time constant `tau`.
Signal Pluck(double attack, double tau, double length);

Signal& operator*=(Signal& a, const Signal& b);  // per-sample product, to the shorter
Signal& operator*=(Signal& a, double gain);
Signal operator*(Signal a, const Signal& b);
Signal operator*(Signal a, double gain);
Signal operator+(Signal a, const Signal& b);    // sum, to the longer

// Adds `source` into `target` starting at `at` seconds, growing the target as needed.
void MixAt(Signal& target, const Signal& source, double at, double gain = 1.0);
Signal Reverse(Signal s);
// Short linear fades at both ends so that a sound never starts or stops with a step.
void Declick(Signal& s, double fadeIn = 0.002, double fadeOut = 0.005);
// Ends the sound at `length` seconds (when longer), its last `fade` seconds faded smoothly to
// silence, so that a tail is never cut off with a step.
void FadeOut(Signal& s, double length, double fade);
Signal Silence(double seconds);
double Peak(const Signal& s);
Signal SoftClip(Signal s, double drive);
