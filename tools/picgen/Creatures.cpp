/*
 * Draws the round furry creature in three animated poses and registers its picture strips. Body
 * paints the antenna gem, ears, fluffy outline, belly, eyes, cheeks and mouth from a Face.
 * DrawCreature turns frame/frames into a phase and sets the Face and body squash for the pose. It
 * draws limbs with Limb and Paw before or after Body to layer them. RegisterCreatures adds three
 * strips for each of seven colours, each frame drawn through DrawStrip.
 */
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Registry.h"

namespace {
const double kTau = 2 * kPi;

// Expression passed to Body. A blink of 0.9 or more draws a closed lid line. lookX and lookY of ±1
// shift the pupils by 0.3 eye radii, and squash enlarges the eyes by up to 10%.
struct Face {
    double blink = 0;        // 0 open .. 1 shut
    double lookX = 0, lookY = 0;
    double pupil = 1;        // pupil size factor (small = surprised)
    int mouth = 0;           // 0 smile, 1 open "o", 2 big happy open
    double squash = 0;       // pressed against the glass
};

// Strokes the segment twice, first 1.6 wider in the line colour and then in the fill colour,
// leaving a 0.8 outline on each side. Round caps are set only for these strokes and reset to butt
// afterwards.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb fill, Rgb line) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width + 1.6);
    SetColour(cr, line);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    SetColour(cr, fill);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Stroking before filling lets the fill cover the inner half of the stroke, so the outline shows
// 0.8 wide.
void Paw(cairo_t* cr, double x, double y, double r, Rgb fill, Rgb line) {
    cairo_arc(cr, x, y, r, 0, kTau);
    SetColour(cr, line);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

// The round furry body with its face, centred on (cx, cy), radius R; sx/sy squash it.
void Body(cairo_t* cr, int colour, double cx, double cy, double R, double sx, double sy, const Face& face) {
    const GemColour& pal = GemPalette(colour);
    // Must match the fur and line colours computed in DrawCreature, so the limbs and paws drawn
    // there have the body's colours. Colour 6 is whitened less than the others.
    const Rgb fur = Mix(pal.base, Rgb{1, 1, 1}, colour == 6 ? 0.1 : 0.3);
    const Rgb line = Darken(pal.dark, 0.35);
    // Antenna with a tiny gem of its own colour: each creature carries its gem's silhouette.
    const double tipX = cx + R * 0.35 * sx, tipY = cy - R * 1.45 * sy;
    cairo_move_to(cr, cx + R * 0.05, cy - R * 0.8 * sy);
    cairo_curve_to(cr, cx + R * 0.05, cy - R * 1.2 * sy, tipX - R * 0.3, tipY + R * 0.1, tipX, tipY);
    cairo_set_line_width(cr, std::max(1.2, R * 0.12));
    SetColour(cr, line);
    cairo_stroke(cr);
    const double tipSize = R * 0.62;
    OutlinePath(cr, GemOutline(colour, tipX, tipY, tipSize));
    SetColour(cr, line);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    SetColour(cr, Lighten(pal.base, 0.15));
    cairo_fill(cr);
    // Ears.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * R * 0.62 * sx, cy - R * 0.7 * sy);
        cairo_rotate(cr, side * 0.5);
        // The unit circle is built under a non-uniform scale, but the stroke happens after
        // restore, so the line width is not stretched; the belly and cheeks use the same pattern.
        // Ears are drawn first so the body covers their base.
        cairo_scale(cr, R * 0.26, R * 0.38);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, Darken(fur, 0.1));
        cairo_fill(cr);
    }
    // Fluffy outline: a circle with small tufts.
    cairo_new_path(cr);
    // Places 73 points around the circle, the last closing on the first. The radius wobbles by
    // 4.5% with 13 bumps per turn to make the tufts. The path is copied so the belly can later be
    // clipped to it.
    for (int i = 0; i <= 72; ++i) {
        const double t = kTau * i / 72;
        const double rr = R * (1 + 0.045 * std::sin(t * 13));
        const double x = cx + rr * std::cos(t) * sx, y = cy + rr * std::sin(t) * sy;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, std::max(1.4, R * 0.13));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - R * 0.35 * sx, cy - R * 0.45 * sy, R * 0.1, cx, cy, R * 1.1);
    AddStop(g, 0, Lighten(fur, 0.55));
    AddStop(g, 0.55, fur);
    AddStop(g, 1, Mix(fur, pal.dark, 0.45));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Pale belly.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + R * 0.55 * sy);
    cairo_scale(cr, R * 0.62 * sx, R * 0.5 * sy);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, Lighten(fur, 0.55), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(outline);

    // Eyes: big, close together, each with two highlights.
    const double eyeR = R * 0.36 * (1 + face.squash * 0.1);
    const double eyeY = cy - R * 0.08 * sy;
    for (int side : {-1, 1}) {
        const double ex = cx + side * R * 0.37 * sx;
        // At 0.9 or more the eye becomes a lid line. In cairo's y-down space, angles 0.15π to
        // 0.85π run along the bottom, so the arc bows downward like a smile.
        if (face.blink >= 0.9) {
            cairo_arc(cr, ex, eyeY, eyeR * 0.8, 0.15 * kPi, 0.85 * kPi);  // closed: a smiling lid line
            SetColour(cr, line);
            cairo_set_line_width(cr, std::max(1.2, R * 0.1));
            cairo_stroke(cr);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, ex, eyeY);
        // Open eyes flatten vertically as blink grows, and stand 1.12 radii tall when fully open.
        cairo_scale(cr, 1, 1.12 * (1 - face.blink));
        cairo_arc(cr, 0, 0, eyeR, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, std::max(1.0, R * 0.08));
        cairo_stroke_preserve(cr);
        SetColour(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
        const double pr = eyeR * 0.62 * face.pupil;
        const double px = ex + face.lookX * eyeR * 0.3, py = eyeY + face.lookY * eyeR * 0.3 + eyeR * 0.08;
        cairo_save(cr);
        cairo_arc(cr, ex, eyeY, eyeR, 0, kTau);
        // The pupil and highlights are clipped to the full eye circle. The lid rectangle starts
        // 1.2 radii above the centre and is painted in fur colour. At blink 0.6 it is 1.152 radii
        // tall and reaches just above the centre.
        cairo_clip(cr);
        cairo_arc(cr, px, py, pr, 0, kTau);
        SetColour(cr, Hex(0x1E1030));
        cairo_fill(cr);
        cairo_arc(cr, px - pr * 0.35, py - pr * 0.4, pr * 0.38, 0, kTau);
        SetColour(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
        cairo_arc(cr, px + pr * 0.35, py + pr * 0.35, pr * 0.16, 0, kTau);
        cairo_fill(cr);
        if (face.blink > 0) {  // lid coming down
            cairo_rectangle(cr, ex - eyeR, eyeY - eyeR * 1.2, eyeR * 2, eyeR * 1.2 * face.blink * 1.6);
            SetColour(cr, fur);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Rosy cheeks.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * R * 0.66 * sx, cy + R * 0.28 * sy);
        cairo_scale(cr, R * 0.17, R * 0.1);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetColour(cr, Hex(0xFF6E8A), 0.55);
        cairo_fill(cr);
    }
    // Mouth.
    const double my = cy + R * 0.36 * sy;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (face.mouth == 0) {
        // For the smile, the arc's centre sits 0.12R above my, so its lowest point lands near my.
        cairo_arc(cr, cx, my - R * 0.12, R * 0.16, 0.15 * kPi, 0.85 * kPi);
        SetColour(cr, line);
        cairo_set_line_width(cr, std::max(1.0, R * 0.09));
        cairo_stroke(cr);
    } else {
        const double w = face.mouth == 1 ? R * 0.12 : R * 0.2, h = face.mouth == 1 ? R * 0.16 : R * 0.15;
        cairo_save(cr);
        cairo_translate(cr, cx, my);
        cairo_scale(cr, w, h);
        // Mouth 1 is a full ellipse; mouth 2 is the lower half closed by a straight top edge,
        // giving a wide open grin.
        if (face.mouth == 1) cairo_arc(cr, 0, 0, 1, 0, kTau);
        else { cairo_arc(cr, 0, 0, 1, 0, kPi); cairo_close_path(cr); }
        cairo_restore(cr);
        SetColour(cr, Hex(0x6A1024));
        cairo_fill_preserve(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}
}  // namespace

void DrawCreature(cairo_t* cr, int colour, double cx, double cy, double size, CreaturePose pose, int frame,
                  int frames) {
    const GemColour& pal = GemPalette(colour);
    const Rgb fur = Mix(pal.base, Rgb{1, 1, 1}, colour == 6 ? 0.1 : 0.3);
    const Rgb line = Darken(pal.dark, 0.35);
    // phase runs from 0 up to just below 1; frames must be positive.
    const double phase = static_cast<double>(frame) / frames;
    Face face;
    switch (pose) {
        case CreaturePose::Inside: {
            // Breathes all the time, blinks once, then presses its face and paws against the glass.
            const double breathe = std::sin(phase * kTau);
            const int f = frame;
            // Frame numbers are fixed: frames 6 and 9 half-close the eyes, and 7 and 8 shut them.
            // press rises from 0 at frame 13 to about 0.97 at frames 16 and 17, then falls back to
            // 0 at 20. At frame 15 it is 0.78, which opens the mouth and enlarges R by 17%.
            face.blink = (f == 6 || f == 9) ? 0.6 : (f == 7 || f == 8) ? 1.0 : 0.0;
            double press = 0;
            if (f >= 13 && f <= 20) press = std::sin((f - 13) / 7.0 * kPi);
            face.squash = press;
            face.mouth = press > 0.5 ? 1 : 0;
            face.lookY = press * 0.6;
            const double R = size * 0.25 * (1 + press * 0.22);
            // Breathing makes the body narrower as it grows taller and wider as it shrinks, since
            // the two factors use opposite signs.
            const double sx = (1 - 0.025 * breathe) * (1 + press * 0.08);
            const double sy = (1 + 0.035 * breathe) * (1 - press * 0.06);
            Body(cr, colour, cx, cy + size * 0.05 + press * 1.5, R, sx, sy, face);
            // Paws show from frame 14 to 19, where press is at least 0.43, and their radius grows
            // with press.
            if (press > 0.2) {  // paws flat on the glass
                for (int side : {-1, 1}) {
                    cairo_save(cr);
                    cairo_translate(cr, cx + side * R * 0.75, cy + R * 0.72);
                    cairo_scale(cr, 1.25, 0.85);
                    Paw(cr, 0, 0, R * 0.28 * press, Lighten(fur, 0.2), line);
                    cairo_restore(cr);
                }
            }
            break;
        }
        case CreaturePose::Falling: {
            // Arms flail over its head, legs kick, eyes wide with surprise.
            const double R = size * 0.25;
            const double s1 = std::sin(phase * kTau * 2), s2 = std::sin(phase * kTau * 2 + kPi * 0.6);
            face.pupil = 0.55;
            face.lookY = -0.7;
            face.mouth = 1;
            // Everything is drawn around the origin under a gentle rocking rotation; limbs come
            // before Body so the body covers their roots.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.12 * std::sin(phase * kTau));
            for (int side : {-1, 1}) {
                // Arms point upward and out, at −π/2 plus or minus 0.3 to 1.2 radians. s2 lags s1
                // by 0.6π, so the arms flail out of step, and the legs use the two swapped.
                const double a = -kPi / 2 + side * (0.75 + 0.45 * (side > 0 ? s1 : s2));
                const double ax = side * R * 0.8, ay = -R * 0.1;
                const double hx = ax + R * 0.95 * std::cos(a), hy = ay + R * 0.95 * std::sin(a);
                Limb(cr, ax, ay, hx, hy, R * 0.26, fur, line);
                Paw(cr, hx, hy, R * 0.2, Lighten(fur, 0.2), line);
                const double l = kPi / 2 + side * (0.35 + 0.3 * (side > 0 ? s2 : s1));
                const double lx = side * R * 0.42, ly = R * 0.75;
                const double fx = lx + R * 0.55 * std::cos(l), fy = ly + R * 0.55 * std::sin(l);
                Limb(cr, lx, ly, fx, fy, R * 0.3, fur, line);
                Paw(cr, fx, fy, R * 0.22, Lighten(fur, 0.2), line);
            }
            Body(cr, colour, 0, 0, R, 1, 1, face);
            cairo_restore(cr);
            break;
        }
        case CreaturePose::Running: {
            // Two strides per loop: legs swing in opposition, the body bobs and leans forward.
            const double stride = phase * kTau * 2;
            const double R = size * 0.23;
            // bob is never positive, so in y-down space the body only lifts, peaking twice per
            // stride cycle.
            const double bob = -std::fabs(std::sin(stride)) * R * 0.22;
            face.lookX = 0.8;
            face.mouth = 2;
            cairo_save(cr);
            cairo_translate(cr, cx, cy + bob + R * 0.1);
            cairo_rotate(cr, 0.12);
            // The far leg is darkened and drawn first so the near leg overlaps it. A foot lifts by
            // up to 0.25R during the half of its swing where the cosine is negative.
            for (int side : {1, -1}) {  // far leg first
                const double swing = std::sin(stride + (side > 0 ? 0 : kPi));
                const double hip = side * R * 0.3;
                const double fx = hip + swing * R * 0.7, fy = R * 0.75 + R * 0.5 - std::max(0.0, -std::cos(stride + (side > 0 ? 0 : kPi))) * R * 0.25;
                const Rgb legFur = side > 0 ? Darken(fur, 0.15) : fur;
                Limb(cr, hip, R * 0.6, fx, fy, R * 0.3, legFur, line);
                cairo_save(cr);
                cairo_translate(cr, fx + R * 0.12, fy + R * 0.05);
                cairo_scale(cr, 1.5, 0.9);
                Paw(cr, 0, 0, R * 0.2, Lighten(legFur, 0.1), line);
                cairo_restore(cr);
            }
            Body(cr, colour, 0, 0, R, 1, 1, face);
            // Arms pump opposite the legs.
            const double swing = std::sin(stride);
            const double hx = -R * 0.1 - swing * R * 0.6, hy = R * 0.45 - std::fabs(swing) * R * 0.1;
            Limb(cr, -R * 0.2, R * 0.25, hx, hy, R * 0.24, fur, line);
            Paw(cr, hx, hy, R * 0.18, Lighten(fur, 0.2), line);
            cairo_restore(cr);
            break;
        }
    }
}

void RegisterCreatures(Registry& r) {
    // Seven colours, numbered 1 to 7 in the paths, each with three strips.
    for (int colour = 0; colour < 7; ++colour) {
        const std::string n = std::to_string(colour + 1);
        r.Add("graphics/wuzzet" + n + ".png", [colour](const PictureEntry& e) {
            return DrawStrip(e, [&](cairo_t* cr, int f) {
                SoftShadow(cr, e.width, e.height, [&](cairo_t* m) {
                    OutlinePath(m, GemOutline(colour, 24.5, 24, 42));
                    cairo_fill(m);
                }, 1.2, 2, 3, 0.5);
                // Layering for the trapped pose runs in this order: a soft shadow of the gem, then
                // its back layer. Next comes the creature, clipped to an outline two units smaller
                // than the gem so it stays inside. The front layer is drawn over it last.
                DrawGem(cr, colour, 24.5, 24, 42, GemLayer::Back);
                cairo_save(cr);
                OutlinePath(cr, GemOutline(colour, 24.5, 24, 40));
                cairo_clip(cr);
                DrawCreature(cr, colour, 24.5, 24, 50, CreaturePose::Inside, f, e.frames);
                cairo_restore(cr);
                DrawGem(cr, colour, 24.5, 24, 42, GemLayer::Front);
            });
        });
        r.Add("graphics/wuzzet" + n + "falling.png", [colour](const PictureEntry& e) {
            return DrawStrip(e, [&](cairo_t* cr, int f) {
                DrawCreature(cr, colour, e.width / 2.0, e.height / 2.0 + 3, e.width * 0.86, CreaturePose::Falling, f,
                             e.frames);
            });
        });
        r.Add("graphics/wuzzet" + n + "running.png", [colour](const PictureEntry& e) {
            return DrawStrip(e, [&](cairo_t* cr, int f) {
                DrawCreature(cr, colour, e.width / 2.0, e.height / 2.0 - 5, e.width * 1.0, CreaturePose::Running, f,
                             e.frames);
            });
        });
    }
}
