/*
 * Draws the bonus items (types 8 to 14) with cairo and registers their picture strips with the
 * Registry. Each item routine takes a centre, a size s, a loop phase from 0 to 1 and item-specific
 * pose values, and builds its shapes on a 44-unit grid scaled by k = s / 44, using the Glow,
 * Sparkle and Ball helpers. DrawBonusItem picks each item's idle pose by type. RegisterBonuses
 * adds an Idle strip per type, with a blurred shadow drawn under the item, plus a separate
 * Activate strip per type. Every strip callback gets a frame index f and derives its phase or
 * progress t from e.frames.
 */
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Noise.h"
#include "Registry.h"

namespace {
// A full turn in radians; used for whole arcs and to turn a phase of 0..1 into an angle.
const double kTau = 2 * kPi;

// Radial glow: alpha at the centre, 40% of it at half the radius and transparent at r. It is
// filled as a disc of radius r, so nothing is painted beyond it.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(g, 0, c, alpha);
    AddStop(g, 0.5, c, alpha * 0.4);
    AddStop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A warm halo 1.3 times the radius at 60% alpha, under a white four-pointed star whose inner
// radius is a fifth of r, which gives thin rays.
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    Glow(cr, x, y, r * 1.3, Rgb{1, 1, 0.85}, alpha * 0.6);
    StarPath(cr, x, y, r, r * 0.2, 4, 0);
    SetColour(cr, Rgb{1, 1, 1}, alpha);
    cairo_fill(cr);
}

// Shaded sphere. The gradient's inner circle sits up and left of centre by (0.35r, 0.4r), so the
// highlight falls top left and the colour shades to dark at the rim.
void Ball(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb base, Rgb dark) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    AddStop(g, 0, light);
    AddStop(g, 0.55, base);
    AddStop(g, 1, dark);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// 8: the lion medallion. `roar` 0..1 flares the mane and opens the mouth.
void Lion(cairo_t* cr, double cx, double cy, double s, double phase, double roar) {
    // Maps the 44-unit design grid onto the requested size: s = 44 gives k = 1, and s = 38 gives
    // about 0.86.
    const double k = s / 44;
    // The glow breathes between 0.2 and 0.5 alpha over the loop, and roar adds up to 0.4 more.
    Glow(cr, cx, cy, 24 * k, Hex(0xFFC040), 0.35 + 0.15 * std::sin(phase * kTau) + roar * 0.4);
    const int petals = 14;
    // Two rings of 14 petals. The longer, darker back ring (layer 0) is drawn first. The front
    // ring is offset by half a petal so that its petals cover the gaps.
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < petals; ++i) {
            // Petals are spaced tau/14 apart and sway by up to 0.04 rad. Adding i to the sine's
            // argument keeps neighbouring petals out of step.
            const double a = (i + layer * 0.5) * kTau / petals + 0.04 * std::sin(phase * kTau * 2 + i);
            // Base length is 20.5 or 17.5 units, with a ±4% wobble, and roar lengthens it by up to
            // 18%. For example, with roar = 1, k = 1 and a zero sine, the back petal is 20.5 ×
            // 1.18 ≈ 24.2.
            const double len = (layer ? 17.5 : 20.5) * k * (1 + 0.04 * std::sin(phase * kTau + i * 1.7) + roar * 0.18);
            const double w = 5.5 * k;
            // Each petal is built in its own rotated frame, pointing along negative y with its
            // root 8 units out, under the face. Save and restore keep the transform from leaking
            // to the next petal.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            cairo_move_to(cr, -w, -8 * k);
            cairo_curve_to(cr, -w, -len * 0.7, -w * 0.2, -len, 0, -len);
            cairo_curve_to(cr, w * 0.2, -len, w, -len * 0.7, w, -8 * k);
            cairo_close_path(cr);
            const Rgb c = layer ? Hex(0xF0902A) : Hex(0xC8561A);
            // The gradient runs along the petal in the rotated frame, from a darkened root to a
            // lightened tip.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -8 * k, 0, -len);
            AddStop(g, 0, Darken(c, 0.2));
            AddStop(g, 1, Lighten(c, 0.25));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
    }
    // Face.
    Ball(cr, cx, cy + 0.5 * k, 12.5 * k, Hex(0xFFF0B0), Hex(0xF6C350), Hex(0xB87A1C));
    cairo_set_line_width(cr, 1.1 * k);
    SetColour(cr, Hex(0x7A4210));
    cairo_arc(cr, cx, cy + 0.5 * k, 12.5 * k, 0, kTau);
    cairo_stroke(cr);
    // Ears.
    for (int side : {-1, 1}) {
        // Ears sit at ±9.5 units across and 9 units up, each with a dark inner disc.
        Ball(cr, cx + side * 9.5 * k, cy - 9 * k, 3.6 * k, Hex(0xFFE8A0), Hex(0xE8A840), Hex(0x9A6216));
        SetColour(cr, Hex(0x8A4A18));
        cairo_arc(cr, cx + side * 9.5 * k, cy - 9 * k, 1.6 * k, 0, kTau);
        cairo_fill(cr);
    }
    // The face is painted again after the ears, covering the part of each ear that overlaps the
    // head, so the ears sit behind it.
    Ball(cr, cx, cy + 0.5 * k, 12.5 * k, Hex(0xFFF0B0), Hex(0xF6C350), Hex(0xB87A1C));
    // Eyes: calm almonds, narrowed when roaring.
    const double eyeH = 2.4 * k * (1 - roar * 0.5);
    for (int side : {-1, 1}) {
        // A unit circle scaled into an ellipse. The path keeps its shape after cairo_restore, and
        // the fill then runs in the unscaled state.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 4.6 * k, cy - 2.5 * k);
        cairo_scale(cr, 2.2 * k, eyeH);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, Hex(0x3A1A06));
        cairo_fill(cr);
        SetColour(cr, Rgb{1, 1, 1}, 0.9);
        // A small catchlight up and to the left of each eye.
        cairo_arc(cr, cx + side * 4.6 * k - 0.7 * k, cy - 3.2 * k, 0.7 * k, 0, kTau);
        cairo_fill(cr);
    }
    // Muzzle, nose and mouth.
    Ball(cr, cx - 2.6 * k, cy + 5 * k, 3.6 * k, Hex(0xFFFBE8), Hex(0xFCE6B0), Hex(0xD9B070));
    Ball(cr, cx + 2.6 * k, cy + 5 * k, 3.6 * k, Hex(0xFFFBE8), Hex(0xFCE6B0), Hex(0xD9B070));
    cairo_move_to(cr, cx - 2.6 * k, cy + 1.2 * k);
    cairo_line_to(cr, cx + 2.6 * k, cy + 1.2 * k);
    cairo_line_to(cr, cx, cy + 3.8 * k);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x5A2A0C));
    cairo_fill(cr);
    // The mouth is drawn only while roaring. Its height is (1 + 3.5 roar) units, so roar = 1 gives
    // an oval 4.5 units tall and 3.8 wide.
    if (roar > 0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8.5 * k);
        cairo_scale(cr, 3.8 * k, (1 + 3.5 * roar) * k);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, Hex(0x7A1A10));
        cairo_fill(cr);
    }
}

