#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Registry.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;

// Where the game draws the ten chapter markers, in map pixels.
const Pt kMarkers[10] = {{879, 137}, {783, 185}, {650, 200}, {529, 234}, {400, 298},
                         {135, 358}, {373, 160}, {354, 228}, {381, 445}, {675, 565}};

// Ground colour of each chapter's region, seen from above.
const std::uint32_t kGround[10] = {0x8CCB5A, 0xA8D478, 0x7ABF60, 0xE2C452, 0x4E8A3E,
                                   0x7AB8A0, 0xA886B8, 0xD8964A, 0x5A8A8A, 0x6AB06A};

double HeightAt(double x, double y) { return Fbm(x / 140, y / 140, 5, 4242); }

Pt Catmull(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

std::vector<Pt> PathPoints() {
    std::vector<Pt> pts;
    for (int i = 0; i < 9; ++i) {
        const Pt p0 = kMarkers[std::max(0, i - 1)], p1 = kMarkers[i], p2 = kMarkers[i + 1],
                 p3 = kMarkers[std::min(9, i + 2)];
        for (int s = 0; s < 40; ++s) pts.push_back(Catmull(p0, p1, p2, p3, s / 40.0));
    }
    pts.push_back(kMarkers[9]);
    return pts;
}

double DistanceToPath(const std::vector<Pt>& path, double x, double y) {
    double best = 1e9;
    for (const auto& p : path) best = std::min(best, std::hypot(p.x - x, p.y - y));
    return best;
}

void TopTree(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_arc(cr, x + r * 0.35, y + r * 0.4, r, 0, kTau);
    SetColour(cr, Hex(0x1A2A0A), 0.3);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r);
    AddStop(g, 0, Lighten(c, 0.4));
    AddStop(g, 0.6, c);
    AddStop(g, 1, Darken(c, 0.3));
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Pond(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1.08, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, Hex(0xE8D8A0));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - rx, y - ry, x + rx, y + ry);
    AddStop(g, 0, Darken(c, 0.2));
    AddStop(g, 1, Lighten(c, 0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x - rx * 0.4 + i * rx * 0.2, y - ry * 0.3 + i * ry * 0.2);
        cairo_line_to(cr, x - rx * 0.2 + i * rx * 0.2, y - ry * 0.3 + i * ry * 0.2);
        SetColour(cr, Rgb{1, 1, 1}, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}
}  // namespace

