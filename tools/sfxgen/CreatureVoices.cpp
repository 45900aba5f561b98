// Seven little creatures, each with its own call: a buzzing voice source shaped by vowel
// formants, pitched high and small.
#include <cmath>

#include "Common.h"
#include "Effects.h"

namespace {

struct Vowel {
    double f1, f2, f3;
};
// Formants of a child's vowels, raised further for a small creature.
constexpr double kSmall = 1.2;
const Vowel kA{1000 * kSmall, 1400 * kSmall, 3000 * kSmall};
const Vowel kE{600 * kSmall, 2300 * kSmall, 3200 * kSmall};
const Vowel kI{380 * kSmall, 2900 * kSmall, 3600 * kSmall};
const Vowel kO{600 * kSmall, 1000 * kSmall, 2900 * kSmall};
const Vowel kU{400 * kSmall, 850 * kSmall, 2700 * kSmall};

struct Syllable {
    double start, length;
    double pitchFrom, pitchTo;
    Vowel from, to;
    double level = 1.0;
};

Signal Syllables(const std::vector<Syllable>& syllables, double vibrato, double breathiness, unsigned seed) {
    Signal out;
    Noise breath(seed);
    for (const Syllable& s : syllables) {
        auto mix = [&s](double t) { return std::clamp(t / s.length, 0.0, 1.0); };
        auto pitch = [&](double t) {
            const double glide = s.pitchFrom * std::pow(s.pitchTo / s.pitchFrom, mix(t));
            return glide * (1.0 + vibrato * std::sin(2 * M_PI * 7.0 * t));
        };
        Signal source = Osc(Wave::Saw, pitch, s.length);
        MixAt(source, OnePoleHighPass(breath.White(s.length), 1500), 0.0, breathiness);
        auto formant = [&](double Vowel::*f) {
            return [&, f](double t) { return s.from.*f + (s.to.*f - s.from.*f) * mix(t); };
        };
        Signal voiced = BandPass(source, formant(&Vowel::f1), 5.0);
        MixAt(voiced, BandPass(source, formant(&Vowel::f2), 7.0), 0.0, 0.6);
        MixAt(voiced, BandPass(source, formant(&Vowel::f3), 9.0), 0.0, 0.25);
        voiced *= Adsr(std::min(0.025, s.length * 0.2), 0.05, 0.85, std::min(0.08, s.length * 0.4), s.length);
        MixAt(out, voiced, s.start, s.level);
    }
    // Rounder and smaller: the buzz of the source above the voice's formants goes.
    out = LowPass(out, Constant(5500));
    out = Reverb(out, 0.3, 0.5, 0.12, 0.25);
    Declick(out);
    return out;
}

}  // namespace

Signal CreatureVoice(int n) {
    switch (n) {
        case 1:  // "Wheee!": a joyful rising slide
            return Syllables({{0.0, 0.5, 520, 980, kU, kI}}, 0.02, 0.08, 201);
        case 2:  // "Yip-pee!": two syllables, the second higher
            return Syllables({{0.0, 0.13, 700, 760, kI, kI}, {0.17, 0.3, 880, 1040, kE, kI}}, 0.015, 0.06, 202);
        case 3:  // "Hoo-hoo": a low, round, owlish call
            return Syllables({{0.0, 0.18, 360, 400, kU, kO, 1.0}, {0.24, 0.28, 420, 330, kU, kO, 0.9}}, 0.02, 0.12,
                             203);
        case 4:  // "Hee-hee-hee-hee": a quick giggle
            return Syllables({{0.0, 0.08, 760, 800, kE, kI},
                              {0.1, 0.08, 820, 860, kE, kI},
                              {0.2, 0.08, 780, 820, kE, kI},
                              {0.3, 0.12, 720, 700, kE, kI, 0.8}},
                             0.01, 0.15, 204);
        case 5:  // "Woo-hoo!": a dip and a leap
            return Syllables({{0.0, 0.16, 480, 400, kU, kO}, {0.2, 0.3, 560, 860, kU, kO}}, 0.025, 0.08, 205);
        case 6:  // "Eek!": a tiny startled squeak, kept under the shrill range
            return LowPass(LowPass(Syllables({{0.0, 0.16, 820, 1040, kI, kI}}, 0.01, 0.05, 206), Constant(3200)), Constant(3200));
        default:  // "Ya-ay!": bright and pleased, up then settling
            return Syllables({{0.0, 0.3, 620, 780, kE, kA}, {0.3, 0.18, 760, 660, kA, kI, 0.7}}, 0.02, 0.06, 207);
    }
}