// 9: the fireball. `tail` > 0 streams flames to the left (it flies right).
void Fireball(cairo_t* cr, double cx, double cy, double s, double phase, double tail) {
    const double k = s / 44;
    // A ball of fire whose flames stream upwards at rest and backwards in flight: layered
    // tongues, red outside, yellow inside, that flicker through the loop.
    const double dir = -kPi / 2 + tail * (-kPi / 2);  // up, or back (to the left) in flight
    // At rest the ball sits 5 units lower, under flames that rise upwards. In flight it sits on
    // the centre line.
    const double ballY = tail > 0 ? 0 : 5 * k;
    Glow(cr, cx, cy + ballY, 20 * k, Hex(0xFF8A20), 0.45);
    // Draws one flame tongue. Rotating by dir + π/2 turns the local negative y axis onto dir, so
    // each tongue is built pointing up along -y with its base at the ball.
    auto flame = [&](double radius, double length, double wobble, Rgb outer, Rgb inner, double alpha) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + ballY);
        cairo_rotate(cr, dir + kPi / 2);
        const int steps = 24;
        // Right side up to the tip, then the left side down: a teardrop with licking edges.
        cairo_move_to(cr, radius, 0);
        for (int side : {1, -1})
            for (int i = 0; i <= steps; ++i) {
                // u climbs from 0 to 1 up the right side, then falls from 1 to 0 down the left
                // side, so the outline runs base, tip, base.
                const double u = side > 0 ? static_cast<double>(i) / steps : 1 - static_cast<double>(i) / steps;
                // The lick ripples 1.5 waves along the length and grows with u, so the base stays
                // smooth while the tip flickers. The ±1.3 offset keeps the two sides from
                // mirroring each other.
                const double lick = wobble * std::sin(u * 3 * kPi + phase * kTau * 2 + side * 1.3) * u;
                // The half-width shrinks from radius at the base to 0 at the tip as (1 - u)^0.8.
                // The lick is in grid units, hence the k, while radius is already scaled.
                const double x = side * (radius * std::pow(1 - u, 0.8) + lick * k);
                cairo_line_to(cr, x, -length * u);
            }
        // The left side ends at (-radius, 0). A negative arc from π to 0 then sweeps under the
        // base to (radius, 0), rounding the bottom.
        cairo_arc_negative(cr, 0, 0, radius, kPi, 0);  // round bottom
        cairo_close_path(cr);
        // The gradient runs from the bottom of the ball to the tip: inner colour at the base,
        // outer colour by 55%, and transparent at the tip.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, radius, 0, -length);
        AddStop(g, 0, inner, alpha);
        AddStop(g, 0.55, outer, alpha);
        AddStop(g, 1, outer, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    };
    // flicker swings 0..1 twice per loop. The middle tongue uses 1 - flicker, so it lengthens
    // while the other two shorten.
    const double flicker = 0.5 + 0.5 * std::sin(phase * kTau * 2);
    // In flight (tail = 1) every tongue is 60% longer.
    const double stretch = 1 + tail * 0.6;
    // Tongues go from largest to smallest, so each hotter, smaller one lies on top.
    flame(12 * k, (30 + 4 * flicker) * k * stretch, 3.0, Hex(0xD02A10), Hex(0xF05818), 0.95);
    flame(9.5 * k, (24 + 5 * (1 - flicker)) * k * stretch, 2.4, Hex(0xF07018), Hex(0xFFA020), 0.95);
    flame(6.5 * k, (16 + 4 * flicker) * k * stretch, 1.6, Hex(0xFFC030), Hex(0xFFF0A0), 1.0);
    // The white-hot heart of it.
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy + ballY, 0, cx, cy + ballY, 7 * k);
    AddStop(core, 0, Hex(0xFFFFF0), 1);
    AddStop(core, 1, Hex(0xFFE070), 0);
    cairo_set_source(cr, core);
    cairo_arc(cr, cx, cy + ballY, 7 * k, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
    for (int i = 0; i < 3; ++i) {  // embers rising off the tips
        // Embers are a third of a loop apart. Each rises from 20 to 36 units above the ball and
        // fades out as t nears 1, then wraps round.
        const double t = std::fmod(phase + i / 3.0, 1.0);
        const double ex = cx + (i - 1) * 6 * k + std::sin(t * kTau + i) * 2 * k;
        const double ey = cy + ballY - (20 + 16 * t) * k;
        cairo_arc(cr, ex, ey, 1.3 * k, 0, kTau);
        SetColour(cr, Hex(0xFFD060), 0.9 * (1 - t));
        cairo_fill(cr);
    }
}

