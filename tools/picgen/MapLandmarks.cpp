/*
 * Paints the landmark figures and mountains of the campaign map with cairo, each standing on a
 * foot point (x, y) in map pixels. DrawLandmark picks one painter by chapter number, and
 * DrawMountain builds a small range from three Peak calls. The painters share the helpers Shadow,
 * which lays a soft oval on the ground, and FillLit, which fills and outlines whatever path is
 * current. Everything is painted over what came before, so within a figure the shadow goes first
 * and the nearer parts last. Scatter and jitter come from Hash01 with fixed seeds, so the same
 * arguments always give the same picture.
 */
#include "MapLandmarks.h"

#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Regions.h"

namespace {
const double kTau = 2 * kPi;

// Builds an ellipse rx by ry, nudged east by 0.15 rx, and fills it with a radial fade out to
// radius rx. The path is built inside save/restore, so the scaling shapes the ellipse but not the
// gradient or later drawing. Because the fade is circular, only the east and west ends reach zero;
// with rx 26 and ry 7 the top and bottom edges keep about 0.35 × (1 − 7/26) ≈ 0.26 alpha.
void Shadow(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x + rx * 0.15, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x + rx * 0.15, y, 0, x + rx * 0.15, y, rx);
    AddStop(g, 0, Hex(0x1E1408), 0.35);
    AddStop(g, 1, Hex(0x1E1408), 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Needs a path already built; fill_preserve keeps it so the same outline is then stroked. Callers
// get the source left at the outline colour and the line width left at 1.
void FillLit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(g, 0, light);
    AddStop(g, 1, dark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x2A1A0C), 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A cottage: whitewashed walls, a red tiled roof, a door and a lit window.
void Cottage(cairo_t* cr, double x, double y, double s, Rgb roof) {
    // With s = 24 the walls are 19.2 wide and 10.8 high, and the roof peak stands 20.4 above the
    // foot.
    Shadow(cr, x, y, s * 0.7, s * 0.18);
    cairo_rectangle(cr, x - s * 0.4, y - s * 0.45, s * 0.8, s * 0.45);
    FillLit(cr, x - s * 0.4, y - s * 0.45, x + s * 0.4, y, Hex(0xF4ECD8), Hex(0xB8A88C));
    cairo_move_to(cr, x - s * 0.52, y - s * 0.42);
    cairo_line_to(cr, x, y - s * 0.85);
    cairo_line_to(cr, x + s * 0.52, y - s * 0.42);
    cairo_close_path(cr);
    FillLit(cr, x - s * 0.5, y - s * 0.85, x + s * 0.5, y - s * 0.4, Lighten(roof, 0.25), Darken(roof, 0.3));
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.24, s * 0.16, s * 0.24);
    SetColour(cr, Hex(0x5A3414));
    cairo_fill(cr);
    cairo_rectangle(cr, x + s * 0.16, y - s * 0.32, s * 0.14, s * 0.12);
    SetColour(cr, Hex(0xFFE08A));
    cairo_fill(cr);
    // Drawn after the roof so the chimney stands on top of the tiles rather than under them.
    cairo_rectangle(cr, x + s * 0.18, y - s * 0.74, s * 0.08, s * 0.18);
    SetColour(cr, Hex(0x8A5A3A));
    cairo_fill(cr);
}

// Fixed size: the tower is 26 wide at the foot, narrowing to 16 at 44 up, the cap reaches 54 up,
// and the sails turn about a hub 42 up.
void Windmill(cairo_t* cr, double x, double y) {
    Shadow(cr, x, y, 26, 7);
    cairo_move_to(cr, x - 13, y);
    cairo_line_to(cr, x - 8, y - 44);
    cairo_line_to(cr, x + 8, y - 44);
    cairo_line_to(cr, x + 13, y);
    cairo_close_path(cr);
    FillLit(cr, x - 13, y - 44, x + 13, y, Hex(0xF0E6D0), Hex(0xA89878));
    cairo_move_to(cr, x - 10, y - 43);
    cairo_line_to(cr, x, y - 54);
    cairo_line_to(cr, x + 10, y - 43);
    cairo_close_path(cr);
    FillLit(cr, x - 10, y - 54, x + 10, y - 43, Hex(0x9A6A4A), Hex(0x4A2A18));
    cairo_rectangle(cr, x - 3, y - 12, 6, 12);
    SetColour(cr, Hex(0x5A3414));
    cairo_fill(cr);
    const double hx = x, hy = y - 42;
    // Each sail is drawn in its own rotated frame, so the rectangle from 3 to 33 along the local x
    // axis lies along that sail; the 0.35 radian offset keeps them off the vertical.
    for (int i = 0; i < 4; ++i) {  // four sails, turned a little by the wind
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, 0.35 + i * kPi / 2);
        cairo_rectangle(cr, 3, -4, 30, 8);
        SetColour(cr, Hex(0xF8F2E2), 0.95);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x6A4A2A));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The first stroke cleared the path, so the three cross bars and the spar form a fresh
        // path that the second stroke draws with the same colour and width.
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, 3 + k * 7.5, -4);
            cairo_line_to(cr, 3 + k * 7.5, 4);
        }
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 33, 0);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, hx, hy, 3, 0, kTau);
    SetColour(cr, Hex(0x3A2A1A));
    cairo_fill(cr);
}

