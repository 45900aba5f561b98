// Sounds of the board: selection, swaps, matches, padlocks, landing, hints, the dead board.
#include <cmath>

#include "Common.h"
#include "Effects.h"

Signal GemClick() {
    // A rounded "plip": a sine that flicks upward, with a hint of glass.
    const double length = 0.12;
    Signal tone = Osc(Wave::Sine, Glide(820, 1240, 0.025), length) * Pluck(0.001, 0.025, length);
    MixAt(tone, GlassTone(2480, length, 0.05) * 0.15, 0.0);
    Signal out = Reverb(tone, 0.2, 0.5, 0.12, 0.12);
    Declick(out, 0.0005, 0.02);
    return out;
}

Signal GemClickReverse() {
    // The selection click played backwards: it swells in and dies away quickly, "undoing"
    // the click without stopping on its loudest sample.
    Signal out = Reverse(GemClick());
    Declick(out, 0.002, 0.0);
    FadeOut(out, TimeOf(out.size()), 0.035);
    return out;
}

Signal Refusal() {
    // A soft "uh-uh": two muted notes falling a minor third.
    Signal out;
    const double notes[] = {Hz(64), Hz(61)};
    for (int i = 0; i < 2; ++i) {
        const double f = notes[i];
        Signal tone = Osc(Wave::Triangle, Glide(f * 1.01, f * 0.985, 0.1), 0.14);
        tone = LowPass(tone, Constant(1400), 0.7) * Pluck(0.006, 0.05, 0.14);
        Declick(tone, 0.002, 0.04);
        MixAt(out, tone, 0.12 * i, i == 0 ? 1.0 : 0.9);
    }
    out = Reverb(out, 0.2, 0.6, 0.1, 0.15);
    Declick(out);
    return out;
}

Signal SwapWhoosh() {
    // A short swish rising in pitch as the two gems trade places.
    const double length = 0.26;
    Signal air = Whoosh(41, Glide(600, 2600, length), 1.6, length) * Adsr(0.13, 0.05, 0.8, 0.1, length);
    Signal tone = Osc(Wave::Sine, Glide(380, 620, length), length) * Adsr(0.12, 0.05, 0.6, 0.1, length);
    Signal out = air + tone * 0.12;
    Declick(out);
    FadeOut(out, length, 0.07);
    return out;
}

Signal SwapFailed() {
    // The swish sliding back down, then a small soft "bonk" as the gems settle.
    const double length = 0.3;
    Signal out = Whoosh(43, Glide(2200, 600, length), 1.6, length) * Adsr(0.1, 0.05, 0.8, 0.15, length);
    Signal bonk = Osc(Wave::Sine, Glide(330, 250, 0.12), 0.3) * Pluck(0.003, 0.045, 0.3);
    MixAt(out, bonk, 0.22, 0.35);
    FadeOut(out, 0.46, 0.1);
    return out;
}

Signal MatchChime() {
    // Two glassy notes a fifth apart, a hair apart in time, in a small bright room. Short,
    // so that the chimes of a cascade (each a step higher) follow one another and do not pile up.
    Signal out = GlassTone(Hz(84), 0.6, 0.5);
    MixAt(out, GlassTone(Hz(91), 0.55, 0.5) * 0.7, 0.03);
    out = Reverb(out, 0.3, 0.5, 0.16, 0.3);
    Declick(out, 0.001, 0.0);
    FadeOut(out, 0.7, 0.3);
    return out;
}

Signal MatchBrickChime() {
    // The match chime, a third lower and shorter, over crunching brick and a low knock.
    Signal out = GlassTone(Hz(81), 0.6, 0.5);
    MixAt(out, GlassTone(Hz(88), 0.55, 0.5) * 0.6, 0.03);
    MixAt(out, Crumble(47, 26, 0.22, 700, 3500), 0.0, 0.9);
    Signal knock = Osc(Wave::Sine, Glide(180, 90, 0.06), 0.12) * Pluck(0.001, 0.03, 0.12);
    MixAt(out, knock, 0.0, 0.6);
    out = Reverb(out, 0.3, 0.5, 0.16, 0.3);
    Declick(out, 0.0005, 0.0);
    FadeOut(out, 0.75, 0.3);
    return out;
}

