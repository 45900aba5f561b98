#include "Landscape.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

#include "Art.h"
#include "Noise.h"

namespace {
const double kTau = 2 * kPi;

Scene Base() {
    Scene s;
    s.skyTop = Hex(0x5FA8E8);
    s.skyBottom = Hex(0xD8F0F8);
    s.sun = Hex(0xFFF2C0);
    s.farHills = Hex(0x8CB8C8);
    s.midHills = Hex(0x7CB85A);
    s.nearHills = Hex(0x4E9A3A);
    s.grassLight = Hex(0xB8E070);
    s.leaves = Hex(0x3E8A36);
    s.flowers[0] = Hex(0xFFFFFF);
    s.flowers[1] = Hex(0xFFD84A);
    s.flowers[2] = Hex(0xFF8AB0);
    return s;
}

double Ridge(double x, double w, double base, double amp, double freq, std::uint32_t seed) {
    return base - amp * (Fbm(x / w * freq, 0.5, 4, seed) * 1.2 - 0.1);
}

void Hill(cairo_t* cr, int w, int h, double base, double amp, double freq, std::uint32_t seed, Rgb colour, Rgb sky,
          double haze, Rgb rim) {
    const Rgb c = Mix(colour, sky, haze);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, Ridge(x, w, base, amp, freq, seed));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - amp, 0, h);
    AddStop(g, 0, Lighten(c, 0.12));
    AddStop(g, 0.5, c);
    AddStop(g, 1, Darken(c, 0.18));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Painterly dabs of lighter and darker tints over the slope.
    for (int i = 0; i < 260; ++i) {
        const double x = Hash01(i, 40, seed) * w;
        const double top = Ridge(x, w, base, amp, freq, seed);
        const double y = top + 6 + Hash01(i, 41, seed) * std::min(120.0, h - top);
        const double r = 6 + 16 * Hash01(i, 42, seed);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * 1.8, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        const bool light = Hash01(i, 43, seed) > 0.5;
        SetColour(cr, light ? Lighten(c, 0.18) : Darken(c, 0.12), 0.18);
        cairo_fill(cr);
    }
    // Rim light along the crest, strongest where the slope faces the light (left).
    for (int x = 0; x < w; x += 4) {
        const double y0 = Ridge(x, w, base, amp, freq, seed), y1 = Ridge(x + 4, w, base, amp, freq, seed);
        const double facing = std::clamp((y0 - y1) * 0.4 + 0.4, 0.0, 1.0);
        cairo_move_to(cr, x, y0 + 1);
        cairo_line_to(cr, x + 4, y1 + 1);
        SetColour(cr, Mix(rim, c, haze), 0.25 + 0.45 * facing);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void RoundTree(cairo_t* cr, double x, double y, double size, Rgb leaves, std::uint32_t seed, TreeStyle style,
               double haze, Rgb sky) {
    const Rgb trunk = Mix(Hex(0x6A4222), sky, haze);
    const Rgb base = Mix(leaves, sky, haze);
    // Shadow on the ground towards the bottom right.
    cairo_save(cr);
    cairo_translate(cr, x + size * 0.25, y + size * 0.05);
    cairo_scale(cr, size * 0.55, size * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, Rgb{0.1, 0.15, 0.05}, 0.25 * (1 - haze));
    cairo_fill(cr);
    const double trunkTop = style == TreeStyle::Pine ? 0.3 : 0.55;
    RoundedRect(cr, x - size * 0.06, y - size * trunkTop, size * 0.12, size * (trunkTop + 0.01), size * 0.04);
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - size * 0.06, 0, x + size * 0.06, 0);
    AddStop(bark, 0, Lighten(trunk, 0.25));
    AddStop(bark, 1, Darken(trunk, 0.35));
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    if (style == TreeStyle::Pine) {
        // Four tiers of boughs with ragged lower edges; the lit half on the left.
        for (int i = 0; i < 4; ++i) {
            const double ty = y - size * (0.22 + i * 0.2), tw = size * (0.42 - i * 0.08);
            const double top = ty - size * 0.36;
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + tw * 0.3, top + size * 0.12, x + tw * 0.7, ty - size * 0.06, x + tw, ty);
            for (int j = 4; j >= -4; --j) {
                const double bx = x + tw * j / 4.0;
                cairo_line_to(cr, bx + tw * 0.06, ty - size * 0.035 * (j % 2 ? 1 : 0));
            }
            cairo_curve_to(cr, x - tw * 0.7, ty - size * 0.06, x - tw * 0.3, top + size * 0.12, x, top);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(x - tw, 0, x + tw, 0);
            AddStop(g, 0, Lighten(base, 0.3));
            AddStop(g, 0.48, Lighten(base, 0.05));
            AddStop(g, 0.52, Darken(base, 0.15));
            AddStop(g, 1, Darken(base, 0.35));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        return;
    }
    // Canopy: a dark silhouette of overlapping blobs, then each blob lit from the top left,
    // the lower ones first so the upper ones catch the light over them.
    struct Blob { double x, y, r; int i; };
    std::vector<Blob> blobs;
    for (int i = 0; i < 9; ++i)
        blobs.push_back({x + (Hash01(i, 1, seed) - 0.5) * size * 0.7, y - size * 0.78 + (Hash01(i, 2, seed) - 0.5) * size * 0.45,
                         size * (0.17 + Hash01(i, 3, seed) * 0.11), i});
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.y > b.y; });
    for (const auto& bl : blobs) {
        cairo_arc(cr, bl.x, bl.y, bl.r * 1.08, 0, kTau);
        cairo_fill_preserve(cr);
        SetColour(cr, Darken(base, 0.4));
        cairo_fill(cr);
    }
    for (const auto& bl : blobs) {
        const double bx = bl.x - bl.r * 0.06, by = bl.y - bl.r * 0.08, br = bl.r * 0.98;
        cairo_pattern_t* g = cairo_pattern_create_radial(bx - br * 0.4, by - br * 0.45, br * 0.05, bx, by, br);
        AddStop(g, 0, Lighten(base, 0.4));
        AddStop(g, 0.55, base);
        AddStop(g, 1, Darken(base, 0.28));
        cairo_set_source(cr, g);
        cairo_arc(cr, bx, by, br, 0, kTau);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        const int i = bl.i;
        // Leaf dabs: small strokes of light on the lit side, of shade on the other.
        for (int d = 0; d < 7; ++d) {
            const double a = Hash01(i * 7 + d, 6, seed) * kTau;
            const double rr = br * (0.35 + 0.5 * Hash01(i * 7 + d, 7, seed));
            const double dx = bx + rr * std::cos(a), dy = by + rr * std::sin(a);
            const bool lit = std::cos(a) * -0.6 + std::sin(a) * -0.8 > 0;
            SetColour(cr, lit ? Lighten(base, 0.4) : Darken(base, 0.25), 0.55);
            cairo_arc(cr, dx, dy, br * 0.16, 0, kTau);
            cairo_fill(cr);
        }
    }
    if (style == TreeStyle::Blossom || style == TreeStyle::Autumn) {
        for (int i = 0; i < 18; ++i) {
            const double bx = x + (Hash01(i, 4, seed) - 0.5) * size * 0.75;
            const double by = y - size * 0.75 + (Hash01(i, 5, seed) - 0.5) * size * 0.5;
            SetColour(cr, Mix(style == TreeStyle::Blossom ? Hex(0xFFE6F0) : Hex(0xFFD040), sky, haze), 0.85);
            cairo_arc(cr, bx, by, size * 0.035, 0, kTau);
            cairo_fill(cr);
        }
    }
    if (style == TreeStyle::Willow) {
        // Long thin strands drape from the canopy, lighter on the lit side.
        for (int i = 0; i < 34; ++i) {
            const double t = i / 33.0;
            const double sx = x + (t - 0.5) * size * 0.85;
            const double sy = y - size * (0.72 + 0.12 * std::sin(t * kPi)) + Hash01(i, 9, seed) * size * 0.08;
            const double len = size * (0.35 + 0.35 * Hash01(i, 10, seed)) * (0.6 + 0.4 * std::sin(t * kPi));
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + (t - 0.5) * size * 0.1, sy + len * 0.4, sx + (t - 0.5) * size * 0.12, sy + len * 0.7,
                           sx + (t - 0.5) * size * 0.08, sy + len);
            SetColour(cr, t < 0.45 ? Lighten(base, 0.25) : Darken(base, 0.15), 0.85);
            cairo_set_line_width(cr, size * 0.028);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
}