// 10: the tornado, a funnel of spinning bands. `height` in pixels of the funnel.
void Tornado(cairo_t* cr, double cx, double top, double height, double s, double phase, bool debris) {
    const double k = s / 44;
    const int bands = 9;
    // Bands are drawn from the bottom up, so each wider band higher up overlaps the one below it.
    for (int i = bands - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / (bands - 1);  // 0 top .. 1 bottom
        const double y = top + t * height;
        // Half-width runs from 19 units at the top to 5 at the bottom. Each band's height is 0.32
        // of its width, giving flat ellipses.
        const double rx = (19 - 14 * t) * k;
        const double wobble = 3 * k * std::sin(phase * kTau + t * 4);
        const double ry = rx * 0.32;
        // Bands darken with depth, and odd bands take 0.2 more of the dark colour to make stripes.
        // For the bottom band (i = 8, even), the mix is 0.6.
        const Rgb band = Mix(Hex(0xE6F8FC), Hex(0x5E9AB8), t * 0.6 + 0.2 * (i % 2));
        cairo_save(cr);
        cairo_translate(cr, cx + wobble, y);
        // The ellipse is a scaled unit circle. Restoring before the stroke keeps the 1.1 outline
        // width in unscaled units.
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, band, 0.95);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x345A70), 0.85);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        // Streaks that travel round the band give the spin.
        cairo_save(cr);
        cairo_translate(cr, cx + wobble, y);
        cairo_scale(cr, rx, ry);
        cairo_set_line_width(cr, 0.22);
        SetColour(cr, Rgb{1, 1, 1}, 0.85);
        // Streaks make two turns per loop. The i × 0.9 offset keeps the bands out of line, and
        // each streak covers 1.4 rad at 72% of its band's radius.
        const double a = phase * kTau * 2 + i * 0.9;
        cairo_arc(cr, 0, 0, 0.72, a, a + 1.4);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    if (debris) {
        // Five specks orbit at 0.2, 0.35, 0.5, 0.65 and 0.8 of the funnel's height. Each orbit's
        // half-width falls with depth, from 18 to 12 units.
        for (int i = 0; i < 5; ++i) {
            const double a = phase * kTau * 2 + i * kTau / 5;
            const double y = top + height * (0.2 + 0.15 * i);
            const double rx = (20 - 10 * (0.2 + 0.15 * i)) * k;
            SetColour(cr, i % 2 ? Hex(0x6A9A3A) : Hex(0xB0783A), 0.9);
            cairo_arc(cr, cx + rx * std::cos(a), y + rx * 0.3 * std::sin(a), 1.6 * k, 0, kTau);
            cairo_fill(cr);
        }
    }
}

