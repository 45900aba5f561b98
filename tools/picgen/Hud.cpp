/*
 * Paints the in-game HUD pictures and registers each one under its graphics path: the top bar
 * plank with its insets and gauge socket, the cobbled road strip, the hourglass and flag icons,
 * and three states of the diagonal gauge. Each registration passes a drawing callback to
 * DrawSingle, which receives the cairo context for that entry. The icons draw in a fixed 36-pixel
 * frame and the gauge around the point (23, 23). DrawGauge is exported, so the hint scroll can
 * paint the full gauge by translating and scaling the context first. Hash01 values keyed on index,
 * row and a salt make the road's stones, grass and flowers irregular.
 */
#include <cmath>

#include "Art.h"
#include "Noise.h"
#include "Registry.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;

void Hourglass(cairo_t* cr) {
    // The shadow comes from a plain rectangle behind the glass and caps, not from the outline, and
    // it is drawn first so everything else covers it.
    SoftShadow(cr, 36, 36, [](cairo_t* m) { cairo_rectangle(m, 9, 4, 18, 28); cairo_fill(m); }, 1, 2, 2, 0.4);
    // Glass bulbs with sand.
    cairo_move_to(cr, 11, 7);
    cairo_curve_to(cr, 11, 15, 17, 16, 17, 18);
    cairo_curve_to(cr, 17, 20, 11, 21, 11, 29);
    cairo_line_to(cr, 25, 29);
    cairo_curve_to(cr, 25, 21, 19, 20, 19, 18);
    cairo_curve_to(cr, 19, 16, 25, 15, 25, 7);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE8F6FF), 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x3A2A1A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Upper sand: a wedge under the line at y 11 narrowing to a point at (18, 17). The path is
    // left open because cairo_fill closes it implicitly.
    cairo_move_to(cr, 13, 11);
    cairo_line_to(cr, 23, 11);
    cairo_curve_to(cr, 22, 14, 19, 15, 18, 17);
    cairo_curve_to(cr, 17, 15, 14, 14, 13, 11);
    SetColour(cr, Hex(0xF2C050));
    cairo_fill(cr);
    // Lower sand heap. cairo_fill leaves the source unchanged, so it reuses the sand colour set
    // above.
    cairo_move_to(cr, 12, 28);
    cairo_curve_to(cr, 13, 24, 17, 23, 18, 22);
    cairo_curve_to(cr, 19, 23, 23, 24, 24, 28);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Wooden caps.
    for (double y : {3.5, 28.5}) {
        RoundedRect(cr, 8, y, 20, 4, 1.5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 4);
        AddStop(g, 0, Hex(0xD89A5A));
        AddStop(g, 1, Hex(0x7A4018));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void LevelFlag(cairo_t* cr) {
    SoftShadow(cr, 36, 36, [](cairo_t* m) { cairo_rectangle(m, 8, 4, 20, 28); cairo_fill(m); }, 1, 2, 2, 0.4);
    // A pennant on a pole over a little gold-brick mound: the stage reached.
    RoundedRect(cr, 10, 4, 2.6, 26, 1.2);
    SetColour(cr, Hex(0x5A3414));
    cairo_fill(cr);
    cairo_move_to(cr, 12.5, 5);
    cairo_curve_to(cr, 20, 4, 24, 9, 30, 8);
    cairo_curve_to(cr, 26, 12, 27, 15, 30, 18);
    cairo_curve_to(cr, 24, 19, 19, 15, 12.5, 17);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(12, 4, 30, 18);
    AddStop(g, 0, Hex(0xFF8A7A));
    AddStop(g, 1, Hex(0xB81E2A));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x5A0E10));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The mound is the intersection of two clips: the strip from y 26 to 34, and the upper half of
    // a radius-12 disc centred at (18, 34). The brick tile drawn next only shows inside that dome.
    cairo_save(cr);
    cairo_rectangle(cr, 4, 26, 28, 8);
    cairo_clip(cr);
    cairo_arc(cr, 18, 34, 12, kPi, 0);
    cairo_clip(cr);
    DrawBrickTile(cr, 4, 22, 28);
    cairo_restore(cr);
    // Drawn after the restore, so the gold knob on top of the pole is not clipped.
    cairo_arc(cr, 11.3, 4, 2.2, 0, kTau);
    SetColour(cr, Gold());
    cairo_fill(cr);
}
}  // namespace