void Mushroom(cairo_t* cr, double x, double y, double size, std::uint32_t seed) {
    RoundedRect(cr, x - size * 0.12, y - size * 0.5, size * 0.24, size * 0.5, size * 0.08);
    SetColour(cr, Hex(0xF6ECD8));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y - size * 0.5);
    cairo_scale(cr, size * 0.42, size * 0.3);
    cairo_arc(cr, 0, 0, 1, kPi, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - size * 0.4, y - size * 0.8, x + size * 0.4, y - size * 0.5);
    AddStop(g, 0, Hex(0xFF7A60));
    AddStop(g, 1, Hex(0xA8201A));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        SetColour(cr, Rgb{1, 1, 0.95}, 0.9);
        cairo_arc(cr, x + (Hash01(i, 1, seed) - 0.5) * size * 0.55, y - size * (0.58 + Hash01(i, 2, seed) * 0.15),
                  size * 0.05, 0, kTau);
        cairo_fill(cr);
    }
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int p = 0; p < 5; ++p) {
        cairo_arc(cr, x + r * std::cos(p * kTau / 5), y + r * std::sin(p * kTau / 5) * 0.7, r * 0.75, 0, kTau);
        SetColour(cr, c);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.5, 0, kTau);
    SetColour(cr, Hex(0xFFC030));
    cairo_fill(cr);
}
}  // namespace