// 11: the star.
void Star(cairo_t* cr, double cx, double cy, double s, double phase, double spin, double shine) {
    const double k = s / 44;
    // The star pulses ±5% in size over the loop.
    const double pulse = 1 + 0.05 * std::sin(phase * kTau);
    Glow(cr, cx, cy, 24 * k, Hex(0xFFE070), 0.45 + 0.15 * std::sin(phase * kTau) + shine * 0.5);
    // Rays appear only when shine > 0. There are ten thin wedges of ±0.08 rad, turning at half the
    // star's spin, reaching 24k(0.7 + 0.4 shine).
    if (shine > 0) {
        for (int i = 0; i < 10; ++i) {
            const double a = i * kTau / 10 + spin * 0.5;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, 24 * k * (0.7 + shine * 0.4), a - 0.08, a + 0.08);
            cairo_close_path(cr);
            SetColour(cr, Hex(0xFFF4B0), 0.5 * shine);
            cairo_fill(cr);
        }
    }
    // The body is drawn one unit below centre with a radius of 20 units times the pulse.
    DrawStarShape(cr, cx, cy + 1 * k, 20 * k * pulse, spin, false);
    // Two sparkles orbit the star through the loop.
    for (int i = 0; i < 2; ++i) {
        // The two sparkles stay π apart on an 18 by 16 unit ellipse. tw makes them twinkle in
        // opposition: one is largest as the other is smallest.
        const double a = phase * kTau + i * kPi;
        const double tw = 0.5 + 0.5 * std::sin(phase * kTau * 2 + i * kPi);
        Sparkle(cr, cx + 18 * k * std::cos(a), cy + 16 * k * std::sin(a), (2 + 2.5 * tw) * k, 0.5 + 0.5 * tw);
    }
}

// 12: the double axe: two crescent blades on one short haft. `angle` rocks it about its
// centre; `glint` lights the edges.
void DoubleAxe(cairo_t* cr, double cx, double cy, double s, double angle, double glint) {
    const double k = s / 44;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The whole axe is built in a frame centred and rotated about (cx, cy). The restore at the end
    // undoes this frame.
    cairo_rotate(cr, angle);
    // Haft, with a leather grip and a brass cap.
    RoundedRect(cr, -2.5 * k, -19 * k, 5 * k, 40 * k, 2.5 * k);
    // A horizontal gradient from light to dark across the haft makes it look round.
    cairo_pattern_t* h = cairo_pattern_create_linear(-2.5 * k, 0, 2.5 * k, 0);
    AddStop(h, 0, Hex(0xD89A5A));
    AddStop(h, 0.5, Hex(0xA8682C));
    AddStop(h, 1, Hex(0x6A3A14));
    cairo_set_source(cr, h);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(h);
    SetColour(cr, Hex(0x4A2208));
    cairo_set_line_width(cr, 1 * k);
    cairo_stroke(cr);
    // Four leather wraps down the lower haft, from 9 to about 18.6 units.
    for (int i = 0; i < 4; ++i) {
        RoundedRect(cr, -3 * k, (9 + i * 2.6) * k, 6 * k, 1.8 * k, 0.8 * k);
        SetColour(cr, Hex(0x7A2E1A));
        cairo_fill(cr);
    }
    // Two blades, mirrored about the haft: a flared crescent whose edge bulges outwards.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // Scaling x by the side mirrors one blade path onto both sides of the haft.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 2 * k, -14 * k);
        cairo_curve_to(cr, 8 * k, -14 * k, 13 * k, -17 * k, 17 * k, -21 * k);
        cairo_curve_to(cr, 22 * k, -13 * k, 22 * k, -1 * k, 17 * k, 7 * k);
        cairo_curve_to(cr, 13 * k, 3 * k, 8 * k, 0, 2 * k, 0);
        cairo_close_path(cr);
        cairo_pattern_t* b = cairo_pattern_create_linear(0, -21 * k, 16 * k, 7 * k);
        AddStop(b, 0, Hex(0xF4F8FF));
        AddStop(b, 0.45, Hex(0xB8C4D4));
        AddStop(b, 1, Hex(0x5A6478));
        cairo_set_source(cr, b);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(b);
        SetColour(cr, Hex(0x2E3444));
        cairo_set_line_width(cr, 1.1 * k);
        cairo_stroke(cr);
        // Honed edge.
        cairo_move_to(cr, 17.5 * k, -19.5 * k);
        cairo_curve_to(cr, 21 * k, -12 * k, 21 * k, -2 * k, 17 * k, 5.5 * k);
        SetColour(cr, Rgb{1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 1.3 * k);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Socket band where the blades meet the haft, and a brass cap on top.
    RoundedRect(cr, -3.6 * k, -15 * k, 7.2 * k, 16 * k, 1.6 * k);
    SetColour(cr, Hex(0x6A7080));
    cairo_fill(cr);
    // The brass cap at -19.5 overlaps the top end of the haft.
    cairo_arc(cr, 0, -19.5 * k, 3 * k, 0, 2 * kPi);
    SetColour(cr, Hex(0xE8B040));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x6A3E06));
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
    // Glints sit on the two blade edges, the left one smaller and dimmer. They are drawn inside
    // the rotated frame so they rock with the axe.
    if (glint > 0) {
        Sparkle(cr, 19 * k, -14 * k, 4.5 * k * glint, glint);
        Sparkle(cr, -19 * k, 0, 3.5 * k * glint, glint * 0.8);
    }
    cairo_restore(cr);
}

