#include <cmath>

#include "Art.h"
#include "Registry.h"

namespace {
// Lightness (0..100, the mean over the drawn gem) steps by at least eight from gem to gem
// and by twelve between the heart and the emerald, the red-green pair, so that greyscale
// and every kind of colour blindness still tell all seven apart: purple 27, green 36,
// red 53, blue 62, orange 71, yellow 80, pearl 88. The heart is a warm, light red so that
// red-blind eyes, which see red dark, still find it well above the deep emerald.
const GemColour kPalette[7] = {
    {Hex(0xF45C58), Hex(0xFFB8AC), Hex(0x861A24), "red heart"},
    {Hex(0xFCBC5A), Hex(0xFFEAC2), Hex(0xA6621A), "orange hexagon"},
    {Hex(0xFCE86C), Hex(0xFFFDE0), Hex(0xB09226), "yellow triangle"},
    {Hex(0x105C28), Hex(0x56B86A), Hex(0x032610), "green emerald cut"},
    {Hex(0x5AB8FA), Hex(0xD4EFFF), Hex(0x2458A4), "blue drop"},
    {Hex(0x52168A), Hex(0xAC76E2), Hex(0x1E043A), "purple diamond"},
    {Hex(0xFBFAFF), Hex(0xFFFFFF), Hex(0xB0AAD2), "pearl round"},
};

void AddPolygon(std::vector<Pt>& out, const std::vector<Pt>& corners, int splits) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Pt a = corners[i], b = corners[(i + 1) % corners.size()];
        for (int s = 0; s < splits; ++s) {
            const double t = static_cast<double>(s) / splits;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
}

Pt Centroid(const std::vector<Pt>& pts) {
    double x = 0, y = 0;
    for (const auto& p : pts) { x += p.x; y += p.y; }
    return {x / pts.size(), y / pts.size()};
}
}  // namespace

const GemColour& GemPalette(int colour) { return kPalette[((colour % 7) + 7) % 7]; }

std::vector<Pt> GemOutline(int colour, double cx, double cy, double size) {
    const double k = size / 44.0;  // the shapes are designed in a 44-pixel box
    std::vector<Pt> unit;
    switch (((colour % 7) + 7) % 7) {
        case 0:  // heart
            for (int i = 0; i < 24; ++i) {
                const double t = 2 * kPi * i / 24;
                const double x = 16 * std::pow(std::sin(t), 3);
                const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
                unit.push_back({x * 1.32, (y + 2.5) * 1.3});
            }
            break;
        case 1:  // hexagon, pointy top
            {
                std::vector<Pt> c;
                for (int i = 0; i < 6; ++i) c.push_back({21.5 * std::cos(-kPi / 2 + i * kPi / 3), 21.5 * std::sin(-kPi / 2 + i * kPi / 3)});
                AddPolygon(unit, c, 2);
            }
            break;
        case 2:  // triangle, pointing up, corners softened
            AddPolygon(unit, {{0, -21}, {5, -12}, {19, 12}, {22, 18}, {12, 19}, {-12, 19}, {-22, 18}, {-19, 12}, {-5, -12}}, 1);
            break;
        case 3:  // emerald cut: a tall, narrow rectangle with clipped corners, unlike the round hexagon
            AddPolygon(unit, {{-9, -21}, {9, -21}, {15, -15}, {15, 15}, {9, 21}, {-9, 21}, {-15, 15}, {-15, -15}}, 2);
            break;
        case 4:  // drop, point at the top
            for (int i = 0; i < 24; ++i) {
                const double t = 2 * kPi * i / 24;
                const double x = std::sin(t) * std::pow(std::sin(t / 2), 1.3);
                const double y = -std::cos(t);
                unit.push_back({x * 24, y * 21 + 1});
            }
            break;
        case 5:  // diamond (rhombus)
            AddPolygon(unit, {{0, -22}, {18, 0}, {0, 22}, {-18, 0}}, 3);
            break;
        default:  // round
            for (int i = 0; i < 20; ++i) {
                const double t = 2 * kPi * i / 20;
                unit.push_back({20.5 * std::cos(t), 20.5 * std::sin(t)});
            }
            break;
    }
    std::vector<Pt> out;
    for (const auto& p : unit) out.push_back({cx + p.x * k, cy + p.y * k});
    return out;
}

void OutlinePath(cairo_t* cr, const std::vector<Pt>& outline) {
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (i == 0) cairo_move_to(cr, outline[i].x, outline[i].y);
        else cairo_line_to(cr, outline[i].x, outline[i].y);
    }
    cairo_close_path(cr);
}

