#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Art.h"
#include "Landscape.h"
#include "MapLandmarks.h"
#include "Noise.h"
#include "Regions.h"
#include "Registry.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;

// Where the game draws the ten chapter markers, in map pixels.
const Pt kMarkers[10] = {{879, 137}, {783, 185}, {650, 200}, {529, 234}, {400, 298},
                         {135, 358}, {373, 160}, {354, 228}, {381, 445}, {675, 565}};

// The route from marker to marker. Chapters 7 and 8 sit between 5 and 9, so the road from
// 5 to 6 swings north around their hills and the road from 6 climbs back into them from the
// south-west: that way the road never crosses itself and passes no marker it does not visit.
// It sets out from the village in the north-east and ends at the glowing heart.
const Pt kRoute[] = {{1004, 100}, {940, 116}, {879, 137}, {830, 168}, {783, 185}, {715, 212}, {650, 200}, {590, 222}, {529, 234},
                     {512, 288}, {462, 322}, {400, 298}, {436, 250}, {472, 172}, {448, 96},  {368, 60},
                     {280, 80},  {222, 150}, {186, 250}, {135, 358}, {188, 384}, {240, 330}, {262, 250},
                     {300, 182}, {373, 160}, {354, 228}, {328, 302}, {344, 386}, {381, 445}, {478, 512},
                     {578, 546}, {675, 565}, {728, 596}, {768, 616}};

// Ground colour of each chapter's region seen from above, matching its backdrop.
const std::uint32_t kGround[10] = {0x90CC5C, 0xA6D27A, 0xD2BE58, 0xA8C24E, 0x7EAE6E,
                                   0x7C9CA6, 0x4E8A60, 0x9AA2AE, 0x4A8488, 0xB0D474};

double HeightAt(double x, double y) { return Fbm(x / 140, y / 140, 5, 4242); }