Signal LockedClick() {
    // A dull metal clack: the padlock holds.
    const std::vector<Partial> metal = {{1.0, 1.0, 0.035}, {1.52, 0.6, 0.025}, {2.44, 0.4, 0.015}, {3.9, 0.2, 0.008}};
    Signal out = Struck(1350, metal, 0.12, 0.0005);
    Noise noise(53);
    MixAt(out, BandPass(noise.White(0.02), Constant(2500), 1.0) * Pluck(0.0003, 0.004, 0.02), 0.0, 0.6);
    MixAt(out, Struck(240, {{1, 1, 0.03}}, 0.1) * 0.6, 0.0);
    out = Reverb(out, 0.2, 0.6, 0.12, 0.15);
    Declick(out, 0.0005, 0.02);
    return out;
}

Signal PadlockOpen() {
    // The key turns (a small clack), then the shackle springs with a bright clink.
    Signal out = LockedClick() * 0.6;
    // The clink rings low enough and dark enough not to pierce: no partial above about 9 kHz.
    const std::vector<Partial> ring = {{1.0, 1.0, 0.25}, {2.76, 0.35, 0.1}, {5.4, 0.1, 0.04}};
    MixAt(out, Struck(1568, ring, 0.5, 0.0015) * 0.8, 0.11);
    MixAt(out, GlassTone(Hz(84), 0.45, 0.5) * 0.35, 0.14);
    out = LowPass(out, Constant(5000));
    out = Reverb(out, 0.35, 0.55, 0.16, 0.3);
    Declick(out, 0.0005, 0.04);
    return out;
}

Signal GemsLand() {
    // A gem settling on wood: a soft thud under a short mid-range knock, so that small
    // speakers, which lose everything under 200 Hz, still hear the landing. The board plays
    // it at four nearby pitches in turn.
    const double length = 0.2;
    Signal thud = Osc(Wave::Sine, Glide(190, 85, 0.07), length) * Pluck(0.002, 0.04, length);
    thud *= 0.7;
    Noise noise(59);
    MixAt(thud, BandPass(noise.White(0.03), Constant(1800), 1.2) * Pluck(0.0005, 0.006, 0.03), 0.0, 0.5);
    MixAt(thud, MalletTone(880, 0.12) * 0.35, 0.0);
    Declick(thud, 0.001, 0.0);
    FadeOut(thud, length, 0.05);
    return thud;
}

Signal HintDing() {
    // A friendly "ding-ding" pointing at a move.
    Signal out = BellTone(Hz(81), 0.7);
    MixAt(out, BellTone(Hz(88), 0.7), 0.11, 0.8);
    out = LowPass(out, Constant(6000));
    out = Reverb(out, 0.45, 0.5, 0.2, 0.5);
    Declick(out, 0.001, 0.05);
    return out;
}

Signal Alarm() {
    // "Dee-doo, dee-doo, dee-doo": a soft two-tone call, urgent but round.
    Signal out;
    for (int i = 0; i < 6; ++i) {
        const double f = i % 2 == 0 ? Hz(81) : Hz(76);
        Signal tone = Osc(Wave::Triangle, Constant(f), 0.2) * 0.8;
        MixAt(tone, Osc(Wave::Sine, Constant(f * 2), 0.2), 0.0, 0.15);
        tone = LowPass(tone, Constant(3000)) * Adsr(0.015, 0.05, 0.8, 0.06, 0.2);
        MixAt(out, tone, 0.2 * i, 1.0 - 0.06 * i);
    }
    out = Reverb(out, 0.35, 0.5, 0.15, 0.4);
    Declick(out);
    return out;
}

Signal EchoPop() {
    // One round pop that rolls away in a large hall.
    const double length = 0.12;
    Signal pop = Osc(Wave::Sine, Glide(1100, 170, 0.045), length) * Pluck(0.0008, 0.03, length);
    Noise noise(61);
    MixAt(pop, LowPass(noise.White(0.02), Constant(3500)) * Pluck(0.0003, 0.004, 0.02), 0.0, 0.6);
    Signal out = Echo(pop, 0.17, 0.55, 0.35, 6);
    out = Reverb(out, 0.6, 0.4, 0.25, 0.9);
    Declick(out, 0.0005, 0.1);
    return out;
}