// A ring of fence round a few fruit trees, its gate shut with a golden padlock.
void Orchard(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
    // The three trees sit at x − 20, x and x + 20, with the middle one 6 lower; they are painted
    // before the fence so the fence stands in front of them.
    Shadow(cr, x, y + 4, 40, 12);
    for (int i = 0; i < 3; ++i)
        PaintTree(surface, cr, x - 20 + i * 20, y - 4 + (i % 2) * 6, 30, TreeKind::Fruit, Hex(0x5E9434), Hex(0xE04A2A),
                  900 + i);
    // The angles run from 0.05π to 0.95π, where the sine is positive, so the 13 posts stand only
    // along the near, lower half of the 40 by 13 ring.
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi * 0.05 + i * kPi * 0.9 / 12;
        const double px = x + std::cos(a) * 40, py = y + 4 + std::sin(a) * 13;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px, py - 11);
        SetColour(cr, Hex(0x6A4424));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y + 4);
    cairo_scale(cr, 40, 13);
    cairo_arc(cr, 0, 0, 1, kPi * 0.05, kPi * 0.95);
    cairo_restore(cr);
    SetColour(cr, Hex(0x8A5A30));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    DrawPadlock(cr, x, y + 8, 14, 0);
}

// Scatters 26 flowers over an ellipse 34 wide and about 15 deep around (x, y).
void Fireflowers(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 26; ++i) {
        // Taking the square root of the hashed radius spreads the flowers evenly over the area
        // instead of bunching them at the centre.
        const double a = Hash01(i, 1, 77) * kTau, d = std::sqrt(Hash01(i, 2, 77)) * 34;
        const double fx = x + std::cos(a) * d, fy = y + std::sin(a) * d * 0.45;
        cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy - 3, 0, fx, fy - 3, 9);
        AddStop(g, 0, Hex(0xFFD060), 0.55);
        AddStop(g, 1, Hex(0xFF6020), 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, fx, fy - 3, 9, 0, kTau);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx, fy - 4);
        SetColour(cr, Hex(0x3A6A1A));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int p = 0; p < 5; ++p) {
            // Adding i radians turns the five-petal ring differently for each flower.
            const double pa = p * kTau / 5 + i;
            cairo_arc(cr, fx + std::cos(pa) * 2, fy - 5 + std::sin(pa) * 2, 1.6, 0, kTau);
            // Only flowers with i divisible by three (0, 3, 6 …) take the second colour.
            SetColour(cr, i % 3 ? Hex(0xFF5A22) : Hex(0xFFA030));
            cairo_fill(cr);
        }
        cairo_arc(cr, fx, fy - 5, 1, 0, kTau);
        SetColour(cr, Hex(0xFFF0A0));
        cairo_fill(cr);
    }
}