Pt Catmull(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

std::vector<Pt> PathPoints() {
    const int n = static_cast<int>(sizeof kRoute / sizeof kRoute[0]);
    std::vector<Pt> pts;
    for (int i = 0; i + 1 < n; ++i) {
        const Pt p0 = kRoute[std::max(0, i - 1)], p1 = kRoute[i], p2 = kRoute[i + 1], p3 = kRoute[std::min(n - 1, i + 2)];
        for (int s = 0; s < 24; ++s) pts.push_back(Catmull(p0, p1, p2, p3, s / 24.0));
    }
    pts.push_back(kRoute[n - 1]);
    return pts;
}

bool SegmentsCross(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    auto side = [](const Pt& p, const Pt& q, const Pt& r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// A road that crossed itself would make the order of the chapters unreadable: refuse to draw it.
void CheckRoute(const std::vector<Pt>& path) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        for (std::size_t j = i + 2; j + 1 < path.size(); ++j)
            if (SegmentsCross(path[i], path[i + 1], path[j], path[j + 1])) {
                std::fprintf(stderr, "picgen: the map's road crosses itself near (%.0f, %.0f)\n", path[i].x, path[i].y);
                std::exit(1);
            }
}

double DistanceToPath(const std::vector<Pt>& path, double x, double y) {
    double best = 1e9;
    for (const auto& p : path) best = std::min(best, std::hypot(p.x - x, p.y - y));
    return best;
}

int NearestMarker(double x, double y, double* distance) {
    int n = 0;
    double d1 = 1e9;
    for (int m = 0; m < 10; ++m) {
        const double d = std::hypot(x - kMarkers[m].x, y - kMarkers[m].y);
        if (d < d1) { d1 = d; n = m; }
    }
    *distance = d1;
    return n;
}

void Pond(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1.1, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, Hex(0xE4D6A4));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    // The bank shades the upper left of the water; the far side catches the sky.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - rx, y - ry, x + rx, y + ry);
    AddStop(g, 0, Darken(c, 0.25));
    AddStop(g, 0.4, c);
    AddStop(g, 1, Lighten(c, 0.4));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 5; ++i) {
        const double gx = x + (Hash01(i, 1, 5) - 0.5) * rx, gy = y + (Hash01(i, 2, 5) - 0.3) * ry;
        cairo_move_to(cr, gx - rx * 0.12, gy);
        cairo_line_to(cr, gx + rx * 0.12, gy);
        SetColour(cr, Rgb{1, 1, 1}, 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void Sheep(cairo_t* cr, double x, double y, std::uint32_t seed) {
    DabPath(cr, x, y, 4.2, 0.7, 0, seed);
    SetColour(cr, Hex(0xFAF6EC));
    cairo_fill(cr);
    cairo_arc(cr, x + 4, y - 1, 1.7, 0, kTau);
    SetColour(cr, Hex(0x3A3430));
    cairo_fill(cr);
}

void WallBit(cairo_t* cr, double x, double y, double angle, std::uint32_t seed) {
    for (int i = -3; i <= 3; ++i) {
        const double sx = x + std::cos(angle) * i * 4.5, sy = y + std::sin(angle) * i * 4.5;
        DabPath(cr, sx, sy, 2.8, 0.75, 0, seed + i);
        SetColour(cr, Mix(Hex(0x9A968C), Hex(0xD0CCC0), Hash01(i + 3, 1, seed)));
        cairo_fill(cr);
    }
}

void Blooms(cairo_t* cr, double x, double y, Rgb colour, bool glow, std::uint32_t seed) {
    for (int i = 0; i < 6; ++i) {
        const double fx = x + (Hash01(i, 1, seed) - 0.5) * 16, fy = y + (Hash01(i, 2, seed) - 0.5) * 9;
        if (glow) {
            cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, 0, fx, fy, 7);
            AddStop(g, 0, colour, 0.7);
            AddStop(g, 1, colour, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, fx, fy, 7, 0, kTau);
            cairo_fill(cr);
        }
        cairo_arc(cr, fx, fy, 1.9, 0, kTau);
        SetColour(cr, glow ? Lighten(colour, 0.6) : colour);
        cairo_fill(cr);
    }
}

// A rounded, grassy hill lit from the top left.
void Hill(cairo_t* cr, double x, double y, double size, Rgb grass) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size * 0.45);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - size, y - size * 0.45, x + size * 0.6, y);
    AddStop(g, 0, Lighten(grass, 0.3));
    AddStop(g, 0.6, grass);
    AddStop(g, 1, Darken(grass, 0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// One feature of region `region` standing at (x, y).
void Feature(cairo_surface_t* surface, cairo_t* cr, int region, double x, double y, std::uint32_t seed) {
    const double u = Hash01(seed, 9, 3);
    const double size = 16 + 20 * Hash01(seed, 8, 3);
    // No two trees alike: each leaf colour drifts lighter or darker, warmer or cooler.
    const double shade = Hash01(seed, 7, 3) - 0.5, warmth = Hash01(seed, 6, 3) - 0.5;
    auto leaf = [&](std::uint32_t hex) {
        const Rgb c = Hex(hex);
        const Rgb toned = shade > 0 ? Lighten(c, shade * 0.4) : Darken(c, -shade * 0.4);
        return Mix(toned, warmth > 0 ? Hex(0xC8B040) : Hex(0x2E6A6A), std::fabs(warmth) * 0.25);
    };
    switch (region) {
        case 0:
            if (u < 0.55) PaintTree(surface, cr, x, y, size, TreeKind::Broadleaf, leaf(0x4E9A36), {}, seed);
            else Blooms(cr, x, y, u < 0.8 ? Hex(0xFFFFFF) : Hex(0xFFE048), false, seed);
            break;
        case 1: PaintTree(surface, cr, x, y, size * 1.2, TreeKind::Birch, leaf(0x9CC850), {}, seed); break;
        case 2: PaintTree(surface, cr, x, y, size * 0.9, TreeKind::Fruit, leaf(0x5E9434), Hex(0xE04A2A), seed); break;
        case 3:
            if (u < 0.8) Blooms(cr, x, y, u < 0.4 ? Hex(0xFF5A22) : Hex(0xFF9A22), false, seed);
            else PaintTree(surface, cr, x, y, size * 0.7, TreeKind::Bush, leaf(0x6A9A34), {}, seed);
            break;
        case 4:
            if (u < 0.3) Hill(cr, x, y + 6, size * 1.3, Hex(0x8AB86A));
            else if (u < 0.5) WallBit(cr, x, y, (Hash01(seed, 4, 3) - 0.5) * 0.8, seed);
            else if (u < 0.8) Sheep(cr, x, y, seed);
            else PaintTree(surface, cr, x, y, size, TreeKind::Windswept, leaf(0x4E8438), {}, seed);
            break;
        case 5: PaintTree(surface, cr, x, y, size, TreeKind::Fir, leaf(0x2E5A54), {}, seed); break;
        case 6: PaintTree(surface, cr, x, y, size * 1.1, TreeKind::Fir, leaf(0x2A6A4A), {}, seed); break;
        case 7:
            if (u < 0.75) DrawMountain(cr, x, y, size * 2.2, seed);
            else PaintTree(surface, cr, x, y, size * 0.8, TreeKind::Fir, leaf(0x2E5A44), {}, seed);
            break;
        case 8:
            if (u < 0.5) PaintTree(surface, cr, x, y, size, TreeKind::Broadleaf, leaf(0x1E5A56), {}, seed);
            else Blooms(cr, x, y, u < 0.82 ? Hex(0x70E8FF) : Hex(0xC8A0FF), true, seed);
            break;
        default:
            if (u < 0.3) PaintTree(surface, cr, x, y, size, TreeKind::Broadleaf, leaf(0xF0A0C0), {}, seed);
            else if (u < 0.5) PaintTree(surface, cr, x, y, size, TreeKind::Broadleaf, leaf(0x5AA040), {}, seed);
            else Blooms(cr, x, y, u < 0.7 ? Hex(0xFFFFFF) : Hex(0x90D0FF), false, seed);
            break;
    }
}
}  // namespace

void RegisterMap(Registry& r, const PictureWords& words) {
    r.Add("graphics/levelselect.jpg", [](const PictureEntry& e) {
        const int w = e.width, h = e.height;
        Surface s(w, h);
        cairo_t* cr = s.cr();
        const auto path = PathPoints();
        CheckRoute(path);
        // Ground: each pixel takes the colour of its nearest chapter (with wobbly borders
        // blended softly), shaded by a height field lit from the top left.
        cairo_surface_flush(s.surface());
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.surface()));
        const int stride = cairo_image_surface_get_stride(s.surface()) / 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double wx = x + 50 * (Fbm(x / 90.0, y / 90.0, 3, 11) - 0.5);
                const double wy = y + 50 * (Fbm(x / 90.0, y / 90.0, 3, 12) - 0.5);
                double d1 = 1e9, d2 = 1e9;
                int n1 = 0, n2 = 0;
                for (int m = 0; m < 10; ++m) {
                    const double d = std::hypot(wx - kMarkers[m].x, wy - kMarkers[m].y);
                    if (d < d1) { d2 = d1; n2 = n1; d1 = d; n1 = m; }
                    else if (d < d2) { d2 = d; n2 = m; }
                }
                // Neighbouring regions melt into each other: one land, not bands of colour.
                const double edge = std::clamp((d2 - d1) / 90.0, 0.0, 1.0);
                Rgb c = Mix(Mix(Hex(kGround[n1]), Hex(kGround[n2]), 0.5), Hex(kGround[n1]), edge);
                const double relief = n1 == 7 ? 26 : 12;  // the peaks stand out
                const double height = HeightAt(x, y);
                const double slope = (HeightAt(x - 2, y - 2) - height) * relief;
                c = Mix(c, slope > 0 ? Lighten(c, 0.45) : Darken(c, 0.4), std::min(1.0, std::fabs(slope)));
                // Brush texture: short strokes running across the land.
                const double n = Fbm(x / 26.0, y / 7.0, 3, 13);
                c = Mix(c, n > 0.5 ? Lighten(c, 0.3) : Darken(c, 0.25), std::fabs(n - 0.5) * 0.6);
                // Meadow light and cloud shadow drift over the whole land.
                const double light = Fbm(x / 260.0, y / 200.0, 3, 14) - 0.5;
                c = light > 0 ? Lighten(c, light * 0.35) : Darken(c, -light * 0.35);
                auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
                data[y * stride + x] = 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
            }
        cairo_surface_mark_dirty(s.surface());

        // Water: the lake under Starlight Falls and the spring at the heart of the land (the
        // falls, the sunken ruins' pool and the heart itself are landmarks, drawn later).
        Pond(cr, 150, 478, 84, 42, Hex(0x5A8EC8));
        Pond(cr, 790, 650, 52, 24, Hex(0x6AD0F4));

        // Each chapter's landmark: the falls, the ruins and the heart stand where their water
        // is; the others beside their marker, on the side furthest from the road.
        Pt landmarks[10];
        for (int m = 0; m < 10; ++m) {
            double best = -1;
            for (int k = 0; k < 8; ++k) {
                const double a = -kPi / 2 + k * kTau / 8;
                const Pt p{kMarkers[m].x + std::cos(a) * 66, kMarkers[m].y + 30 + std::sin(a) * 50};
                if (p.x < 50 || p.x > w - 50 || p.y < 80 || p.y > h - 30) continue;
                // Never under a marker's star, which is drawn over the map.
                double nearest;
                NearestMarker(p.x, p.y - 20, &nearest);
                if (nearest < 58) continue;
                const double clear = DistanceToPath(path, p.x, p.y);
                if (clear > best) { best = clear; landmarks[m] = p; }
            }
        }
        landmarks[0] = {1004, 96};
        landmarks[5] = {104, 412};
        landmarks[8] = {474, 452};
        landmarks[9] = {778, 630};

        // Features of each region on a jittered grid, in groves and clearings shaped by noise,
        // kept off the road, the markers, the landmarks and the water, drawn back to front.
        struct Spot { double x, y; int region; std::uint32_t seed; };
        std::vector<Spot> spots;
        for (int gy = 0; gy < h / 22; ++gy)
            for (int gx = 0; gx < w / 22; ++gx) {
                const std::uint32_t id = gy * 100 + gx;
                const double x = (gx + 0.1 + 0.8 * Hash01(id, 1, 71)) * 22, y = (gy + 0.1 + 0.8 * Hash01(id, 2, 71)) * 22;
                double d1;
                const int n = NearestMarker(x, y, &d1);
                if (d1 < 44 || DistanceToPath(path, x, y) < 18) continue;
                bool nearLandmark = false;
                for (const Pt& l : landmarks) nearLandmark = nearLandmark || std::hypot((x - l.x) / 58, (y - l.y + 20) / 50) < 1;
                if (nearLandmark) continue;
                if (std::hypot((x - 150) / 100, (y - 478) / 56) < 1 || std::hypot((x - 790) / 68, (y - 650) / 36) < 1)
                    continue;
                const double grove = Fbm(x / 110.0, y / 110.0, 3, 72);
                // Groves and open country, not an even carpet of stamped trees.
                if (Hash01(id, 3, 71) > std::clamp((grove - 0.42) * 2.2, 0.02, 0.8)) continue;
                spots.push_back({x, y, n, id});
            }
        std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
        for (const Spot& sp : spots) Feature(s.surface(), cr, sp.region, sp.x, sp.y, sp.seed);

        // The road: a soft shadow, a darker verge, sandy ground and stepping stones.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 3; ++pass) {
            const double off = pass == 0 ? 3 : 0;
            cairo_move_to(cr, path[0].x + off, path[0].y + off);
            for (const auto& p : path) cairo_line_to(cr, p.x + off, p.y + off);
            if (pass == 0) SetColour(cr, Hex(0x2A1A08), 0.25);
            else SetColour(cr, pass == 2 ? Hex(0xF2DCA0) : Hex(0x8A6030));
            cairo_set_line_width(cr, pass == 2 ? 9 : 13);
            cairo_stroke(cr);
        }
        for (std::size_t i = 0; i < path.size(); i += 3) {
            DabPath(cr, path[i].x, path[i].y, 2.4, 0.7, 0, static_cast<std::uint32_t>(i));
            SetColour(cr, Hex(0xC09A60));
            cairo_fill(cr);
        }
        // Landmarks last among the land, back to front.
        int order[10];
        for (int m = 0; m < 10; ++m) order[m] = m;
        std::sort(order, order + 10, [&](int a, int b) { return landmarks[a].y < landmarks[b].y; });
        for (int m : order) DrawLandmark(s.surface(), cr, m + 1, landmarks[m].x, landmarks[m].y);
        Vignette(cr, w, h, 0.3);
        PaintGrain(s.surface(), 0.03, 3, 904);
        return s.ToPixmap();
    });
    r.Add("graphics/Localised/selectlevel.png", [title = words("picture selectlevel")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // Set a little above the picture's middle: the map's top row of stars comes close
            // under the heading when the view stands at the map's top edge.
            DrawTextCentred(cr, title, e.width / 2.0, e.height / 2.0 - 6, HeadlineStyle(54), e.width - 12);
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
                PaintCloud(cr, e.width / 2.0, e.height * 0.55, e.width * 0.8, e.height * 0.56, 300 + i, 1.0, i - 1);
            });
        });
    }
}