void DrawGem(cairo_t* cr, int colour, double cx, double cy, double size, GemLayer layer) {
    const GemColour& pal = GemPalette(colour);
    const auto outer = GemOutline(colour, cx, cy, size);
    const Pt c = Centroid(outer);
    const double tableScale = 0.56;
    std::vector<Pt> inner;
    for (const auto& p : outer)
        inner.push_back({c.x + (p.x - c.x) * tableScale - size * 0.02, c.y + (p.y - c.y) * tableScale - size * 0.03});
    const double lx = -0.6, ly = -0.8;  // light from the top left
    const bool back = layer != GemLayer::Front, front = layer != GemLayer::Back;
    const double glass = layer == GemLayer::Whole ? 1.0 : 0.55;

    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (back) {
        // Base body.
        OutlinePath(cr, outer);
        SetColour(cr, pal.dark, glass);
        cairo_fill(cr);
        // Crown facets between the rim and the table, each shaded by where it faces.
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t j = (i + 1) % outer.size();
            const double mx = (outer[i].x + outer[j].x) / 2 - c.x, my = (outer[i].y + outer[j].y) / 2 - c.y;
            const double len = std::hypot(mx, my) + 1e-9;
            const double lambert = (mx * lx + my * ly) / len;
            double t = 0.5 + 0.45 * lambert + ((i % 2) ? 0.07 : -0.07);
            Rgb col = t > 0.5 ? Mix(pal.base, pal.light, (t - 0.5) * 1.6) : Mix(pal.dark, pal.base, t * 2);
            cairo_move_to(cr, outer[i].x, outer[i].y);
            cairo_line_to(cr, outer[j].x, outer[j].y);
            cairo_line_to(cr, inner[j].x, inner[j].y);
            cairo_line_to(cr, inner[i].x, inner[i].y);
            cairo_close_path(cr);
            SetColour(cr, col, glass);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.5);
            SetColour(cr, col, glass * 0.9);
            cairo_stroke(cr);
        }
        if (layer == GemLayer::Whole) {
            // Table: a bright gradient from the lit corner.
            OutlinePath(cr, inner);
            const double r = size * 0.3;
            cairo_pattern_t* g = cairo_pattern_create_linear(c.x - r, c.y - r, c.x + r, c.y + r);
            AddStop(g, 0, Mix(pal.light, pal.base, 0.15));
            AddStop(g, 0.55, pal.base);
            AddStop(g, 1, Mix(pal.base, pal.dark, 0.35));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // Inner glow at the bottom right: light passing through the stone.
            cairo_pattern_t* glow = cairo_pattern_create_radial(c.x + r * 0.5, c.y + r * 0.6, 0, c.x + r * 0.5,
                                                                c.y + r * 0.6, r * 1.1);
            AddStop(glow, 0, pal.light, 0.55);
            AddStop(glow, 1, pal.light, 0);
            OutlinePath(cr, inner);
            cairo_set_source(cr, glow);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
        }
    }
    if (front) {
        if (layer == GemLayer::Front) {
            // A faint table sheen over the creature keeps it behind glass.
            OutlinePath(cr, inner);
            cairo_pattern_t* g = cairo_pattern_create_linear(c.x - size * 0.3, c.y - size * 0.3, c.x, c.y);
            AddStop(g, 0, Rgb{1, 1, 1}, 0.35);
            AddStop(g, 1, Rgb{1, 1, 1}, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // Dark rim all round, then a rim light along the lit upper left edge.
        OutlinePath(cr, outer);
        cairo_set_line_width(cr, size * 0.032);
        SetColour(cr, Darken(pal.dark, 0.3), 0.9);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_move_to(cr, c.x - size, c.y + size * 0.35);
        cairo_line_to(cr, c.x + size * 0.35, c.y - size);
        cairo_line_to(cr, c.x - size, c.y - size);
        cairo_close_path(cr);
        cairo_clip(cr);
        std::vector<Pt> rim;
        for (const auto& p : outer) rim.push_back({c.x + (p.x - c.x) * 0.9, c.y + (p.y - c.y) * 0.9});
        OutlinePath(cr, rim);
        cairo_set_line_width(cr, size * 0.035);
        SetColour(cr, Rgb{1, 1, 1}, 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Specular glint: a four-pointed sparkle with a soft halo near the lit corner.
        const double gx = c.x - size * 0.17, gy = c.y - size * 0.19;
        cairo_pattern_t* halo = cairo_pattern_create_radial(gx, gy, 0, gx, gy, size * 0.16);
        AddStop(halo, 0, Rgb{1, 1, 1}, 0.8);
        AddStop(halo, 1, Rgb{1, 1, 1}, 0);
        cairo_set_source(cr, halo);
        cairo_arc(cr, gx, gy, size * 0.16, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
        StarPath(cr, gx, gy, size * 0.14, size * 0.028, 4, 0);
        SetColour(cr, Rgb{1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

namespace {
void GemShadow(cairo_t* cr, int colour, int w, int h, double cx, double cy, double size) {
    SoftShadow(cr, w, h, [&](cairo_t* m) {
        OutlinePath(m, GemOutline(colour, cx, cy, size));
        cairo_fill(m);
    }, 1.2, 2.0, 3, 0.5);
}
}  // namespace

void RegisterGems(Registry& r) {
    r.Add("graphics/gems.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            if (f < 7) {
                GemShadow(cr, f, e.width, e.height, 24.5, 24, 42);
                DrawGem(cr, f, 24.5, 24, 42);
            } else {
                DrawBonusItem(cr, f + 1, 25, 25, 44, 0);
            }
        });
    });
}