// Starlight Falls: a wall of grey rock with the white fall pouring into its lake.
void Falls(cairo_t* cr, double x, double y) {
    // The cliff: a ragged ledge, lit on its face, with strata.
    cairo_move_to(cr, x - 52, y + 34);
    // The ledge rises from the feet at y + 34 to a high point 28 above y, just east of centre.
    cairo_line_to(cr, x - 48, y - 8);
    cairo_line_to(cr, x - 30, y - 22);
    cairo_line_to(cr, x - 12, y - 18);
    cairo_line_to(cr, x + 6, y - 28);
    cairo_line_to(cr, x + 26, y - 20);
    cairo_line_to(cr, x + 46, y - 6);
    cairo_line_to(cr, x + 52, y + 34);
    cairo_close_path(cr);
    cairo_pattern_t* rock = cairo_pattern_create_linear(x - 50, y - 28, x + 40, y + 34);
    AddStop(rock, 0, Hex(0xD4D0DC));
    AddStop(rock, 0.5, Hex(0x8A8898));
    AddStop(rock, 1, Hex(0x4A4858));
    cairo_set_source(cr, rock);
    cairo_fill(cr);
    cairo_pattern_destroy(rock);
    // Each stratum line starts 9 lower and 3 further east than the one above it.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x - 48 + i * 3, y - 2 + i * 9);
        cairo_curve_to(cr, x - 20, y + i * 9 - 4, x + 20, y + i * 9 + 2, x + 48 - i * 2, y + i * 9 - 2);
        SetColour(cr, Hex(0x3A3848), 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {  // moss and firs on the rim
        DabPath(cr, x - 40 + i * 19, y - 16 - 6 * std::sin(i * 1.7), 7, 0.6, 0, 60 + i);
        SetColour(cr, Hex(0x3A6A4A));
        cairo_fill(cr);
    }
    // The fall starts at the notch near y − 20 and widens to 30 wide at y + 56, so it spills past
    // the foot of the cliff into the spray below.
    cairo_move_to(cr, x - 12, y - 20);
    cairo_curve_to(cr, x - 13, y + 6, x - 15, y + 30, x - 18, y + 56);
    cairo_line_to(cr, x + 12, y + 56);
    cairo_curve_to(cr, x + 9, y + 30, x + 9, y + 6, x + 8, y - 22);
    cairo_close_path(cr);
    // Both ends share y = 0, so the gradient runs only across the water from left to right, and
    // the y value has no effect.
    cairo_pattern_t* fall = cairo_pattern_create_linear(x - 14, 0, x + 10, 0);
    AddStop(fall, 0, Hex(0xFFFFFF));
    AddStop(fall, 0.6, Hex(0xD8ECFF));
    AddStop(fall, 1, Hex(0x8AB8E0));
    cairo_set_source(cr, fall);
    cairo_fill(cr);
    cairo_pattern_destroy(fall);
    for (int i = 0; i < 6; ++i) {  // streaks in the falling water
        const double sx = x - 9 + i * 3.4;
        cairo_move_to(cr, sx, y - 14 + i * 3);
        cairo_line_to(cr, sx - 2, y + 50);
        SetColour(cr, Hex(0x9AC8F0), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 10; ++i) {  // spray and the sparkles the falls are named for
        // The spray puffs have radii from 3 to 7 and lie in a band 38 wide from y + 52 to y + 62;
        // the sparkles are spread over an 80 by 80 square whose top-left corner is at (x − 40, y −
        // 30).
        const double sx = x - 20 + Hash01(i, 1, 61) * 38, sy = y + 52 + Hash01(i, 2, 61) * 10;
        cairo_arc(cr, sx, sy, 3 + 4 * Hash01(i, 3, 61), 0, kTau);
        SetColour(cr, Rgb{1, 1, 1}, 0.75);
        cairo_fill(cr);
        StarPath(cr, x - 40 + Hash01(i, 4, 61) * 80, y - 30 + Hash01(i, 5, 61) * 80, 3.5, 0.7, 4, 0);
        SetColour(cr, Hex(0xFFFBE0), 0.95);
        cairo_fill(cr);
    }
}

// The Tangled Vale: a dark, twisted tree hung with vines.
void TangledTree(cairo_t* cr, double x, double y) {
    // The trunk is 40 tall, and the crown dabs sit about 44 up; the vines hang from the crown's
    // underside at y − 40.
    Shadow(cr, x, y, 30, 8);
    cairo_move_to(cr, x - 6, y);
    cairo_curve_to(cr, x - 2, y - 16, x - 12, y - 26, x - 4, y - 40);
    cairo_line_to(cr, x + 4, y - 40);
    cairo_curve_to(cr, x + 2, y - 26, x + 12, y - 14, x + 7, y);
    cairo_close_path(cr);
    FillLit(cr, x - 8, y - 40, x + 8, y, Hex(0x6A5038), Hex(0x2A1C10));
    for (int i = 0; i < 5; ++i) {  // crown of dark dabs
        DabPath(cr, x - 22 + i * 11, y - 44 - 8 * std::sin(i * 1.3), 13, 0.75, 0, 700 + i);
        SetColour(cr, Mix(Hex(0x1E4A2A), Hex(0x3A6A3A), Hash01(i, 1, 70)));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {  // hanging vines with leaves
        const double vx = x - 24 + i * 9.5, vy = y - 40;
        // Lengths run from 16 to 30 and are fixed per vine by the hash, so the vines always hang
        // to the same ragged lengths.
        const double len = 16 + 14 * Hash01(i, 2, 70);
        cairo_move_to(cr, vx, vy);
        cairo_curve_to(cr, vx - 4, vy + len * 0.4, vx + 4, vy + len * 0.7, vx, vy + len);
        SetColour(cr, Hex(0x4E7A2A));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        DrawLeaf(cr, vx, vy + len, 6, 1.2 + i, i);
        DrawLeaf(cr, vx + 1, vy + len * 0.5, 5, -0.4 + i, i + 1);
    }
}

// The Stormcrown: the highest peak, ringed by a dark cloud with a flash of lightning.
void Stormcrown(cairo_t* cr, double x, double y) {
    // The main peak's summit is 78 up, so the cloud centred 80 up covers the very top.
    DrawMountain(cr, x, y, 78, 5150);
    PaintCloud(cr, x, y - 80, 86, 28, 5151, 0.95);
    // The bolt zigzags from just under the cloud at y − 74 down to y − 46. The miter join keeps
    // its corners sharp, and the join stays set for whatever is drawn afterwards.
    cairo_move_to(cr, x + 6, y - 74);
    cairo_line_to(cr, x - 2, y - 60);
    cairo_line_to(cr, x + 4, y - 60);
    cairo_line_to(cr, x - 4, y - 46);
    SetColour(cr, Hex(0xFFF4A0));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

// The Sunken Gardens: broken columns and a half-drowned arch in a still pool.
void Ruins(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 46, 16);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_pattern_t* water = cairo_pattern_create_linear(x - 46, y - 16, x + 46, y + 16);
    AddStop(water, 0, Hex(0x1E4A6A));
    AddStop(water, 1, Hex(0x5AA0C8));
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    // Each pair is the column's offset from x and its height. The arch below joins the capital
    // tops of the first two: 30 + 3 = 33 and 22 + 3 = 25 above the water.
    const double cols[][2] = {{-30, 30}, {-14, 22}, {14, 26}, {30, 16}};
    for (const auto& c : cols) {
        cairo_rectangle(cr, x + c[0] - 4, y - c[1], 8, c[1]);
        FillLit(cr, x + c[0] - 4, y - c[1], x + c[0] + 4, y, Hex(0xE4E0D4), Hex(0x8A8678));
        cairo_rectangle(cr, x + c[0] - 5.5, y - c[1] - 3, 11, 3);
        SetColour(cr, Hex(0xCCC8BA));
        cairo_fill(cr);
    }
    cairo_move_to(cr, x - 30, y - 33);
    cairo_curve_to(cr, x - 24, y - 46, x - 8, y - 46, x - 14, y - 25);
    SetColour(cr, Hex(0xD8D4C6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {  // lily pads
        const double lx = x - 34 + i * 17, ly = y + 6 + 4 * std::sin(i * 2.1);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_scale(cr, 4.5, 2);
        // The arc leaves a gap of 0.6 radians and the line to the centre closes it into a wedge,
        // so each pad is drawn with a notch.
        cairo_arc(cr, 0, 0, 1, 0.3, kTau - 0.3);
        cairo_line_to(cr, 0, 0);
        cairo_restore(cr);
        SetColour(cr, Hex(0x4E9A4A));
        cairo_fill(cr);
    }
}

// The Heart of Quellmarch: a great heart-shaped gem glowing over its spring.
void Heart(cairo_t* cr, double x, double y) {
    // The glow, radius 80, is centred on the gem 30 above the foot, not on the foot point.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y - 30, 0, x, y - 30, 80);
    AddStop(glow, 0, Hex(0xFFFBE0), 0.8);
    AddStop(glow, 1, Hex(0xFFE0A0), 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y - 30, 80, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 12; ++i) {  // rays
        const double a = i * kTau / 12;
        cairo_move_to(cr, x + std::cos(a) * 30, y - 30 + std::sin(a) * 30);
        // Odd rays reach 62 and even rays 50, all starting at 30; they share one path and are
        // stroked once after the loop.
        cairo_line_to(cr, x + std::cos(a) * (50 + 12 * (i % 2)), y - 30 + std::sin(a) * (50 + 12 * (i % 2)));
    }
    SetColour(cr, Hex(0xFFF4C0), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 16, y);  // the stone it rests on
    cairo_line_to(cr, x - 10, y - 10);
    cairo_line_to(cr, x + 10, y - 10);
    cairo_line_to(cr, x + 16, y);
    cairo_close_path(cr);
    FillLit(cr, x - 16, y - 10, x + 16, y, Hex(0xE8E0CC), Hex(0x8A8070));
    DrawGem(cr, 0, x, y - 30, 40);
}

// The village where the brick road sets out: cottages round a green with a well.
void Village(cairo_t* cr, double x, double y) {
    // Each entry gives the offset from (x, y), the size s passed to Cottage, and a roof colour.
    // The rows further down, at dy 16 and 20, are painted last so the nearer houses overlap those
    // behind.
    const struct { double dx, dy, s; std::uint32_t roof; } houses[] = {
        {-40, -8, 24, 0xC8563A}, {-8, -18, 22, 0x8A5A3A}, {26, -10, 26, 0xB8462E},
        {-26, 16, 26, 0x9A6A3A}, {30, 20, 24, 0xC8563A}};
    for (const auto& h : houses) Cottage(cr, x + h.dx, y + h.dy, h.s, Hex(h.roof));
    // The well on the green.
    Shadow(cr, x + 2, y + 6, 8, 3);
    // The well's rim is an ellipse 6 by 3, centred 2 below y.
    cairo_save(cr);
    cairo_translate(cr, x + 2, y + 2);
    cairo_scale(cr, 6, 3);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, Hex(0x8A8478));
    cairo_fill(cr);
    // Three sides of the frame are stroked as one open path: two posts and the beam 10 above the
    // rim.
    cairo_move_to(cr, x - 4, y + 2);
    cairo_line_to(cr, x - 4, y - 8);
    cairo_line_to(cr, x + 8, y - 8);
    cairo_line_to(cr, x + 8, y + 2);
    SetColour(cr, Hex(0x5A3A1E));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 6, y - 7);
    cairo_line_to(cr, x + 2, y - 12);
    cairo_line_to(cr, x + 10, y - 7);
    SetColour(cr, Hex(0xB8462E));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A thorny thicket: dark, bristling bushes crowding round the tangled tree.
void Thicket(cairo_t* cr, double x, double y) {
    // Nine bushes on a half ring 44 wide. Subtracting the cosine puts i = 0 at the west end, and
    // subtracting the sine lifts them onto the far side of the ring; every odd bush sits 6 lower.
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.05 + 0.9 * i / 8.0);
        const double bx = x - std::cos(a) * 44, by = y + 6 - std::sin(a) * 14 + (i % 2) * 6;
        // Radii run from 9 to 13. Each bush's shadow, dab and thorns are painted before the next
        // bush, so later bushes overlap earlier ones.
        const double r = 9 + 4 * Hash01(i, 1, 77);
        Shadow(cr, bx, by + 2, r, r * 0.3);
        DabPath(cr, bx, by - r * 0.5, r, 0.8, 0, 770 + i);
        SetColour(cr, Mix(Hex(0x1E3A22), Hex(0x3A5A2E), Hash01(i, 2, 77)));
        cairo_fill(cr);
        for (int t = 0; t < 7; ++t) {  // thorns sticking out of the bush
            // Each of the seven thorns gets its own seventh of the circle, jittered within it, so
            // thorns never bunch up on one side.
            const double ta = kTau * (t + Hash01(i, t, 78)) / 7;
            const double tx = bx + std::cos(ta) * r * 0.8, ty = by - r * 0.5 + std::sin(ta) * r * 0.6;
            cairo_move_to(cr, tx, ty);
            cairo_line_to(cr, tx + std::cos(ta) * 4, ty + std::sin(ta) * 3);
        }
        SetColour(cr, Hex(0x6A2A1A));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// The old castle of Quellmarch: a curtain wall between two towers, and the keep behind.
void MapCastle(cairo_t* cr, double x, double y) {
    Shadow(cr, x, y, 40, 9);
    // Captures cr and the foot line y, so every tower stands on the same ground. w and h are the
    // body's width and height; the roof rises 0.95 w above the body.
    auto tower = [&](double tx, double w, double h, Rgb roof) {
        cairo_rectangle(cr, tx - w / 2, y - h, w, h);
        FillLit(cr, tx - w / 2, y - h, tx + w / 2, y, Hex(0xECE2CC), Hex(0x8A8070));
        cairo_move_to(cr, tx - w * 0.62, y - h + 1);
        cairo_line_to(cr, tx, y - h - w * 0.95);
        cairo_line_to(cr, tx + w * 0.62, y - h + 1);
        cairo_close_path(cr);
        FillLit(cr, tx - w * 0.6, y - h - w, tx + w * 0.6, y - h, Lighten(roof, 0.25), Darken(roof, 0.3));
        cairo_rectangle(cr, tx - w * 0.12, y - h * 0.7, w * 0.24, h * 0.16);
        SetColour(cr, Hex(0xFFE08A));
        cairo_fill(cr);
    };
    tower(x, 20, 58, Hex(0x6A4A8A));  // the keep
    // The roof peak of a 20-wide, 58-tall keep is at y − 58 − 19, and the flagpole starts there
    // and goes up to y − 90.
    cairo_move_to(cr, x, y - 58 - 19);
    cairo_line_to(cr, x, y - 90);
    SetColour(cr, Hex(0x4A2E18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - 90);
    cairo_line_to(cr, x + 11, y - 87);
    cairo_line_to(cr, x, y - 84);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xF2B634));
    cairo_fill(cr);
    // The curtain wall with its battlements and gate.
    cairo_move_to(cr, x - 30, y);
    cairo_line_to(cr, x - 30, y - 24);
    // Nine merlons, each 60/9 ≈ 6.67 wide, alternate between 29 and 24 high; even i gives the
    // taller ones, so the wall has five teeth and four gaps.
    for (int i = 0; i < 9; ++i) {
        const double mx = x - 30 + i * 60 / 9.0;
        cairo_line_to(cr, mx, y - (i % 2 ? 24 : 29));
        cairo_line_to(cr, mx + 60 / 9.0, y - (i % 2 ? 24 : 29));
    }
    cairo_line_to(cr, x + 30, y);
    cairo_close_path(cr);
    FillLit(cr, x - 30, y - 29, x + 30, y, Hex(0xE4DAC4), Hex(0x8A8070));
    cairo_move_to(cr, x - 7, y);
    cairo_line_to(cr, x - 7, y - 10);
    cairo_arc(cr, x, y - 10, 7, kPi, 0);
    cairo_line_to(cr, x + 7, y);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x4A2E18));
    cairo_fill(cr);
    // The side towers are painted after the wall. At 14 wide they span 25 to 39 either side of x,
    // so they overlap the wall's ends at ±30.
    tower(x - 32, 14, 38, Hex(0x6A4A8A));
    tower(x + 32, 14, 38, Hex(0x6A4A8A));
}
}  // namespace