// 13: the axe. `angle` swings it about the grip.
void Axe(cairo_t* cr, double cx, double cy, double s, double angle, double glint) {
    const double k = s / 44;
    cairo_save(cr);
    // The rotation of angle - 0.55 tilts the rest pose (angle = 0) by -0.55 rad about the grip.
    // The activate strip repeats this pivot and tilt to find the blade's edge.
    cairo_translate(cr, cx + 4 * k, cy + 14 * k);  // the grip is the pivot
    cairo_rotate(cr, angle - 0.55);
    // Handle.
    RoundedRect(cr, -2.4 * k, -32 * k, 4.8 * k, 36 * k, 2.4 * k);
    cairo_pattern_t* h = cairo_pattern_create_linear(-2.4 * k, 0, 2.4 * k, 0);
    AddStop(h, 0, Hex(0xD89A5A));
    AddStop(h, 0.5, Hex(0xA8682C));
    AddStop(h, 1, Hex(0x6A3A14));
    cairo_set_source(cr, h);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(h);
    SetColour(cr, Hex(0x4A2208));
    cairo_set_line_width(cr, 1 * k);
    cairo_stroke(cr);
    // Leather wrap at the grip.
    for (int i = 0; i < 3; ++i) {
        // Three wraps at -2, -5 and -8 units, around the pivot.
        RoundedRect(cr, -2.9 * k, (-2 - i * 3) * k, 5.8 * k, 2 * k, 0.8 * k);
        SetColour(cr, Hex(0x7A2E1A));
        cairo_fill(cr);
    }
    // Blade: a broad bearded head.
    cairo_move_to(cr, -1 * k, -31 * k);
    cairo_curve_to(cr, 8 * k, -33 * k, 14 * k, -34 * k, 17 * k, -36 * k);
    cairo_curve_to(cr, 20 * k, -28 * k, 20 * k, -20 * k, 16 * k, -12 * k);
    cairo_curve_to(cr, 12 * k, -16 * k, 6 * k, -20 * k, -1 * k, -21 * k);
    cairo_close_path(cr);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, -36 * k, 14 * k, -12 * k);
    AddStop(b, 0, Hex(0xF4F8FF));
    AddStop(b, 0.45, Hex(0xB8C4D4));
    AddStop(b, 1, Hex(0x5A6478));
    cairo_set_source(cr, b);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(b);
    SetColour(cr, Hex(0x2E3444));
    cairo_set_line_width(cr, 1.1 * k);
    cairo_stroke(cr);
    // Honed edge.
    cairo_move_to(cr, 17 * k, -34.5 * k);
    cairo_curve_to(cr, 19 * k, -28 * k, 19 * k, -20 * k, 16 * k, -13.5 * k);
    SetColour(cr, Rgb{1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 1.2 * k);
    cairo_stroke(cr);
    // Socket band.
    RoundedRect(cr, -3.4 * k, -33 * k, 6.8 * k, 12 * k, 1.5 * k);
    SetColour(cr, Hex(0x6A7080));
    cairo_fill(cr);
    if (glint > 0) Sparkle(cr, 13 * k, -30 * k, 4.5 * k * glint, glint);
    cairo_restore(cr);
}

// 14: the key.
// `spin` turns it about its own shaft, as in a lock: the bow narrows to its edge and the
// teeth come round to the other side.
void Key(cairo_t* cr, double cx, double cy, double s, double turn, double glint, double spin = 0) {
    const double k = s / 44;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // turn rotates the key from a rest tilt of -0.75 rad, by 0.9 rad per unit.
    cairo_rotate(cr, -0.75 + turn * 0.9);
    const double edge = std::cos(spin);
    // The height is squashed by cos(spin) to show the key edge-on. The scale is held to at least
    // 0.12 in size, because a zero scale leaves a non-invertible matrix, which cairo treats as an
    // error. A negative cosine mirrors the bit, so at spin = π the teeth are on the other side.
    cairo_scale(cr, 1, std::fabs(edge) < 0.12 ? (edge < 0 ? -0.12 : 0.12) : edge);
    // Sets a gold linear gradient as the source. The pattern can be released at once because the
    // context keeps its own reference to it.
    auto gold = [&](double x0, double y0, double x1, double y1) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        AddStop(g, 0, Hex(0xFFF2B0));
        AddStop(g, 0.5, Hex(0xF0B42C));
        AddStop(g, 1, Hex(0x9A5E0C));
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
    };
    // Bow: a ring with a heart-shaped opening.
    cairo_arc(cr, -12 * k, 0, 9 * k, 0, kTau);
    // The inner circle is a separate sub-path, and the even-odd fill rule turns it into a hole in
    // the bow.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, -12 * k, 0, 4.2 * k, kTau, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    gold(-20 * k, -9 * k, -4 * k, 9 * k);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x6A3E06));
    cairo_set_line_width(cr, 1.1 * k);
    cairo_stroke(cr);
    // Resets the default rule so the shaft, bit and collar fill normally.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Shaft.
    RoundedRect(cr, -4 * k, -2.6 * k, 26 * k, 5.2 * k, 2 * k);
    gold(0, -2.6 * k, 0, 2.6 * k);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x6A3E06));
    cairo_stroke(cr);
    // Bit with two teeth.
    const double bit[] = {14 * k, 2 * k, 21 * k, 2 * k, 21 * k, 10 * k, 18 * k, 10 * k, 18 * k, 7 * k,
                          16 * k, 7 * k, 16 * k, 10 * k, 14 * k, 10 * k};
    PolygonPath(cr, bit, 8);
    gold(14 * k, 2 * k, 21 * k, 10 * k);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x6A3E06));
    cairo_stroke(cr);
    // Collar.
    RoundedRect(cr, -3.5 * k, -4 * k, 3 * k, 8 * k, 1 * k);
    gold(-3.5 * k, -4 * k, 0, 4 * k);
    cairo_fill(cr);
    cairo_restore(cr);
    // The glint is drawn after the restore, so spin does not squash the sparkle.
    if (glint > 0) Sparkle(cr, cx - 9 * k, cy + 4 * k, 5 * k * glint, glint);
}