void PaintCloud(cairo_t* cr, double cx, double cy, double width, double height, std::uint32_t seed, double alpha) {
    // Overlapping puffs: shaded base first, then lit tops offset towards the light.
    const int puffs = 7;
    std::vector<std::array<double, 3>> p;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double px = cx + (t - 0.5) * width * 0.8 + (Hash01(i, 1, seed) - 0.5) * width * 0.08;
        const double pr = height * (0.32 + 0.3 * std::sin(t * kPi)) * (0.8 + 0.3 * Hash01(i, 2, seed));
        const double py = cy + height * 0.2 - pr * 0.6;
        p.push_back({px, py, pr});
    }
    cairo_push_group(cr);
    for (const auto& q : p) {
        cairo_arc(cr, q[0], q[1], q[2], 0, kTau);
        SetColour(cr, Hex(0xC8D4E8));
        cairo_fill(cr);
    }
    for (const auto& q : p) {
        cairo_pattern_t* g = cairo_pattern_create_radial(q[0] - q[2] * 0.3, q[1] - q[2] * 0.35, q[2] * 0.1, q[0], q[1],
                                                         q[2]);
        AddStop(g, 0, Rgb{1, 1, 1});
        AddStop(g, 0.7, Hex(0xF4F6FC));
        AddStop(g, 1, Hex(0xF4F6FC), 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, q[0] - q[2] * 0.08, q[1] - q[2] * 0.1, q[2] * 0.92, 0, kTau);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Flat shaded underside.
    cairo_rectangle(cr, cx - width / 2, cy + height * 0.2, width, height);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    SetColour(cr, Rgb{0, 0, 0}, 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

Scene ChapterScene(int chapter) {
    Scene s = Base();
    s.seed = 100 + chapter * 17;
    switch (chapter) {
        case 1:  // Meadowspring: a bright morning among springs
            s.water = WaterStyle::Spring;
            s.flowerCount = 90;
            break;
        case 2:  // Blossom orchard
            s.skyTop = Hex(0x7AB4F0); s.skyBottom = Hex(0xFBE6EE);
            s.trees = TreeStyle::Blossom; s.leaves = Hex(0xF2A0C0);
            s.midHills = Hex(0x98C86A); s.nearHills = Hex(0x6AAE48);
            s.flowers[0] = Hex(0xFFC8DC); s.flowers[1] = Hex(0xFFFFFF); s.flowers[2] = Hex(0xE888B8);
            s.flowerCount = 70;
            break;
        case 3:  // Willowbrook: a river in the golden afternoon
            s.skyTop = Hex(0x6AA8E0); s.skyBottom = Hex(0xFFE8B8); s.sun = Hex(0xFFE0A0);
            s.trees = TreeStyle::Willow; s.leaves = Hex(0x7AAA3A);
            s.water = WaterStyle::River; s.waterColour = Hex(0x4AA0C8);
            s.flowerCount = 40;
            break;
        case 4:  // Sunflower Rise: golden hills
            s.skyTop = Hex(0x4E9AE8); s.skyBottom = Hex(0xFFF0C0);
            s.midHills = Hex(0xD8B440); s.nearHills = Hex(0xC89A2A); s.grassLight = Hex(0xFFE070);
            s.farHills = Hex(0x9AB8A0); s.trees = TreeStyle::Round; s.leaves = Hex(0x5A9A30);
            s.flowers[0] = Hex(0xFFD020); s.flowers[1] = Hex(0xFFB010); s.flowers[2] = Hex(0xFFE860);
            s.flowerCount = 110;
            break;
        case 5:  // Toadstool Wood: deep green woods with shafts of light
            s.skyTop = Hex(0x6ABA8A); s.skyBottom = Hex(0xE0F4C8); s.sun = Hex(0xF8FFD0);
            s.farHills = Hex(0x4E8A5A); s.midHills = Hex(0x3E7A3A); s.nearHills = Hex(0x2E6A2E);
            s.trees = TreeStyle::Mushroom; s.leaves = Hex(0x2E7A34); s.horizon = 0.35;
            s.flowerCount = 30;
            break;
        case 6:  // Mistmere: a calm lake in morning mist
            s.skyTop = Hex(0x8AB8D8); s.skyBottom = Hex(0xE8F2F4); s.sunStrength = 0.5;
            s.farHills = Hex(0x9AB4C4); s.midHills = Hex(0x6A9A8A); s.nearHills = Hex(0x4A8A6A);
            s.trees = TreeStyle::Pine; s.leaves = Hex(0x3A6A5A);
            s.water = WaterStyle::Lake; s.waterColour = Hex(0x6AAAC0); s.mist = 0.6;
            s.flowerCount = 20;
            break;
        case 7:  // Heather Heights: purple heath under a wide sky
            s.skyTop = Hex(0x4A8AE0); s.skyBottom = Hex(0xE0ECFA);
            s.farHills = Hex(0x9A9AC8); s.midHills = Hex(0x9A6AA8); s.nearHills = Hex(0x7A5A8A);
            s.grassLight = Hex(0xD0A0E0); s.trees = TreeStyle::Pine; s.leaves = Hex(0x3A6A4A);
            s.flowers[0] = Hex(0xC080E0); s.flowers[1] = Hex(0xE0A0F0); s.flowers[2] = Hex(0xFFFFFF);
            s.flowerCount = 120; s.horizon = 0.5;
            break;
        case 8:  // Emberleaf Woods: autumn
            s.skyTop = Hex(0x7AA0D8); s.skyBottom = Hex(0xFFE0B0); s.sun = Hex(0xFFD090);
            s.farHills = Hex(0xB89A8A); s.midHills = Hex(0xB8862A); s.nearHills = Hex(0x8A6A2A);
            s.grassLight = Hex(0xE8B050); s.trees = TreeStyle::Autumn; s.leaves = Hex(0xE0642A);
            s.leavesFalling = true;
            s.flowers[0] = Hex(0xFF9A30); s.flowers[1] = Hex(0xE85A2A); s.flowers[2] = Hex(0xFFD060);
            s.flowerCount = 50;
            break;
        case 9:  // Glimmer Glade: a blue dusk full of fireflies
            s.skyTop = Hex(0x1E2A5A); s.skyBottom = Hex(0x6A6AA8); s.sun = Hex(0xE8ECFF);
            s.sunX = 0.82; s.sunY = 0.14; s.sunStrength = 0.6;
            s.farHills = Hex(0x3A4A7A); s.midHills = Hex(0x2E5A5A); s.nearHills = Hex(0x1E4A44);
            s.grassLight = Hex(0x4A8A7A); s.trees = TreeStyle::Round; s.leaves = Hex(0x1E4A4A);
            s.water = WaterStyle::Spring; s.waterColour = Hex(0x4A6AB0);
            s.night = true;
            s.flowers[0] = Hex(0xA0C8FF); s.flowers[1] = Hex(0xE0E8FF); s.flowers[2] = Hex(0xC0A0FF);
            s.flowerCount = 40;
            break;
        default:  // 10: The Wellspring, where the waters begin, at sunset
            s.skyTop = Hex(0x6A6AC8); s.skyBottom = Hex(0xFFC890); s.sun = Hex(0xFFD8A0);
            s.sunX = 0.5; s.sunY = 0.3; s.sunStrength = 1.0;
            s.farHills = Hex(0xA888B8); s.midHills = Hex(0x6A9A6A); s.nearHills = Hex(0x4A7A4A);
            s.water = WaterStyle::Falls; s.waterColour = Hex(0x8AD0F0);
            s.trees = TreeStyle::Round; s.leaves = Hex(0x3E7A3A);
            s.flowerCount = 60;
            break;
    }
    return s;
}

void PaintScene(cairo_t* cr, int w, int h, const Scene& s) {
    // Sky.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * s.horizon + h * 0.1);
    AddStop(sky, 0, s.skyTop);
    AddStop(sky, 1, s.skyBottom);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    const double sx = s.sunX * w, sy = s.sunY * h;
    cairo_pattern_t* sun = cairo_pattern_create_radial(sx, sy, 0, sx, sy, w * 0.6);
    AddStop(sun, 0, s.sun, s.sunStrength);
    AddStop(sun, 0.2, s.sun, s.sunStrength * 0.45);
    AddStop(sun, 1, s.sun, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    if (s.night) {
        for (int i = 0; i < 140; ++i) {
            const double x = Hash01(i, 1, s.seed) * w, y = Hash01(i, 2, s.seed) * h * s.horizon;
            SetColour(cr, Rgb{1, 1, 0.95}, 0.3 + 0.6 * Hash01(i, 3, s.seed));
            cairo_arc(cr, x, y, 0.5 + Hash01(i, 4, s.seed) * 1.1, 0, kTau);
            cairo_fill(cr);
        }
        // Moon.
        cairo_arc(cr, sx, sy, w * 0.035, 0, kTau);
        SetColour(cr, Hex(0xFFF8E0));
        cairo_fill(cr);
        cairo_arc(cr, sx + w * 0.012, sy - w * 0.008, w * 0.03, 0, kTau);
        SetColour(cr, Mix(s.skyTop, s.sun, 0.25));
        cairo_fill(cr);
    } else {
        // Clouds drift across the upper sky.
        for (int i = 0; i < 4; ++i) {
            const double cx = (0.12 + i * 0.27 + (Hash01(i, 5, s.seed) - 0.5) * 0.1) * w;
            const double cy = (0.08 + Hash01(i, 6, s.seed) * 0.16) * h;
            PaintCloud(cr, cx, cy, w * (0.16 + Hash01(i, 7, s.seed) * 0.1), h * 0.08, s.seed + i, 0.85);
        }
    }
    const double hz = h * s.horizon;
    Hill(cr, w, h, hz, h * 0.14, 3.0, s.seed + 1, s.farHills, s.skyBottom, 0.35, Rgb{1, 1, 1});
    if (s.mist > 0) {
        cairo_rectangle(cr, 0, hz - h * 0.1, w, h * 0.25);
        cairo_pattern_t* m = cairo_pattern_create_linear(0, hz - h * 0.1, 0, hz + h * 0.15);
        AddStop(m, 0, Rgb{1, 1, 1}, 0);
        AddStop(m, 0.6, Rgb{1, 1, 1}, 0.6 * s.mist);
        AddStop(m, 1, Rgb{1, 1, 1}, 0);
        cairo_set_source(cr, m);
        cairo_fill(cr);
        cairo_pattern_destroy(m);
    }
    // Far tree line.
    if (s.trees != TreeStyle::None) {
        for (int i = 0; i < 26; ++i) {
            const double x = (i + Hash01(i, 8, s.seed)) * w / 25;
            const double y = Ridge(x, w, hz + h * 0.09, h * 0.08, 2.2, s.seed + 2) + h * 0.02;
            RoundTree(cr, x, y, h * (0.07 + 0.04 * Hash01(i, 9, s.seed)), s.leaves, s.seed + i,
                      s.trees == TreeStyle::Mushroom ? TreeStyle::Round : s.trees, 0.4, s.skyBottom);
        }
    }
    Hill(cr, w, h, hz + h * 0.09, h * 0.08, 2.2, s.seed + 2, s.midHills, s.skyBottom, 0.12, s.grassLight);

    // Water in the middle distance.
    if (s.water == WaterStyle::Lake || s.water == WaterStyle::Spring) {
        const bool lake = s.water == WaterStyle::Lake;
        const double cx = lake ? w * 0.5 : w * 0.3, cy = hz + h * (lake ? 0.16 : 0.3);
        const double rx = lake ? w * 0.55 : w * 0.16, ry = lake ? h * 0.06 : h * 0.045;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
        AddStop(g, 0, Lighten(s.waterColour, 0.45));
        AddStop(g, 1, Darken(s.waterColour, 0.1));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 14; ++i) {  // glints on the water
            const double gx = cx + (Hash01(i, 10, s.seed) - 0.5) * rx * 1.4;
            const double gy = cy + (Hash01(i, 11, s.seed) - 0.5) * ry * 1.2;
            cairo_move_to(cr, gx - 6, gy);
            cairo_line_to(cr, gx + 6, gy);
            SetColour(cr, Rgb{1, 1, 1}, 0.6);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    if (s.water == WaterStyle::Falls) {
        // Waterfalls spill from the far hills into a pool.
        for (int i = 0; i < 2; ++i) {
            const double fx = w * (0.36 + i * 0.28), top = hz - h * 0.1, bottom = hz + h * 0.08;
            cairo_rectangle(cr, fx - w * 0.02, top, w * 0.04, bottom - top);
            cairo_pattern_t* g = cairo_pattern_create_linear(fx - w * 0.02, 0, fx + w * 0.02, 0);
            AddStop(g, 0, Lighten(s.waterColour, 0.6));
            AddStop(g, 0.5, Rgb{1, 1, 1});
            AddStop(g, 1, s.waterColour);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            for (int k = 0; k < 6; ++k) {  // falling streaks
                const double lx = fx - w * 0.016 + k * w * 0.0064;
                cairo_move_to(cr, lx, top + (k % 3) * 6);
                cairo_line_to(cr, lx, bottom - 4);
                SetColour(cr, k % 2 ? Rgb{1, 1, 1} : Darken(s.waterColour, 0.1), 0.5);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            cairo_pattern_t* spray = cairo_pattern_create_radial(fx, bottom, 0, fx, bottom, w * 0.07);
            AddStop(spray, 0, Rgb{1, 1, 1}, 0.85);
            AddStop(spray, 1, Rgb{1, 1, 1}, 0);
            cairo_set_source(cr, spray);
            cairo_arc(cr, fx, bottom, w * 0.07, 0, kTau);
            cairo_fill(cr);
        }
        // A faint rainbow in the spray.
        for (int b = 0; b < 7; ++b) {
            cairo_arc(cr, w * 0.5, hz + h * 0.12, w * 0.2 - b * 4, kPi * 1.05, kPi * 1.95);
            SetColour(cr, GemPalette(b == 5 ? 5 : b).base, 0.16);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    Hill(cr, w, h, hz + h * 0.25, h * 0.09, 1.6, s.seed + 3, s.nearHills, s.skyBottom, 0.0, s.grassLight);
    // Brush strokes of grass over the near meadow, denser and longer towards the front.
    for (int i = 0; i < 2200; ++i) {
        const double x = Hash01(i, 30, s.seed) * w;
        const double top = Ridge(x, w, hz + h * 0.25, h * 0.09, 1.6, s.seed + 3) + 4;
        const double t = std::pow(Hash01(i, 31, s.seed), 0.7);
        const double y = top + t * (h - top);
        const double len = 3 + 10 * t * (0.6 + 0.4 * Hash01(i, 32, s.seed));
        const double lean = (Hash01(i, 33, s.seed) - 0.35) * len * 0.8;
        const double shade = Hash01(i, 34, s.seed);
        const Rgb c = shade < 0.5 ? Mix(s.nearHills, s.grassLight, shade * 1.4) : Mix(s.nearHills, Darken(s.nearHills, 0.35), shade - 0.5);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + lean * 0.5, y - len * 0.8, x + lean, y - len);
        SetColour(cr, c, 0.55);
        cairo_set_line_width(cr, 0.8 + 1.4 * t);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (s.water == WaterStyle::River) {
        // A river winding from the horizon to the front.
        cairo_move_to(cr, w * 0.46, hz + h * 0.1);
        cairo_curve_to(cr, w * 0.3, hz + h * 0.2, w * 0.75, hz + h * 0.3, w * 0.55, h);
        cairo_line_to(cr, w * 0.85, h);
        cairo_curve_to(cr, w * 0.9, hz + h * 0.3, w * 0.4, hz + h * 0.2, w * 0.5, hz + h * 0.1);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, hz, 0, h);
        AddStop(g, 0, Lighten(s.waterColour, 0.5));
        AddStop(g, 1, s.waterColour);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Near trees and toadstools at the sides, framing the middle.
    const int nearCount = s.trees == TreeStyle::None ? 0 : 6;
    for (int i = 0; i < nearCount; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? w * (0.02 + 0.07 * (i / 2)) : w * (0.98 - 0.07 * (i / 2));
        const double y = h * (0.8 + 0.06 * Hash01(i, 12, s.seed));
        const TreeStyle style = s.trees == TreeStyle::Mushroom ? TreeStyle::Round : s.trees;
        RoundTree(cr, x, y, h * (0.3 + 0.1 * Hash01(i, 13, s.seed)), s.leaves, s.seed + 50 + i, style, 0, s.skyBottom);
    }
    if (s.trees == TreeStyle::Mushroom) {
        for (int i = 0; i < 8; ++i) {
            const double x = (i % 2 ? 0.88 : 0.06) * w + (Hash01(i, 14, s.seed) - 0.5) * w * 0.12;
            Mushroom(cr, x, h * (0.9 + 0.08 * Hash01(i, 15, s.seed)), h * (0.06 + 0.05 * Hash01(i, 16, s.seed)),
                     s.seed + i);
        }
        // Shafts of light through the canopy.
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.15 + i * 0.22);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + w * 0.06, 0);
            cairo_line_to(cr, x + w * 0.2, h);
            cairo_line_to(cr, x + w * 0.1, h);
            cairo_close_path(cr);
            SetColour(cr, Hex(0xFFFFD8), 0.08);
            cairo_fill(cr);
        }
    }
    // Flowers dotted over the near meadow.
    for (int i = 0; i < s.flowerCount; ++i) {
        const double x = Hash01(i, 17, s.seed) * w;
        const double y = hz + h * 0.28 + Hash01(i, 18, s.seed) * (h - hz - h * 0.28);
        const double depth = (y - hz) / (h - hz);
        if (s.water == WaterStyle::River && x > w * 0.38 && x < w * 0.9) continue;  // none on the water
        Flower(cr, x, y, 1.2 + 3.2 * depth, s.flowers[i % 3]);
    }
    if (s.night) {
        for (int i = 0; i < 40; ++i) {
            const double x = Hash01(i, 19, s.seed) * w, y = h * (0.35 + 0.6 * Hash01(i, 20, s.seed));
            cairo_pattern_t* f = cairo_pattern_create_radial(x, y, 0, x, y, 7);
            AddStop(f, 0, Hex(0xFFFFB0), 0.95);
            AddStop(f, 1, Hex(0xC8FF60), 0);
            cairo_set_source(cr, f);
            cairo_arc(cr, x, y, 7, 0, kTau);
            cairo_fill(cr);
        }
    }
    if (s.leavesFalling) {
        for (int i = 0; i < 30; ++i) {
            const double x = Hash01(i, 21, s.seed) * w, y = Hash01(i, 22, s.seed) * h;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, Hash01(i, 23, s.seed) * kTau);
            cairo_scale(cr, 5, 2.5);
            cairo_arc(cr, 0, 0, 1, 0, kTau);
            cairo_restore(cr);
            SetColour(cr, i % 2 ? Hex(0xF08A2A) : Hex(0xD8482A), 0.85);
            cairo_fill(cr);
        }
    }
}

void CalmCentre(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(g, 0, Hex(0xFFF8E8), strength);
    AddStop(g, 0.7, Hex(0xFFF8E8), strength * 0.6);
    AddStop(g, 1, Hex(0xFFF8E8), 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, int w, int h, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, std::min(w, h) * 0.45, w / 2.0, h / 2.0,
                                                     std::hypot(w, h) * 0.55);
    AddStop(g, 0, Rgb{0, 0, 0}, 0);
    AddStop(g, 1, Hex(0x2A1406), strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}