namespace {
// The half width ranges from 0.75 to 1.0 times size, and the summit drifts up to size/8 either
// side of x. Both are fixed by the seed.
void Peak(cairo_t* cr, double x, double y, double size, std::uint32_t seed) {
    const double half = size * (0.75 + 0.25 * Hash01(1, 1, seed));
    const double px = x + (Hash01(2, 2, seed) - 0.5) * size * 0.25, top = y - size;
    // The ridge from the west foot over the summit to the east foot, broken into crags and
    // notches so that it reads as rock, not a cone.
    const int n = 13;
    Pt ridge[n];
    for (int i = 0; i < n; ++i) {
        const double t = i / (n - 1.0);
        const double rx = x - half + t * 2 * half;
        // A triangle profile: 1 at the summit and 0 at half away from it, so each ridge point's
        // height falls off linearly from the top.
        const double peak = 1 - std::fabs(rx - px) / half;
        // Odd points are pushed up by about 0.1 and even points dip by about 0.02, plus ±0.04
        // jitter. Scaling by peak makes the crags largest near the summit.
        const double crag = (i % 2 ? 0.1 : -0.02) + 0.08 * (Hash01(i, 3, seed) - 0.5);
        ridge[i] = {rx, y - size * std::max(0.0, peak) - crag * size * peak};
    }
    // With 13 points, t = 0.5 gives rx = x rather than px, so the middle point is set outright to
    // make the summit exactly (px, top).
    ridge[n / 2] = {px, top};
    Shadow(cr, x, y, half * 1.1, size * 0.12);
    // West face, lit.
    cairo_move_to(cr, ridge[0].x, y);
    for (int i = 0; i <= n / 2; ++i) cairo_line_to(cr, ridge[i].x, ridge[i].y);
    // Both faces meet at the ground point 0.08 size east of the summit, so they share one seam
    // from the top down and leave no gap.
    cairo_line_to(cr, px + size * 0.08, y);
    cairo_close_path(cr);
    cairo_pattern_t* lit = cairo_pattern_create_linear(x - half, top, px, y);
    AddStop(lit, 0, Hex(0xC8CCD8));
    AddStop(lit, 1, Hex(0x8A8EA0));
    cairo_set_source(cr, lit);
    cairo_fill(cr);
    cairo_pattern_destroy(lit);
    // East face, in shade.
    cairo_move_to(cr, px + size * 0.08, y);
    for (int i = n / 2; i < n; ++i) cairo_line_to(cr, ridge[i].x, ridge[i].y);
    cairo_line_to(cr, ridge[n - 1].x, y);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(px, top, x + half, y);
    AddStop(shade, 0, Hex(0x6A6E86));
    AddStop(shade, 1, Hex(0x3E4258));
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Gullies down both faces.
    for (int i = 0; i < 4; ++i) {
        // The four gullies sit at t = 0.25, 0.43, 0.61 and 0.79, alternating west and east. Dark
        // ones go on the east face and light ones on the west.
        const double t = 0.25 + 0.18 * i;
        const double gx = px + (i % 2 ? 1 : -1) * half * t * 0.8;
        cairo_move_to(cr, px + (gx - px) * 0.3, top + size * 0.3 * t + size * 0.1);
        cairo_line_to(cr, gx, y - size * 0.08);
        SetColour(cr, i % 2 ? Hex(0x2E3244) : Hex(0x6E7286), 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Snow along the upper ridge, ragged at its lower edge.
    cairo_move_to(cr, px, top);
    // The cap hangs 0.3 size below the summit and spreads up to 0.32 half either side, with its
    // lower edge stepped between 0.7 and 1.0 of that depth.
    const double snow = size * 0.3;
    cairo_line_to(cr, px - half * 0.32, top + snow * 0.9);
    cairo_line_to(cr, px - half * 0.18, top + snow * 0.7);
    cairo_line_to(cr, px - half * 0.06, top + snow);
    cairo_line_to(cr, px + half * 0.08, top + snow * 0.75);
    cairo_line_to(cr, px + half * 0.2, top + snow * 0.95);
    cairo_line_to(cr, px + half * 0.32, top + snow * 0.85);
    cairo_close_path(cr);
    cairo_pattern_t* cap = cairo_pattern_create_linear(px - half * 0.3, top, px + half * 0.3, top + snow);
    AddStop(cap, 0, Hex(0xFFFFFF));
    AddStop(cap, 0.55, Hex(0xF0F4FF));
    AddStop(cap, 1, Hex(0xB8C0D8));
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);
}
}  // namespace

void DrawMountain(cairo_t* cr, double x, double y, double size, std::uint32_t seed) {
    // A small range: two lower shoulders behind and beside the main peak.
    Peak(cr, x - size * 0.42, y - size * 0.04, size * 0.58, seed + 1);
    // The shoulders are painted first so the main peak covers their inner slopes. Seeds + 1 and +
    // 2 give them their own shapes.
    Peak(cr, x + size * 0.46, y - size * 0.02, size * 0.66, seed + 2);
    Peak(cr, x, y, size, seed);
}

void DrawLandmark(cairo_surface_t* surface, cairo_t* cr, int chapter, double x, double y) {
    // Chapters 1 to 9 each have their own landmark. Any other value, including 10, 0 or a negative
    // number, draws the castle with the heart.
    switch (chapter) {
        case 1: Village(cr, x, y); break;
        case 2:
            Shadow(cr, x, y, 36, 10);
            // The empty braces pass a default Rgb as the tree's second colour. Seed 2020 keeps
            // this tree the same on every run.
            PaintTree(surface, cr, x, y, 74, TreeKind::Broadleaf, Hex(0x5E9A3A), {}, 2020);
            break;
        case 3: Orchard(cr, surface, x, y); break;
        case 4: Fireflowers(cr, x, y); break;
        case 5: Windmill(cr, x, y); break;
        case 6: Falls(cr, x, y); break;
        case 7:
            TangledTree(cr, x, y - 4);
            // The tree is drawn 4 above the foot point and first, so the thicket bushes in front
            // of it paint over its base.
            Thicket(cr, x, y);
            break;
        case 8: Stormcrown(cr, x, y); break;
        case 9: Ruins(cr, x, y); break;
        default:
            // The castle is drawn 64 to the east and 14 back, before the heart, so the heart's
            // translucent glow (radius 80) lies over its nearer side.
            MapCastle(cr, x + 64, y - 14);
            Heart(cr, x, y);
            break;
    }
}
