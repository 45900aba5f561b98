/*
 * Builds the shared timbres from the generator's primitives. Each struck tone is a table of
 * partials {ratio, level, decay time constant} handed to Struck with a short attack. BrassNote
 * stacks three detuned saws that share one pitch curve, sweeps a low pass open over them and
 * shapes the result with an ADSR. Crumble and Whoosh are noise-based, and each seeds its own
 * Noise, so a given seed always gives the same sound.
 */
#include "Common.h"

#include <cmath>

// Equal-tempered pitch from a MIDI note number: note 69 gives 440 Hz, note 81 gives 880 Hz and
// note 60 gives about 261.6 Hz.
double Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// `ring` scales only the decay times, not the levels: with ring 0.4 the fundamental's time
// constant drops from 0.45 s to 0.18 s.
Signal GlassTone(double hz, double length, double ring) {
    return Struck(hz,
                  {{1.0, 1.0, 0.45 * ring},
                   {2.0, 0.35, 0.25 * ring},
                   {3.01, 0.18, 0.12 * ring},
                   {4.17, 0.1, 0.06 * ring},
                   {5.43, 0.05, 0.03 * ring}},
                  length, 0.0015);
}

Signal MalletTone(double hz, double length) {
    return Struck(hz, {{1.0, 1.0, 0.22}, {3.93, 0.3, 0.05}, {9.8, 0.06, 0.012}}, length, 0.0012);
}

// The 0.5 partial sits an octave below the nominal pitch and has the longest decay (0.9 s), so it
// outlasts the rest of the tone.
Signal BellTone(double hz, double length) {
    return Struck(hz,
                  {{0.5, 0.25, 0.9}, {1.0, 1.0, 0.6}, {1.19, 0.3, 0.4}, {1.5, 0.25, 0.3},
                   {2.0, 0.3, 0.25}, {2.52, 0.15, 0.15}, {3.0, 0.08, 0.1}},
                  length, 0.002);
}

Signal HarpTone(double hz, double length) {
    return Struck(hz, {{1, 1.0, 0.9}, {2, 0.45, 0.45}, {3, 0.22, 0.3}, {4, 0.1, 0.2}, {5, 0.05, 0.12}},
                  length, 0.003);
}

Signal BrassNote(double hz, double length, double brightness) {
    // A quick pitch scoop and a slow vibrato make it sound played rather than switched on.
    auto pitch = [hz](double t) {
        // The pitch starts 2.5% flat and settles quickly: at t = 0.03 s it is still about 0.9%
        // flat.
        const double scoop = 1.0 - 0.025 * std::exp(-t / 0.03);
        // The vibrato depth ramps in linearly over the first 0.3 s, so the note starts steady.
        const double vibrato = 1.0 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3);
        return hz * scoop * vibrato;
    };
    // The copies are 0.3% sharp and flat and start at phases 0.3 and 0.6 so that their edges do
    // not coincide. The 0.5 argument is a pulse width, which Saw ignores.
    Signal tone = Osc(Wave::Saw, pitch, length) +
                  Osc(Wave::Saw, [&](double t) { return pitch(t) * 1.003; }, length, 0.5, 0.3) +
                  Osc(Wave::Saw, [&](double t) { return pitch(t) * 0.997; }, length, 0.5, 0.6);
    auto cutoff = [hz, brightness](double t) {
        const double open = 1.0 - std::exp(-t / 0.04);
        // Example with hz 440 and brightness 1: at t = 0 the cutoff is 660 Hz. Long after the
        // attack it settles near 440 × (1.5 + 5 × 0.75) = 2310 Hz.
        return hz * (1.5 + 5.0 * brightness * open * (0.75 + 0.25 * std::exp(-t / 0.3)));
    };
    tone = LowPass(tone, cutoff, 0.9);
    return tone * Adsr(0.03, 0.15, 0.75, 0.12, length) * 0.35;
}

Signal Crumble(unsigned seed, int grains, double spread, double lowHz, double highHz) {
    Noise noise(seed);
    Signal out;
    for (int g = 0; g < grains; ++g) {
        // Raising the uniform value to the power 1.6 bunches the grains towards the start of the
        // spread.
        const double at = spread * std::pow(noise.Uniform(0, 1), 1.6);
        const double length = noise.Uniform(0.004, 0.018);
        const double centre = noise.Uniform(lowHz, highHz);
        Signal grain = BandPass(noise.White(length + 0.01), Constant(centre), 2.0) *
                       Pluck(0.0005, length / 3, length + 0.01);
        // Each grain gets a random level that is scaled down by its start time, reaching 40% for a
        // grain at the end of the spread.
        MixAt(out, grain, at, noise.Uniform(0.4, 1.0) * (1.0 - 0.6 * at / spread));
    }
    return LowPass(out, Constant(7000));
}

Signal Whoosh(unsigned seed, const Curve& centre, double q, double length) {
    Noise noise(seed);
    Signal air = noise.Pink(length) * 0.6;
    // White noise mixed in at 0.4 on top of pink at 0.6 adds brightness before the band pass.
    MixAt(air, noise.White(length), 0.0, 0.4);
    // Air without the hiss: the top octave only makes a whoosh sound harsh.
    return OnePoleLowPass(BandPass(air, centre, q), 6500);
}
