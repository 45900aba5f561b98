// The seven bonus items: big, characterful, and still friendly.
#include <cmath>

#include "Common.h"
#include "Effects.h"

Signal LionRoar() {
    // A cartoon lion: a growling buzz whose pitch heaves up and sinks, shaped by an "aah"
    // that closes to "ooh", with breath noise and a low blast underneath.
    const double length = 1.5;
    Noise jitter(71);
    std::vector<double> wobble(64);
    for (double& w : wobble) w = jitter.Uniform(-1, 1);
    auto pitch = [&wobble](double t) {
        const double contour = t < 0.3 ? 90 + 60 * (t / 0.3) : 150 * std::pow(70.0 / 150.0, (t - 0.3) / 1.2);
        const double j = wobble[static_cast<std::size_t>(t * 40) % wobble.size()];
        return contour * (1.0 + 0.03 * j);
    };
    Signal voice = Osc(Wave::Saw, pitch, length);
    Noise breath(73);
    MixAt(voice, breath.Pink(length), 0.0, 0.9);
    // The growl: fast irregular amplitude flutter.
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = TimeOf(i);
        voice[i] *= static_cast<float>(0.65 + 0.35 * std::sin(2 * M_PI * 31 * t + 2 * std::sin(2 * M_PI * 7 * t)));
    }
    auto open = [](double t) { return std::clamp((t - 0.4) / 0.9, 0.0, 1.0); };
    Signal formants = BandPass(voice, [&](double t) { return 750 - 300 * open(t); }, 4.0) * 1.0;
    MixAt(formants, BandPass(voice, [&](double t) { return 1250 - 400 * open(t); }, 5.0), 0.0, 0.7);
    MixAt(formants, BandPass(voice, Constant(2700), 6.0), 0.0, 0.3);
    formants = SoftClip(formants * 2.5, 1.5) * Adsr(0.12, 0.2, 0.8, 0.9, length);
    formants = LowPass(formants, Constant(4500));
    Signal boom = Osc(Wave::Sine, Glide(90, 40, 0.4), 0.6) * Pluck(0.003, 0.18, 0.6);
    Signal out = formants;
    MixAt(out, boom, 0.0, 0.7);
    out = Reverb(out, 0.55, 0.5, 0.2, 0.7);
    Declick(out);
    return out;
}

Signal Horn() {
    // "Ta-daa" on a bright horn: a short pickup to a held note with a fifth above.
    Signal out = BrassNote(Hz(62), 0.16, 0.8);
    Signal held = BrassNote(Hz(67), 0.75, 1.0);
    MixAt(held, BrassNote(Hz(74), 0.75, 0.8), 0.0, 0.45);
    MixAt(out, held, 0.17);
    out = OnePoleHighPass(out, 120);
    out = Reverb(out, 0.5, 0.45, 0.22, 0.6);
    Declick(out);
    return out;
}

Signal TornadoRush() {
    // A whirling wind: two bands of noise circling each other, rising as the storm grows.
    const double length = 1.7;
    auto swirlA = [](double t) { return (500 + 900 * t) * (1.0 + 0.35 * std::sin(2 * M_PI * 4.5 * t)); };
    auto swirlB = [](double t) { return (900 + 1200 * t) * (1.0 + 0.3 * std::sin(2 * M_PI * 6.2 * t + 1.7)); };
    Signal out = Whoosh(79, swirlA, 2.5, length);
    MixAt(out, Whoosh(83, swirlB, 3.0, length), 0.0, 0.7);
    Signal rumble = LowPass(Noise(89).Brown(length), Constant(180));
    MixAt(out, rumble, 0.0, 0.6);
    out *= Adsr(0.35, 0.2, 0.85, 0.6, length);
    out = Reverb(out, 0.5, 0.5, 0.15, 0.4);
    Declick(out);
    return out;
}

Signal StarTwinkle() {
    // A quick sparkle of glass notes climbing a pentatonic scale, over a shimmer.
    const int notes[] = {84, 86, 88, 91, 93, 96, 98};
    Signal out;
    for (int i = 0; i < 7; ++i) MixAt(out, GlassTone(Hz(notes[i]), 0.6, 0.6), 0.045 * i, 0.7 + 0.05 * i);
    const double length = 0.9;
    Signal shimmer = Osc(Wave::Sine, Constant(Hz(100)), length);
    for (std::size_t i = 0; i < shimmer.size(); ++i)
        shimmer[i] *= static_cast<float>(0.5 + 0.5 * std::sin(2 * M_PI * 18 * TimeOf(i)));
    MixAt(out, shimmer * Adsr(0.2, 0.1, 0.6, 0.5, length), 0.1, 0.12);
    out = Reverb(out, 0.6, 0.35, 0.28, 0.8);
    Declick(out, 0.001, 0.1);
    return out;
}

Signal PaintSplash() {
    // A wet "splosh": a dropping bloop in a burst of darkening noise, then droplets.
    const double length = 0.35;
    Noise noise(97);
    Signal splash = LowPass(noise.White(length), Glide(7000, 500, 0.2), 1.2) * Pluck(0.002, 0.07, length);
    Signal bloop = Osc(Wave::Sine, Glide(650, 170, 0.12), 0.25) * Pluck(0.002, 0.07, 0.25);
    Signal out = splash * 0.7;
    MixAt(out, bloop, 0.0, 0.8);
    Noise drops(101);
    for (int i = 0; i < 9; ++i) {
        const double f = drops.Uniform(900, 2000);
        Signal drop = Osc(Wave::Sine, Glide(f, f * 1.8, 0.03), 0.05) * Pluck(0.001, 0.015, 0.05);
        MixAt(out, drop, drops.Uniform(0.08, 0.5), drops.Uniform(0.15, 0.35));
    }
    out = Reverb(out, 0.3, 0.5, 0.15, 0.3);
    Declick(out);
    return out;
}

namespace {

// The swing and the blade biting wood.
Signal Chop(unsigned seed) {
    const double swing = 0.1;
    Signal out = Whoosh(seed, Glide(700, 2400, swing), 1.5, swing) * Adsr(0.08, 0.0, 1.0, 0.01, swing) * 0.4;
    Signal bite = Struck(420, {{1.0, 1.0, 0.045}, {2.7, 0.55, 0.02}, {4.1, 0.3, 0.012}}, 0.2, 0.0005);
    Noise noise(seed + 1);
    MixAt(bite, BandPass(noise.White(0.03), Constant(1900), 1.0) * Pluck(0.0003, 0.008, 0.03), 0.0, 0.9);
    MixAt(bite, Osc(Wave::Sine, Glide(170, 80, 0.05), 0.12) * Pluck(0.001, 0.03, 0.12), 0.0, 0.8);
    MixAt(out, bite, swing);
    return out;
}

}  // namespace

Signal AxeChopBrick() {
    // The chop, then the brick layer crumbling away.
    Signal out = Chop(103);
    MixAt(out, Crumble(107, 45, 0.35, 500, 3000), 0.11, 0.8);
    out = Reverb(out, 0.3, 0.5, 0.15, 0.3);
    Declick(out);
    return out;
}

Signal AxeChop() {
    Signal out = Chop(109);
    out = Reverb(out, 0.3, 0.5, 0.15, 0.3);
    Declick(out);
    return out;
}