// Gives a cyclic pulse: 1 when phase equals centre, easing to 0 at width away, with distances
// wrapping across 1. For example, phase 0.95 and centre 0.05 give d = min(0.9, 0.1) = 0.1. With
// width 0.2, that gives 0.5 + 0.5cos(π/2) = 0.5.
double Bump(double phase, double centre, double width) {
    double d = std::fabs(phase - centre);
    d = std::min(d, 1 - d);
    return d > width ? 0 : 0.5 + 0.5 * std::cos(d / width * kPi);
}

// Draws the item into an offscreen w by h surface and blurs it by 3. It then uses that as an alpha
// mask for a brown shade at 45%, offset (1.5, 2.5). Call it before the item itself, so the shadow
// lies underneath.
void ItemShadow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw) {
    // Shadow from the item's own silhouette: draw it to a mask, blur, offset towards the bottom right.
    Surface mask(w, h);
    draw(mask.cr());
    Blur(mask.surface(), 3);
    cairo_save(cr);
    SetColour(cr, Rgb{0.12, 0.07, 0.03}, 0.45);
    cairo_mask_surface(cr, mask.surface(), 1.5, 2.5);
    cairo_restore(cr);
}
}  // namespace

// The light comes from the upper left, along (-0.6, -0.8). The lit or shaded amount is the cosine
// between that direction and each half-arm's midpoint. The 1e-9 keeps a zero length from dividing
// by zero.
void DrawStarShape(cairo_t* cr, double cx, double cy, double r, double spin, bool grey) {
    // Faceted five-pointed star: each arm split into a lit and a shaded half.
    const double inner = r * 0.45;
    for (int i = 0; i < 5; ++i) {
        // At spin 0 the first arm points straight up.
        const double a = -kPi / 2 + spin + i * kTau / 5;
        // The arm's inner corners lie π/5 either side of its tip.
        const double al = a - kPi / 5, ar = a + kPi / 5;
        const Pt tip{cx + r * std::cos(a), cy + r * std::sin(a)};
        const Pt left{cx + inner * std::cos(al), cy + inner * std::sin(al)};
        const Pt right{cx + inner * std::cos(ar), cy + inner * std::sin(ar)};
        for (int half = 0; half < 2; ++half) {
            const Pt side = half ? right : left;
            const double mx = (tip.x + side.x) / 2 - cx, my = (tip.y + side.y) / 2 - cy;
            const double lam = (mx * -0.6 + my * -0.8) / (std::hypot(mx, my) + 1e-9);
            const Rgb mid = grey ? Hex(0x9A98A4) : Hex(0xF5B820), hi = grey ? Hex(0xE0E0E8) : Hex(0xFFF2A8);
            const Rgb lo = grey ? Hex(0x54525E) : Hex(0xB8700A);
            // lam > 0 mixes toward the highlight by lam, and lam < 0 mixes toward the shade by
            // -lam.
            const Rgb c = lam > 0 ? Mix(mid, hi, lam) : Mix(mid, lo, -lam);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, tip.x, tip.y);
            cairo_line_to(cr, side.x, side.y);
            cairo_close_path(cr);
            SetColour(cr, c);
            cairo_fill(cr);
        }
    }
    StarPath(cr, cx, cy, r, inner, 5, spin);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is 6% of the radius wide, but never thinner than 1.
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    SetColour(cr, grey ? Hex(0x34323C) : Hex(0x8A4E08));
    cairo_stroke(cr);
}

void DrawBonusItem(cairo_t* cr, int type, double cx, double cy, double s, double phase) {
    // Each case sets its item's idle pose. Types outside 8..14 draw nothing. Both axes and the key
    // glint once per loop, peaking at phase 0.5 and lasting ±0.2 of it.
    switch (type) {
        case 8: Lion(cr, cx, cy, s, phase, 0); break;
        case 9: Fireball(cr, cx, cy, s * 1.12, phase, 0); break;
        case 10: Tornado(cr, cx, cy - s * 0.4, s * 0.78, s, phase, false); break;
        case 11: Star(cr, cx, cy, s, phase, 0, 0); break;
        case 12: DoubleAxe(cr, cx, cy + s * 0.04, s, 0.1 * std::sin(phase * kTau), Bump(phase, 0.5, 0.2)); break;
        case 13: Axe(cr, cx - s * 0.05, cy, s, 0.12 * std::sin(phase * kTau), Bump(phase, 0.5, 0.2)); break;
        case 14: Key(cr, cx, cy, s, 0, Bump(phase, 0.5, 0.2)); break;
        default: break;
    }
}