void RegisterMap(Registry& r) {
    r.Add("graphics/levelselect.jpg", [](const PictureEntry& e) {
        const int w = e.width, h = e.height;
        Surface s(w, h);
        cairo_t* cr = s.cr();
        // Ground: each pixel takes the colour of its nearest chapter (with wobbly borders),
        // shaded by a height field lit from the top left.
        cairo_surface_flush(s.surface());
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.surface()));
        const int stride = cairo_image_surface_get_stride(s.surface()) / 4;
        const Rgb sea = Hex(0x6AB0D0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double wx = x + 40 * (Fbm(x / 90.0, y / 90.0, 3, 11) - 0.5);
                const double wy = y + 40 * (Fbm(x / 90.0, y / 90.0, 3, 12) - 0.5);
                double d1 = 1e9, d2 = 1e9;
                int n1 = 0;
                for (int m = 0; m < 10; ++m) {
                    const double d = std::hypot(wx - kMarkers[m].x, wy - kMarkers[m].y);
                    if (d < d1) { d2 = d1; d1 = d; n1 = m; }
                    else if (d < d2) d2 = d;
                }
                Rgb c = Hex(kGround[n1]);
                // A soft darker seam where two regions meet.
                const double seam = std::clamp((d2 - d1) / 14.0, 0.0, 1.0);
                c = Mix(Darken(c, 0.18), c, seam);
                const double height = HeightAt(x, y);
                const double slope = (HeightAt(x - 2, y - 2) - height) * 14;
                c = Mix(c, slope > 0 ? Lighten(c, 0.5) : Darken(c, 0.5), std::min(1.0, std::fabs(slope)));
                c = Mix(c, Darken(c, 0.15), Fbm(x / 12.0, y / 12.0, 2, 13) * 0.5);
                // The borderland ends in a misty lake country towards the far edges.
                const double edge = std::clamp((d1 - 230) / 120.0, 0.0, 1.0);
                c = Mix(c, Mix(sea, Hex(0xE0F0F4), Fbm(x / 60.0, y / 60.0, 3, 14) * 0.5), edge);
                auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
                data[y * stride + x] = 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
            }
        cairo_surface_mark_dirty(s.surface());

        const auto path = PathPoints();
        // Rivers and pools.
        cairo_move_to(cr, 560, 0);
        cairo_curve_to(cr, 600, 160, 720, 300, 790, 430);
        cairo_curve_to(cr, 840, 540, 900, 700, 980, 900);
        SetColour(cr, Hex(0xE8D8A0));
        cairo_set_line_width(cr, 22);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0x4AA0D0));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        Pond(cr, 150, 470, 90, 50, Hex(0x5AB0D8));    // Mistmere
        Pond(cr, 945, 85, 30, 18, Hex(0x6AC8E8));     // the springs
        Pond(cr, 985, 175, 22, 14, Hex(0x6AC8E8));
        Pond(cr, 770, 640, 60, 34, Hex(0x7AD0F0));    // the Wellspring pool
        // Features of each region, kept off the path and away from the markers.
        for (int i = 0; i < 900; ++i) {
            const double x = Hash01(i, 1, 71) * w, y = Hash01(i, 2, 71) * h;
            int n = 0;
            double d1 = 1e9;
            for (int m = 0; m < 10; ++m) {
                const double d = std::hypot(x - kMarkers[m].x, y - kMarkers[m].y);
                if (d < d1) { d1 = d; n = m; }
            }
            if (d1 < 48 || d1 > 260 || DistanceToPath(path, x, y) < 24) continue;
            if (std::hypot((x - 150) / 100, (y - 470) / 60) < 1 || std::hypot((x - 770) / 70, (y - 640) / 44) < 1) continue;
            const double size = 7 + Hash01(i, 3, 71) * 6;
            switch (n) {
                case 1: TopTree(cr, x, y, size, Hex(0xF2A8C8)); break;
                case 3:  // sunflower rows
                    cairo_arc(cr, x, y, 3, 0, kTau);
                    SetColour(cr, Hex(0xFFD020));
                    cairo_fill(cr);
                    cairo_arc(cr, x, y, 1.2, 0, kTau);
                    SetColour(cr, Hex(0x6A3A0A));
                    cairo_fill(cr);
                    break;
                case 4: TopTree(cr, x, y, size * 1.2, Hex(0x2E6A2A)); break;
                case 5: TopTree(cr, x, y, size * 0.8, Hex(0x2E5A4A)); break;
                case 6:  // heather tufts and rocks
                    if (i % 3 == 0) TopTree(cr, x, y, size * 0.6, Hex(0x9A9AA8));
                    else TopTree(cr, x, y, size * 0.5, Hex(0xB878D0));
                    break;
                case 7: TopTree(cr, x, y, size, i % 2 ? Hex(0xE8702A) : Hex(0xD8A02A)); break;
                case 8:
                    TopTree(cr, x, y, size, Hex(0x2A5A5A));
                    if (i % 4 == 0) {
                        cairo_arc(cr, x + 10, y - 8, 2, 0, kTau);
                        SetColour(cr, Hex(0xFFFFA0));
                        cairo_fill(cr);
                    }
                    break;
                default: if (i % 2) TopTree(cr, x, y, size, Hex(0x4E9A3A)); break;
            }
        }
        // The path that joins the chapters: a sandy track with stepping stones.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, path[0].x, path[0].y);
            for (const auto& p : path) cairo_line_to(cr, p.x, p.y);
            SetColour(cr, pass ? Hex(0xF2DCA0) : Hex(0x7A5424));
            cairo_set_line_width(cr, pass ? 9 : 13);
            cairo_stroke(cr);
        }
        for (std::size_t i = 0; i < path.size(); i += 4) {
            cairo_arc(cr, path[i].x, path[i].y, 2.2, 0, kTau);
            SetColour(cr, Hex(0xB8905A));
            cairo_fill(cr);
        }
        // A clearing under every marker.
        for (const auto& m : kMarkers) {
            cairo_save(cr);
            cairo_translate(cr, m.x + 3, m.y + 28);
            cairo_scale(cr, 38, 12);
            cairo_arc(cr, 0, 0, 1, 0, kTau);
            cairo_restore(cr);
            SetColour(cr, Hex(0x2A1A08), 0.3);
            cairo_fill(cr);
        }
        Vignette(cr, w, h, 0.35);
        PaintGrain(s.surface(), 0.035, 3, 904);
        return s.ToPixmap();
    });
    r.Add("graphics/Localised/selectlevel.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            DrawTextCentred(cr, "Select a Level", e.width / 2.0, e.height / 2.0, HeadlineStyle(54), e.width - 12);
        });
    });
    for (bool active : {true, false}) {
        r.Add(active ? "graphics/staractive.png" : "graphics/starinactive.png", [active](const PictureEntry& e) {
            return DrawSingle(e, [&](cairo_t* cr) {
                if (active) {
                    cairo_pattern_t* g = cairo_pattern_create_radial(40, 40, 10, 40, 40, 40);
                    AddStop(g, 0, Hex(0xFFF0A0), 0.8);
                    AddStop(g, 1, Hex(0xFFB020), 0);
                    cairo_set_source(cr, g);
                    cairo_paint(cr);
                    cairo_pattern_destroy(g);
                }
                SoftShadow(cr, e.width, e.height, [](cairo_t* m) { StarPath(m, 40, 42, 34, 16, 5, 0); cairo_fill(m); }, 2,
                           3, 3, 0.5);
                DrawStarShape(cr, 40, 42, 34, 0, !active);
                if (active) {
                    StarPath(cr, 28, 24, 7, 1.4, 4, 0);
                    SetColour(cr, Rgb{1, 1, 1});
                    cairo_fill(cr);
                }
            });
        });
    }
    for (int i = 1; i <= 6; ++i) {
        r.Add("graphics/clouds" + std::to_string(i) + ".png", [i](const PictureEntry& e) {
            return DrawSingle(e, [&](cairo_t* cr) {
                PaintCloud(cr, e.width / 2.0, e.height * 0.55, e.width * 0.92, e.height * 0.62, 300 + i, 1.0);
            });
        });
    }
}
