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

Signal FireWhoosh() {
    // A fireball flying along the row: a roaring band of noise that swells and sweeps up as
    // it passes, with the crackle of flames and a low "whoomph" as it ignites.
    const double length = 0.9;
    auto sweep = [](double t) { return 350 + 1400 * std::pow(t / 0.9, 0.7); };
    Signal out = Whoosh(61, sweep, 1.6, length);
    Signal roar = LowPass(Noise(63).Brown(length), Constant(420));
    MixAt(out, roar, 0.0, 0.9);
    out *= Adsr(0.06, 0.25, 0.7, 0.45, length);
    Signal ignite = LowPass(Noise(65).Pink(0.35), Glide(2500, 300, 0.3)) * Pluck(0.004, 0.12, 0.35);
    MixAt(ignite, Osc(Wave::Sine, Glide(110, 55, 0.25), 0.35) * Pluck(0.004, 0.1, 0.35), 0.0, 0.9);
    MixAt(out, ignite, 0.0, 1.0);
    // Crackle: sparse, sharp clicks riding on the flame.
    MixAt(out, Crumble(67, 40, 0.75, 2500, 6000), 0.05, 0.35);
    out = Reverb(out, 0.35, 0.5, 0.15, 0.3);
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

Signal HeavyChop() {
    // Two great axes come down at once: a deep swing, a heavy thud into stone, then the
    // stone cracking and its pieces tumbling and settling.
    const double swing = 0.14;
    Signal out = Whoosh(97, Glide(300, 1300, swing), 1.3, swing) * Adsr(0.1, 0.0, 1.0, 0.01, swing) * 0.5;
    Signal impact = Struck(150, {{1.0, 1.0, 0.09}, {2.3, 0.6, 0.04}, {3.7, 0.35, 0.02}}, 0.35, 0.0008);
    MixAt(impact, Osc(Wave::Sine, Glide(95, 38, 0.12), 0.3) * Pluck(0.001, 0.08, 0.3), 0.0, 1.2);
    Noise noise(99);
    MixAt(impact, BandPass(noise.White(0.05), Constant(900), 0.9) * Pluck(0.0003, 0.015, 0.05), 0.0, 1.0);
    MixAt(out, impact, swing);
    // The crack, then chunks of stone falling: low, coarse grains that thin out.
    MixAt(out, Crumble(101, 70, 0.6, 180, 1500), swing + 0.03, 1.0);
    MixAt(out, Crumble(103, 30, 0.45, 1500, 3500), swing + 0.05, 0.4);
    out = Reverb(out, 0.35, 0.55, 0.15, 0.3);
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