void RegisterBonuses(Registry& r) {
    for (int type = 8; type <= 14; ++type) {
        // type is captured by value so each entry keeps its own number after the loop moves on.
        r.Add("graphics/Bonus" + std::to_string(type) + "Idle.png", [type](const PictureEntry& e) {
            return DrawStrip(e, [&](cairo_t* cr, int f) {
                const double phase = static_cast<double>(f) / e.frames;  // loops: frame n == frame 0
                // Every idle item is centred at (25, 25) at size 44.
                auto draw = [&](cairo_t* c) { DrawBonusItem(c, type, 25, 25, 44, phase); };
                // The shadow is painted first, from the same draw routine, so it matches the
                // item's outline.
                ItemShadow(cr, e.width, e.height, draw);
                draw(cr);
            });
        });
    }
    r.Add("graphics/Bonus8Activate.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            // t runs from 1/frames up to 1, so the last frame reaches a full roar.
            const double t = (f + 1.0) / e.frames;
            Glow(cr, 25, 25, 25, Hex(0xFFE080), 0.4 + 0.5 * t);
            for (int i = 0; i < 2; ++i) {  // roar rings
                // Rings grow with t and sit 6 apart, but are held within 24 pixels of the centre.
                // For example, t = 1 and i = 1 gives 32, which is drawn at 24.
                const double rr = 10 + 16 * t + i * 6;
                cairo_arc(cr, 25, 25, std::min(rr, 24.0), 0, kTau);
                SetColour(cr, Hex(0xFFF4C0), 0.8 * (1 - t * 0.6) / (i + 1));
                cairo_set_line_width(cr, 2.5 - i);
                cairo_stroke(cr);
            }
            // The lion also swells by up to 6% as it roars.
            Lion(cr, 25, 25, 44 * (1 + 0.06 * t), 0, t);
        });
    });
    r.Add("graphics/Bonus9Activate.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            // The fireball sits at x = 30, right of centre, with tail 1, so its flames stream back
            // to the left.
            Fireball(cr, 30, 25, 38, static_cast<double>(f) / e.frames, 1.0);
        });
    });
    r.Add("graphics/Bonus10Activate.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            const double phase = static_cast<double>(f) / e.frames;
            // The funnel spans from 10 pixels below the top to 10 above the bottom, with debris
            // circling.
            Tornado(cr, e.width / 2.0, 10, e.height - 20, 50, phase, true);
        });
    });
    r.Add("graphics/Bonus11Activate.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            const double phase = static_cast<double>(f) / e.frames;
            // Spin advances a fifth of a turn per loop, one arm's spacing, so the last frame leads
            // seamlessly back into the first.
            Star(cr, 25, 25, 44, phase, phase * kTau / 5, 0.5 + 0.5 * std::sin(phase * kTau));
        });
    });
    r.Add("graphics/Bonus12Activate.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            // The double axe whirls once over the 3 x 3 square: a ring of blade trails sweeps
            // out to the eight neighbours and chips of brick fly from every cell, then thin out.
            const double t = (f + 1.0) / e.frames;
            const double c = e.width / 2.0;
            // fade falls from 1 to 0.15, so the group's alpha (0.95 × fade + 0.05) goes from 1 to
            // about 0.19.
            const double fade = 1 - 0.85 * std::pow(t, 2.5);
            // Everything is gathered into one group and painted once, so the final alpha fades the
            // whole frame evenly.
            cairo_push_group(cr);
            // The sweep's radius grows from 22 to 70, fast at first because of the square root.
            const double reach = 22 + 48 * std::sqrt(t);
            for (int i = 0; i < 2; ++i) {  // the sweep of the two blades
                // The two blades are π apart and make two turns over the strip. Each trail is 1.6
                // rad long, ending at the blade.
                const double a0 = t * 2 * kTau + i * kPi;
                cairo_arc(cr, c, c, reach, a0 - 1.6, a0);
                cairo_set_line_width(cr, 9 - 4 * t);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                SetColour(cr, Hex(0xF4F8FF), 0.75);
                cairo_stroke(cr);
                cairo_arc(cr, c, c, reach - 6, a0 - 1.2, a0);
                cairo_set_line_width(cr, 3);
                SetColour(cr, Hex(0xFFF4C0), 0.6);
                cairo_stroke(cr);
            }
            for (int cell = 0; cell < 9; ++cell) {  // brick chips from every cell of the square
                // The nine cells are the centre and its eight neighbours, 50 pixels apart.
                const double ccx = c + (cell % 3 - 1) * 50, ccy = c + (cell / 3 - 1) * 50;
                for (int j = 0; j < 4; ++j) {
                    // Hashing on cell, chip and a salt keeps each chip's angle, distance and size
                    // the same on every frame, so it moves steadily.
                    const double a = Hash01(cell, j, 12) * kTau;
                    const double d = (4 + 18 * t) * (0.6 + 0.6 * Hash01(cell, j, 13));
                    cairo_save(cr);
                    // Chips fly out from their cell and drop by 10t² as they go.
                    cairo_translate(cr, ccx + std::cos(a) * d, ccy + std::sin(a) * d + 10 * t * t);
                    cairo_rotate(cr, a * 3 + t * 4);
                    const double sz = 2.5 + 2.5 * Hash01(cell, j, 14);
                    cairo_rectangle(cr, -sz, -sz * 0.6, sz * 2, sz * 1.2);
                    cairo_restore(cr);
                    SetColour(cr, j % 2 ? Hex(0x9A8270) : Hex(0x6A564A));
                    cairo_fill(cr);
                }
                Glow(cr, ccx, ccy, 16 * (1 - t) + 4, Hex(0xFFF0C8), 0.5 * (1 - t));
            }
            // The axe grows from 52 to 62 as it spins one full turn, glinting only in the first
            // half.
            DoubleAxe(cr, c, c, 52 + 10 * t, t * kTau, t < 0.5 ? 1 : 0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.95 * fade + 0.05);
        });
    });
    r.Add("graphics/Bonus13Activate.png", [](const PictureEntry& e) {
        // A chop: raised, swinging down with a trail, striking with a flash and flying
        // chips, then settling.
        const double angles[4] = {-0.5, -0.05, 0.4, 0.3};
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            const double cx = 25, cy = 25, s = 38, k = s / 44;
            const double angle = angles[std::min(f, 3)];
            // Ghosts appear only on the swing frames, 1 and 2. They sit 0.22 and 0.44 rad back
            // along the swing at 30% and 14% alpha, each painted as one group.
            for (int ghost = 2; ghost >= 1; --ghost) {  // motion trail of the swing
                if (f != 1 && f != 2) break;
                const double a = angle - ghost * 0.22;
                cairo_push_group(cr);
                Axe(cr, cx, cy, s, a, 0);
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, ghost == 1 ? 0.3 : 0.14);
            }
            // Where the edge bites: the blade's edge point turned about the grip.
            const double rot = angle - 0.55, ex = 18 * k, ey = -24 * k;
            const double px = cx + 4 * k + ex * std::cos(rot) - ey * std::sin(rot);
            const double py = cy + 14 * k + ex * std::sin(rot) + ey * std::cos(rot);
            if (f >= 2) {
                // Frame 2 is the strike. Frame 3 spreads the chips 1.7 times as far at 55%
                // strength.
                const double spread = f == 2 ? 1.0 : 1.7, fade = f == 2 ? 1.0 : 0.55;
                Glow(cr, px, py, 14 * fade, Hex(0xFFF4C0), 0.8 * fade);
                for (int i = 0; i < 6; ++i) {  // chips flying off
                    // The six chips fan out from -0.3π to 0.5π.
                    const double a = kPi * (-0.3 + 0.8 * i / 5.0);
                    const double d = (5 + 3 * (i % 2)) * spread;
                    // Chips are held inside the 3..47 pixel box.
                    const double x = std::clamp(px + std::cos(a) * d, 3.0, 47.0);
                    const double y = std::clamp(py + std::sin(a) * d * 0.8, 3.0, 47.0);
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, a * 3 + i);
                    cairo_rectangle(cr, -1.6, -0.9, 3.2, 1.8);
                    cairo_restore(cr);
                    SetColour(cr, i % 2 ? Hex(0xE8C890) : Hex(0xA87440), fade);
                    cairo_fill(cr);
                }
            }
            // The axe is drawn over its effects and glints only on the striking frame.
            Axe(cr, cx, cy, s, angle, f == 2 ? 1 : 0);
            if (f == 2) Sparkle(cr, px, py, 7, 1);
        });
    });
    r.Add("graphics/Bonus14Activate.png", [](const PictureEntry& e) {
        // The key turns half round in an unseen lock and clicks open with a burst of light.
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            // t goes from 0 on the first frame to 1 on the last, so the strip needs at least two
            // frames.
            const double t = static_cast<double>(f) / (e.frames - 1);
            Glow(cr, 25, 25, 22, Hex(0xFFE070), 0.25 + 0.55 * t);
            // Only the last frame shows the click: eight short rays between radii 15 and 22,
            // stroked as one path.
            if (f == e.frames - 1) {
                for (int i = 0; i < 8; ++i) {  // the click: short rays all round
                    const double a = i * kPi / 4 + 0.2;
                    cairo_move_to(cr, 25 + std::cos(a) * 15, 25 + std::sin(a) * 15);
                    cairo_line_to(cr, 25 + std::cos(a) * 22, 25 + std::sin(a) * 22);
                }
                SetColour(cr, Hex(0xFFF6C8), 0.9);
                cairo_set_line_width(cr, 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            // Spin of t × π turns the key half round, so the last frame shows it mirrored, with
            // the teeth on the other side.
            Key(cr, 25, 25, 40, 0, f == e.frames - 1 ? 1 : 0, t * kPi);
        });
    });
}