// The diagonal gauge: a round medallion with two crossed diagonal arrows.
void DrawGauge(cairo_t* cr, bool lit, bool full) {
    const double c = 23;
    // Outside radius 23 the glow stays at the transparent last stop, so painting the whole surface
    // only tints a halo round the medallion.
    if (full) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, 23);
        AddStop(g, 0, Hex(0xFFF0A0), 0.9);
        AddStop(g, 1, Hex(0xFFB020), 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    // Three stacked discs, each over the last: a dark edge of radius 19, a rim of 17.5 and a face
    // of 14. This leaves a 1.5-pixel dark border and a 3.5-pixel metal band.
    cairo_arc(cr, c, c, 19, 0, kTau);
    SetColour(cr, Hex(0x3A1E08));
    cairo_fill(cr);
    cairo_arc(cr, c, c, 17.5, 0, kTau);
    cairo_pattern_t* rim = cairo_pattern_create_linear(4, 4, 42, 42);
    AddStop(rim, 0, lit ? Hex(0xFFF2B0) : Hex(0xC8C0B0));
    AddStop(rim, 1, lit ? Hex(0xA8681A) : Hex(0x6A645A));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, c, c, 14, 0, kTau);
    cairo_pattern_t* face = cairo_pattern_create_radial(c - 4, c - 5, 1, c, c, 15);
    if (lit) {
        AddStop(face, 0, Hex(0xC8F0FF));
        AddStop(face, 0.6, Hex(0x3A9AE0));
        AddStop(face, 1, Hex(0x1A3E88));
    } else {
        AddStop(face, 0, Hex(0x8A8A96));
        AddStop(face, 1, Hex(0x3A3A48));
    }
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // Crossed diagonal arrows.
    for (int d = 0; d < 2; ++d) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, d ? -kPi / 4 : kPi / 4);
        // A double-headed arrow 22 units long along x, rotated by plus or minus 45 degrees to make
        // the cross. It is stroked before it is filled, so the fill covers the inner half of the
        // 2-pixel outline.
        const double pts[] = {-11, 0, -5.5, -4.5, -5.5, -1.6, 5.5, -1.6, 5.5, -4.5, 11, 0, 5.5, 4.5, 5.5, 1.6, -5.5, 1.6, -5.5, 4.5};
        PolygonPath(cr, pts, 10);
        SetColour(cr, lit ? Hex(0x3A2006) : Hex(0x22222A));
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        SetColour(cr, lit ? Hex(0xFFF4C8) : Hex(0xB4B4BC));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, c - 6, c - 7, 4, 0, kTau);
    SetColour(cr, Rgb{1, 1, 1}, 0.35);
    cairo_fill(cr);
    if (full) {
        // The sparkle only appears on the full gauge, which tells it apart from the merely lit
        // state.
        StarPath(cr, c + 9, c - 10, 6, 1.2, 4, 0);
        SetColour(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}

void RegisterHud(Registry& r) {
    r.Add("graphics/UI.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            const double w = e.width;
            // A carved plank across the top, its lower edge shaped into gentle scallops.
            SoftShadow(cr, e.width, e.height, [&](cairo_t* m) { cairo_rectangle(m, 0, 0, w, 50); cairo_fill(m); },
                       0, 3, 4, 0.5);
            DrawWoodPlank(cr, -4, -6, w + 8, 56, 8, 41);
            // Left to right along the bar: score 22 to 172, brick count 186 to 296, medallion 305
            // to 355, scrollwork 357 to 404, level 410 to 536, time 566 to 652.
            DrawInset(cr, 22, 9, 150, 32, 8);     // score
            DrawInset(cr, 410, 9, 126, 32, 8);    // level
            DrawInset(cr, 566, 9, 86, 32, 8);     // time; the Menu and Hint buttons sit right of it
            // Socket for the gauge medallion at x 330.
            cairo_arc(cr, 330, 27, 25, 0, kTau);
            SetColour(cr, Hex(0x2A1406));
            cairo_fill(cr);
            cairo_arc(cr, 330, 27, 24, 0, kTau);
            cairo_pattern_t* g = cairo_pattern_create_linear(306, 3, 354, 51);
            AddStop(g, 0, Hex(0xFFF0B0));
            AddStop(g, 0.5, Hex(0xD89A30));
            AddStop(g, 1, Hex(0x7A4A10));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_arc(cr, 330, 27, 21, 0, kTau);
            SetColour(cr, Hex(0x2A1406));
            cairo_fill(cr);
            // Gold scrollwork reaching out from the medallion.
            auto scroll = [&](double from, double to) {
                // The S-curve swings through y 17 and 37 about the baseline 27 and ends 6 pixels
                // short of `to`. The curl's circle is centred 4 above the baseline, so its start
                // angle of pi/2 lands exactly on that end point. For scroll(357, 404), len is 47,
                // the curve ends at 398 and the leaves sit near x 370 and 383.
                const double dir = to > from ? 1 : -1, len = std::fabs(to - from);
                cairo_move_to(cr, from, 27);
                cairo_curve_to(cr, from + dir * len * 0.3, 17, from + dir * len * 0.6, 37, to - dir * 6, 27);
                // A curl at the end, turning back towards the medallion.
                if (dir > 0) cairo_arc_negative(cr, to - 6, 23, 4, kPi / 2, kPi / 2 - 1.6 * kPi);
                else cairo_arc(cr, to + 6, 23, 4, kPi / 2, kPi / 2 + 1.6 * kPi);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr, 3.4);
                SetColour(cr, Hex(0x3A2006), 0.8);
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 1.8);
                SetColour(cr, Hex(0xE8B850));
                cairo_stroke(cr);
                for (int i = 1; i <= 2; ++i) {  // small leaves along it
                    const double lx = from + dir * len * (0.28 * i), ly = 27 + (i == 1 ? -6 : 6);
                    cairo_arc(cr, lx, ly, 2.2, 0, kTau);
                    SetColour(cr, Hex(0xF2C860));
                    cairo_fill(cr);
                }
            };
            // Left of the medallion the count of bricks still to break (the game writes the
            // number right of the brick); right of it the scrollwork.
            DrawInset(cr, 186, 9, 110, 32, 8);
            cairo_save(cr);
            // The 24-pixel brick tile is clipped to a 22-pixel-high rounded rectangle, which trims
            // its bottom edge and rounds its corners.
            RoundedRect(cr, 194, 14, 24, 22, 3);
            cairo_clip(cr);
            DrawBrickTile(cr, 194, 14, 24);
            cairo_restore(cr);
            scroll(357, 404);
        });
    });
    r.Add("graphics/BrickRoad.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // A golden cobbled road with grass along its upper edge, where freed creatures run.
            cairo_rectangle(cr, 0, 14, e.width, e.height - 14);
            SetColour(cr, Hex(0x6A4416));
            cairo_fill(cr);
            for (int row = 0; row < 3; ++row) {
                const double y = 15 + row * 11;
                // Starting at i = -1 puts a stone across the left edge. Odd rows shift by 16 so
                // the joints stagger. Widths of 26 to 36 on a 32 pitch leave small gaps or
                // overlaps.
                for (int i = -1; i < 40; ++i) {
                    const double w = 26 + Hash01(i, row, 5) * 10;
                    const double x = i * 32 + (row % 2) * 16 + Hash01(i, row, 6) * 4;
                    RoundedRect(cr, x, y, w, 10, 4);
                    const double shade = Hash01(i, row, 7);
                    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y + 10);
                    AddStop(g, 0, Lighten(Mix(Hex(0xE6B048), Hex(0xC88A2A), shade), 0.35));
                    AddStop(g, 1, Darken(Mix(Hex(0xE6B048), Hex(0xC88A2A), shade), 0.2));
                    cairo_set_source(cr, g);
                    cairo_fill(cr);
                    cairo_pattern_destroy(g);
                }
            }
            // Grass fringe.
            for (int i = 0; i < 260; ++i) {
                // The blades are rooted at y 18, over the top stone row that starts at y 15. Each
                // is 6 to 16 high and leans up to 3 pixels either way.
                const double x = i * 3.1 + Hash01(i, 1, 8) * 3;
                const double h = 6 + Hash01(i, 2, 8) * 10;
                const double lean = (Hash01(i, 3, 8) - 0.5) * 6;
                cairo_move_to(cr, x - 1.6, 18);
                cairo_curve_to(cr, x + lean * 0.3, 18 - h * 0.6, x + lean * 0.3, 18 - h * 0.6, x + lean, 18 - h);
                cairo_curve_to(cr, x + lean * 0.3 + 1, 18 - h * 0.5, x + lean * 0.3 + 1, 18 - h * 0.5, x + 1.6, 18);
                cairo_close_path(cr);
                SetColour(cr, Mix(Hex(0x3E8A2A), Hex(0x9AD050), Hash01(i, 4, 8)));
                cairo_fill(cr);
            }
            // Little flowers in the grass.
            for (int i = 0; i < 26; ++i) {
                const double x = 12 + i * 31 + Hash01(i, 5, 8) * 14, y = 8 + Hash01(i, 6, 8) * 6;
                // Petal colours cycle through the light shade of the seven gem colours.
                const Rgb c = GemPalette(i % 7).light;
                for (int p = 0; p < 5; ++p) {
                    cairo_arc(cr, x + 2 * std::cos(p * kTau / 5), y + 2 * std::sin(p * kTau / 5), 1.5, 0, kTau);
                    SetColour(cr, c);
                    cairo_fill(cr);
                }
                cairo_arc(cr, x, y, 1, 0, kTau);
                SetColour(cr, Hex(0xFFD040));
                cairo_fill(cr);
            }
        });
    });
    r.Add("graphics/Time.png", [](const PictureEntry& e) { return DrawSingle(e, Hourglass); });
    r.Add("graphics/Level.png", [](const PictureEntry& e) { return DrawSingle(e, LevelFlag); });
    r.Add("graphics/XInactive.png", [](const PictureEntry& e) {
        // Three gauge states: grey when unlit, lit, and lit and full with the halo and sparkle.
        return DrawSingle(e, [](cairo_t* cr) { DrawGauge(cr, false, false); });
    });
    r.Add("graphics/XActive1.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { DrawGauge(cr, true, false); });
    });
    r.Add("graphics/XActive2.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { DrawGauge(cr, true, true); });
    });
}
