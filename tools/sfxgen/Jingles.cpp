// Fanfares, the gauge and the two splash jingles.
#include <cmath>

#include "Common.h"
#include "Effects.h"

Signal LevelStartFanfare() {
    // Mallets climb a major arpeggio and land on a warm chord: "let's go".
    const int notes[] = {72, 76, 79, 84};
    Signal out;
    for (int i = 0; i < 4; ++i) MixAt(out, MalletTone(Hz(notes[i]), 0.8), 0.09 * i, 0.8);
    Signal chord;
    for (int note : {60, 64, 67, 72}) MixAt(chord, BrassNote(Hz(note), 0.8, 0.5), 0.0, 0.5);
    MixAt(out, chord, 0.36, 0.8);
    MixAt(out, GlassTone(Hz(96), 0.8), 0.36, 0.25);
    out = Reverb(out, 0.55, 0.45, 0.22, 0.7);
    Declick(out, 0.001, 0.1);
    return out;
}

Signal LevelEndFanfare() {
    // "Ta-ta-ta-taaa": brass triplet to a held chord, bells and sparkles on top.
    Signal out;
    const int pickup[] = {67, 67, 67};
    for (int i = 0; i < 3; ++i) {
        MixAt(out, BrassNote(Hz(pickup[i]), 0.11, 0.9), 0.12 * i, 0.9);
        MixAt(out, MalletTone(Hz(pickup[i] + 12), 0.3), 0.12 * i, 0.35);
    }
    Signal chord;
    for (int note : {60, 64, 67, 72, 76}) MixAt(chord, BrassNote(Hz(note), 1.3, 1.0), 0.0, 0.45);
    MixAt(out, chord, 0.36);
    for (int note : {84, 88, 91, 96}) MixAt(out, BellTone(Hz(note), 1.2) * 0.3, 0.36 + 0.07 * (note - 84) / 4.0);
    const int sparkle[] = {96, 100, 103, 108, 103, 108};
    for (int i = 0; i < 6; ++i) MixAt(out, GlassTone(Hz(sparkle[i]), 0.4, 0.4), 0.6 + 0.08 * i, 0.15);
    out = Reverb(out, 0.6, 0.4, 0.25, 0.9);
    Declick(out, 0.001, 0.15);
    return out;
}

Signal GaugeFull() {
    // Power gathering: a rising shimmer that speeds up into a sparkling chord.
    const double rise = 0.6;
    Signal sweep = Osc(Wave::Triangle, Glide(260, 1040, rise), rise) * Adsr(0.3, 0.0, 1.0, 0.05, rise);
    Signal out = LowPass(sweep, Constant(3000)) * 0.5;
    const int steps[] = {72, 76, 79, 84, 88, 91};
    double at = 0.0;
    for (int i = 0; i < 6; ++i) {
        MixAt(out, GlassTone(Hz(steps[i]), 0.4, 0.4), at, 0.35 + 0.08 * i);
        at += 0.13 - 0.015 * i;
    }
    for (int note : {84, 88, 91, 96}) MixAt(out, GlassTone(Hz(note), 1.0), rise, 0.5);
    out = Reverb(out, 0.55, 0.4, 0.25, 0.8);
    Declick(out, 0.002, 0.1);
    return out;
}

Signal GaugeEmpty() {
    // The power draining away: a falling hollow tone and a soft downward whoosh.
    const double length = 0.6;
    Signal tone = Osc(Wave::Triangle, Glide(900, 220, length), length);
    tone = LowPass(tone, Glide(3000, 600, length)) * Adsr(0.02, 0.1, 0.7, 0.3, length);
    Signal out = tone * 0.7;
    MixAt(out, Whoosh(301, Glide(2500, 400, length), 1.5, length) * Adsr(0.05, 0.1, 0.7, 0.3, length), 0.0, 0.8);
    out = Reverb(out, 0.4, 0.5, 0.18, 0.4);
    Declick(out);
    return out;
}

Signal MakerSplashLoop() {
    // A shimmering major-ninth pad that loops without a seam: every partial and every
    // movement repeats exactly once per loop, and the reverb is taken from the middle of
    // three passes so that its tail wraps round.
    const double loop = 4.0;
    const std::size_t n = Samples(loop);
    auto periodic = [loop](double hz) { return std::round(hz * loop) / loop; };
    Signal pad(n, 0.0f);
    const int chord[] = {48, 55, 64, 67, 71, 74};
    for (int k = 0; k < 6; ++k) {
        const double f = periodic(Hz(chord[k]));
        const double swell = 2.0 * M_PI * (k % 3 + 1) / loop;  // one to three breaths per loop
        for (std::size_t i = 0; i < n; ++i) {
            const double t = TimeOf(i);
            const double amp = 0.6 + 0.4 * std::sin(swell * t + k);
            double v = 0;
            for (int h = 1; h <= 4; ++h) v += std::sin(2 * M_PI * f * h * t + h * k) / (h * h);
            pad[i] += static_cast<float>(amp * v * (k < 2 ? 0.5 : 0.3));
        }
    }
    // Sparkles at fixed points of the loop; their tails wrap round to the start.
    Signal sparkles(n, 0.0f);
    const struct { double at; int note; } pings[] = {{0.1, 88}, {0.9, 91}, {1.6, 95}, {2.2, 93}, {2.9, 91}, {3.5, 98}};
    for (const auto& p : pings) {
        const Signal ping = GlassTone(Hz(p.note), loop * 0.9, 0.8);
        const std::size_t start = Samples(p.at);
        for (std::size_t i = 0; i < ping.size(); ++i) sparkles[(start + i) % n] += ping[i] * 0.25f;
    }
    Signal once = pad + sparkles;
    Signal thrice;
    for (int r = 0; r < 3; ++r) MixAt(thrice, once, loop * r);
    Signal wet = Reverb(thrice, 0.7, 0.5, 0.3, 0.0);
    return Signal(wet.begin() + static_cast<std::ptrdiff_t>(n), wet.begin() + static_cast<std::ptrdiff_t>(2 * n));
}

Signal PublisherJingle() {
    // A harp sweeps up a pentatonic scale and blooms into a bell chord.
    const int sweep[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84};
    Signal out;
    for (int i = 0; i < 11; ++i) MixAt(out, HarpTone(Hz(sweep[i]), 1.5), 0.045 * i, 0.5);
    for (int note : {72, 76, 79, 86}) MixAt(out, BellTone(Hz(note), 2.0), 0.55, 0.3);
    MixAt(out, HarpTone(Hz(48), 2.0), 0.55, 0.6);
    out = Reverb(out, 0.65, 0.4, 0.28, 1.0);
    Declick(out, 0.001, 0.3);
    return out;
}
