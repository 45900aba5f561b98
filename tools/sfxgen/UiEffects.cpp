// Buttons, menus, the map and the scrolls: soft, short and never in the way.
#include <cmath>

#include "Common.h"
#include "Effects.h"

Signal ButtonClick() {
    // A soft wooden "tock": a damped body tone with a tiny bright tick on top.
    Signal body = Struck(1180, {{1.0, 1.0, 0.02}, {2.31, 0.3, 0.008}, {0.5, 0.35, 0.03}}, 0.1, 0.0008);
    Noise noise(11);
    Signal tick = BandPass(noise.White(0.015), Constant(3800), 1.2) * Pluck(0.0004, 0.003, 0.015);
    MixAt(body, tick, 0.0, 0.3);
    Signal out = Reverb(body, 0.2, 0.6, 0.1, 0.15);
    Declick(out, 0.0005, 0.02);
    return out;
}

Signal ButtonHover() {
    // A light, soft "tink", quieter than the click; low enough not to prick the ear when the
    // pointer passes over several buttons in a row.
    Signal tone = Struck(1319, {{1.0, 1.0, 0.02}, {2.0, 0.08, 0.008}}, 0.08, 0.003);
    tone = LowPass(tone, Constant(3500));
    Signal out = Reverb(tone, 0.25, 0.6, 0.1, 0.15);
    Declick(out, 0.001, 0.02);
    return out;
}

Signal ScrollRustle() {
    // Paper unrolling: a dense scatter of tiny crackles over soft air, swelling and fading.
    const double length = 0.5;
    Noise noise(23);
    Signal air = BandPass(noise.Pink(length), Line(2500, 4000, length), 0.8) * Adsr(0.08, 0.1, 0.7, 0.25, length);
    Signal crackle = Crumble(29, 55, 0.42, 1800, 5000);
    crackle = OnePoleHighPass(crackle, 1200);
    Signal out = air * 0.6 + crackle * 0.6;
    // A gentle wooden roller knock at the end.
    MixAt(out, Struck(380, {{1, 1, 0.03}, {2.7, 0.3, 0.01}}, 0.1) * 0.35, 0.38);
    out = OnePoleLowPass(out, 8000);
    Declick(out);
    return out;
}

Signal MapWhoosh() {
    // A broad airy sweep up and back down, like a gust passing the camera.
    const double length = 1.0;
    auto centre = [](double t) {
        return t < 0.45 ? 300.0 * std::pow(1800.0 / 300.0, t / 0.45)
                        : 1800.0 * std::pow(500.0 / 1800.0, (t - 0.45) / 0.55);
    };
    Signal air = Whoosh(31, centre, 1.3, length) * Adsr(0.4, 0.1, 0.85, 0.5, length);
    Signal low = LowPass(Noise(37).Brown(length), Constant(300)) * Adsr(0.35, 0.1, 0.8, 0.5, length);
    Signal out = air + low * 0.5;
    out = Reverb(out, 0.5, 0.5, 0.2, 0.4);
    Declick(out);
    return out;
}
