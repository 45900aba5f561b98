/*
 * Paints the ten chapter backdrops as layered landscapes and exports a few of its painters for
 * other pictures. PaintRegion wraps the surface in a Ctx, seeds it from the chapter number and
 * calls one scene function. The scene paints from back to front: sky, clouds, far land, nearer
 * land with trees, grass and flowers, then extras such as lakes, ruins or rain. Some passes write
 * pixels directly through Pixels and the rest draw with cairo on the same surface, so each Pixels
 * object lives only for its own pass. PaintLand returns the crest line it painted, and TreeLine,
 * Grass, Flowers and the scenes use it to stand things on that land. All variation comes from
 * Hash, Hash01 and Fbm on fixed seeds, so a given seed reproduces the same layout.
 */
#include "Regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Noise.h"
#include "Paint.h"

namespace {
const double kTau = 2 * kPi;
const double kLx = -0.6, kLy = -0.8;  // unit vector towards the light (top left)

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Hermite ease between a and b: 0 at or before a, 1 at or past b, and 0.15625 a quarter of the
// way. Passing a > b reverses the ramp, which Falls and the snow line use to fade out instead of
// in.
double SmoothStep(double a, double b, double x) {
    const double t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}
// Perceived brightness, weighting red, green and blue by 0.3, 0.59 and 0.11.
double Luma(Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

// Direct access to an opaque ARGB32 surface for the passes that work pixel by pixel.
// Cairo must not draw on the surface while one of these is alive.
class Pixels {
public:
    // Flushes so that pending cairo drawing is in memory before any read; the stride is kept in
    // pixels.
    explicit Pixels(cairo_surface_t* s) : s_(s) {
        cairo_surface_flush(s);
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        stride_ = cairo_image_surface_get_stride(s) / 4;
        data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    }
    // Marks the surface dirty on destruction so cairo picks up the memory written here.
    ~Pixels() { cairo_surface_mark_dirty(s_); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    // Coordinates are clamped, so a read past an edge repeats the border pixel; Lake depends on
    // this for rippled and mirrored reads. Alpha is ignored.
    Rgb Get(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const std::uint32_t v = data_[y * stride_ + x];
        return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
    }
    // Writes an opaque pixel, each channel clamped to 0..1 and rounded to 0..255.
    void Set(int x, int y, Rgb c) {
        auto q = [](double v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255)); };
        data_[y * stride_ + x] = 0xFF000000u | q(c.r) << 16 | q(c.g) << 8 | q(c.b);
    }
    // Mixes c over the current pixel by a. Calls outside the surface or with a <= 0 do nothing,
    // and a >= 1 overwrites the pixel.
    void Blend(int x, int y, Rgb c, double a) {
        if (a <= 0 || x < 0 || y < 0 || x >= w || y >= h) return;
        Set(x, y, a >= 1 ? c : Mix(Get(x, y), c, a));
    }
    int w = 0, h = 0;

private:
    cairo_surface_t* s_;
    int stride_ = 0;
    std::uint32_t* data_ = nullptr;
};

// Per-picture state handed to every painter: surface and context, pixel size, base seed, and the
// haze colour each scene sets first. X and Y turn fractions of the picture into pixels; with w =
// 800, X(0.25) = 200.
struct Ctx {
    cairo_surface_t* s;
    cairo_t* cr;
    int w, h;
    std::uint32_t seed;
    Rgb haze;  // colour of the air far away
    double X(double f) const { return f * w; }
    double Y(double f) const { return f * h; }
};

// ---------------------------------------------------------------- sky and clouds

void Sky(Ctx& c, Rgb top, Rgb bottom, double horizon, Rgb glow, double glowStrength) {
    // A vertical gradient that reaches the bottom colour at horizon * height, eased by pow 0.85
    // and clamped, so every row below the horizon takes the bottom colour. With horizon 0.5 and
    // height 600, row 150 gets t = 0.5^0.85, about 0.55.
    Pixels p(c.s);
    const double gx = c.X(0.08), gy = c.Y(0.04), reach = c.w * 0.8;
    for (int y = 0; y < c.h; ++y) {
        const double t = std::pow(Clamp01(y / (horizon * c.h)), 0.85);
        const Rgb row = Mix(top, bottom, t);
        for (int x = 0; x < c.w; ++x) {
            // A sun glow near the top left, measured in units of 0.8 width with vertical distances
            // stretched by 1.2. It is a broad Gaussian plus a tight core, scaled by glowStrength
            // and clamped to the full glow colour.
            const double d = std::hypot(x - gx, (y - gy) * 1.2) / reach;
            const double g = glowStrength * (0.75 * std::exp(-d * d * 3) + 0.5 * std::exp(-d * d * 60));
            // A whisper of noise keeps wide gradients from banding once saved as JPEG.
            const double dither = (Hash01(x, y, c.seed) - 0.5) * 0.008;
            Rgb col = Mix(row, glow, Clamp01(g));
            // The dither spans plus or minus 0.004, about one step of 255.
            col = Rgb{col.r + dither, col.g + dither, col.b + dither};
            p.Set(x, y, col);
        }
    }
}

// Scenes fill this positionally: band, cover, scale, lit and shade colours, then the optional
// alpha and stretch.
struct CloudStyle {
    double y0, y1;    // band, fractions of the height
    double cover;     // 0..1
    double scale;     // feature size in pixels
    Rgb lit, shade;
    double alpha = 0.95;
    double stretch = 2.2;  // wider than tall
};

// Cloud shape comes from a fractal field stretched sideways by stretch; a pixel shows cloud where
// the field rises above 1 - cover.
void Clouds(Ctx& c, const CloudStyle& st, std::uint32_t seed) {
    Pixels p(c.s);
    const int y0 = static_cast<int>(c.Y(st.y0)), y1 = static_cast<int>(c.Y(st.y1));
    const double sx = st.scale * st.stretch, sy = st.scale, thr = 1 - st.cover;
    // The smooth field shapes the cloud; its slope towards the light shades it, so every
    // billow is lit on its upper left and shaded below.
    auto field = [&](double x, double y) {
        // band is 0 at the band's top and bottom and 1 at its middle; it scales and lifts the
        // field, so clouds thin towards both edges.
        const double band = std::sin(kPi * Clamp01((y - y0) / (y1 - y0)));
        return Fbm(x / sx, y / sy, 5, seed) * (0.6 + 0.4 * band) + 0.1 * band;
    };
    const double ox = st.scale * 0.12, oy = st.scale * 0.16;  // step towards the light
    // The band's rows are clamped to the surface.
    for (int y = std::max(0, y0); y < std::min(c.h, y1); ++y) {
        const double down = (y - y0) / double(y1 - y0);
        for (int x = 0; x < c.w; ++x) {
            const double f = field(x, y);
            // Coverage ramps from 0 to 1 as the field rises 0.14 past the threshold: with cover
            // 0.5, a field of 0.57 gives 0.5. Pixels under 0.002 are skipped.
            const double d = SmoothStep(thr, thr + 0.14, f);
            if (d <= 0.002) continue;
            const double toLight = field(x - ox, y - oy);
            // Shade starts at 0.66 and rises where the field is higher than at the sample one step
            // towards the light. It falls towards the bottom of the band and at thin edges, then
            // chooses between the shade and lit colours.
            const double s = Clamp01(0.66 + (f - toLight) * 5.0 - 0.35 * down * d - 0.25 * (1 - d));
            p.Blend(x, y, Mix(st.shade, st.lit, s), d * st.alpha);
        }
    }
}

void Stars(Ctx& c, int count, double maxY, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // Three hashes per star give x, y and brightness; raising y's hash to the power 1.4 crowds
        // stars towards the top of the band that ends at maxY.
        const double x = Hash01(i, 1, seed) * c.w, y = std::pow(Hash01(i, 2, seed), 1.4) * c.Y(maxY);
        const double b = Hash01(i, 3, seed);
        // Opacity rises with brightness and fades with height, down to 40% at maxY.
        SetColour(c.cr, Rgb{1, 0.98, 0.9}, (0.35 + 0.6 * b) * (1 - y / c.Y(maxY) * 0.6));
        cairo_arc(c.cr, x, y, 0.5 + b * 1.0, 0, kTau);
        cairo_fill(c.cr);
        if (b > 0.93) {  // a few twinkling crosses
            cairo_move_to(c.cr, x - 5, y); cairo_line_to(c.cr, x + 5, y);
            cairo_move_to(c.cr, x, y - 5); cairo_line_to(c.cr, x, y + 5);
            cairo_set_line_width(c.cr, 0.8);
            SetColour(c.cr, Rgb{1, 1, 0.95}, 0.6);
            cairo_stroke(c.cr);
        }
    }
}

void Moon(Ctx& c, double x, double y, double r) {
    // A pale halo from the moon's edge out to six radii, then the disc, lit from the upper left.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r, x, y, r * 6);
    AddStop(g, 0, Hex(0xE8F0FF), 0.45);
    AddStop(g, 1, Hex(0xE8F0FF), 0);
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, x, y, r * 6, 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    AddStop(g, 0, Hex(0xFFFFF4));
    AddStop(g, 1, Hex(0xE4E6D8));
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, x, y, r, 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {  // soft craters
        SetColour(c.cr, Hex(0xC8CCC0), 0.35);
        // Craters are hashed with the fixed seed 9, so every moon has the same crater layout
        // relative to its size.
        cairo_arc(c.cr, x + (Hash01(i, 1, 9) - 0.5) * r, y + (Hash01(i, 2, 9) - 0.5) * r, r * (0.1 + 0.12 * Hash01(i, 3, 9)),
                  0, kTau);
        cairo_fill(c.cr);
    }
}

// ---------------------------------------------------------------- land

struct Land {
    // base is the crest line's height fraction, amp the swing of rolling hills and freq the number
    // of waves across. Scenes use designated initialisers, so any field they leave out keeps its
    // default.
    double base = 0.5, amp = 0.1, freq = 2;  // crest line: fractions of the height, waves across
    Rgb colour, light;
    double haze = 0;        // how much the air veils the layer
    double valleyMist = 0;  // extra veil growing below the crest
    double soft = 1;        // edge softness in pixels
    double texture = 0.5;   // strength of the brush mottling
    std::vector<Pt> peaks{};  // mountains: (x fraction, crest fraction); empty for rolling hills
    double snow = 0;        // depth of snow below each summit (fraction of the height)
};

// Height of the skyline that summit `k` alone would give at column x.
double Cone(const Ctx& c, const Land& L, std::size_t k, double x, std::uint32_t seed) {
    // Larger y is lower in the picture. The flank drops from the summit as d^0.8, scaled by noise
    // between 0.55 and 1.45. Shoulders add up to 2.5% of the height either way and fade in over
    // the first d = 1/12, so the summit point itself stays clean.
    const Pt& pk = L.peaks[k];
    const double f = x / c.w, d = std::fabs(f - pk.x);
    // Steep near the summit and easing into the foothills, with shoulders and lesser
    // summits along the flanks: a mountain, not a triangle.
    const double flank = std::pow(d, 0.8) * c.w * 0.75 * (0.55 + 0.9 * Fbm(f * 9, pk.x * 9, 3, seed));
    const double shoulders = c.h * 0.05 * (Fbm(f * 16, pk.x * 7, 3, seed + 9) - 0.5) * std::min(1.0, d * 12);
    return c.Y(pk.y) + flank + shoulders;
}

std::vector<double> Crest(const Ctx& c, const Land& L, std::uint32_t seed) {
    // Three columns beyond the width, so PaintLand can read crest[x + 2] at the last column.
    std::vector<double> r(c.w + 3);
    for (int x = 0; x < c.w + 3; ++x) {
        const double f = x / double(c.w);
        if (L.peaks.empty()) {
            // Rolling hills: Fbm in 0..1 maps to -0.3..1.3 of amp above the base. With base 0.5,
            // amp 0.1 and height 600, the crest runs from y = 318 up to y = 222.
            r[x] = c.Y(L.base) - c.Y(L.amp) * (Fbm(f * L.freq, 0.5, 4, seed) * 1.6 - 0.3);
        } else {
            double best = c.h * 2.0;
            // The skyline at each column is the highest summit cone there, the smallest y; the
            // start value 2h lies below any picture.
            for (std::size_t k = 0; k < L.peaks.size(); ++k) best = std::min(best, Cone(c, L, k, x, seed));
            // Ragged rock along the skyline: a ridged noise gives sharp notches and shoulders.
            const double ridged = 1 - std::fabs(2 * Fbm(f * 14, 0.3, 4, seed + 5) - 1);
            // Ridged noise peaks where Fbm crosses 0.5, which gives sharp notches. The result is
            // capped at the base line, so mountains never sink below it.
            r[x] = std::min(best + (ridged - 0.6) * c.h * 0.05, c.Y(L.base));
        }
    }
    return r;
}

std::vector<double> PaintLand(Ctx& c, const Land& L, std::uint32_t seed) {
    const std::vector<double> crest = Crest(c, L, seed);
    Pixels p(c.s);
    // The shadow tone is the land colour darkened 30% and pulled 20% towards a cool blue.
    const Rgb shadow = Mix(Darken(L.colour, 0.3), Hex(0x304878), 0.2);
    for (int x = 0; x < c.w; ++x) {
        const double r = crest[x];
        // A central difference over four columns; for x < 2 the left sample is column 0.
        const double slope = (crest[x + 2] - crest[std::max(0, x - 2)]) / 4;
        // Slopes that rise to the right face the light.
        const double facing = Clamp01(0.5 - slope * 1.2);
        // Each summit's share of this column: the one whose slope forms the skyline here,
        // blended softly into its neighbour so valleys do not show a hard seam.
        double weight[8] = {0}, total = 0;
        for (std::size_t k = 0; k < L.peaks.size() && k < 8; ++k) {
            // A soft minimum: a summit whose cone meets the crest here gets weight 1, and one
            // lying 2% of the height lower gets e^-1, about 0.37. Only the first eight summits
            // count.
            weight[k] = std::exp(-(Cone(c, L, k, x, seed) - r) / (c.h * 0.02));
            total += weight[k];
        }
        // Rows start just above the crest, and coverage rises across soft + 1.2 pixels centred on
        // it, which antialiases the skyline.
        for (int y = std::max(0, static_cast<int>(r - L.soft - 1)); y < c.h; ++y) {
            const double cov = SmoothStep(r - L.soft * 0.5 - 0.6, r + L.soft * 0.5 + 0.6, y);
            if (cov <= 0) continue;
            const double depth = y - r;
            Rgb col;
            if (L.peaks.empty()) {
                // Rolling hills brighten near the crest, fading over 16% of the height below it,
                // and more so on slopes that face the light.
                const double crestLight = Clamp01(1 - depth / c.Y(0.16)) * (0.3 + 0.7 * facing);
                col = Mix(L.colour, L.light, crestLight * 0.85);
            } else {
                // Mountain faces: the left side of each summit is in the light, with gullies
                // running down from the crest.
                double lit = 0, top = 0;
                for (std::size_t k = 0; k < L.peaks.size() && k < 8; ++k) {
                    const Pt& pk = L.peaks[k];
                    const double px = pk.x * c.w, py = pk.y * c.h;
                    // rel is horizontal offset per unit of depth below the summit, so the lit side
                    // fans out downwards; left of the summit rel is negative and light rises. At
                    // 20 px left and 72 px below, rel = -20 / 80 = -0.25 and lit is 1.1 before
                    // gully noise and clamping.
                    const double rel = (x - px) / std::max(8.0, y - py + 8);
                    const double gully = Fbm(rel * 9 + pk.x * 13, y / 70.0, 4, seed + 11);
                    lit += weight[k] / total * Clamp01(0.5 - rel * 2.4 + (gully - 0.5) * 2.4);
                    // top is the weighted summit height of this column, used for the snow line.
                    top += weight[k] / total * py;
                }
                col = Mix(shadow, L.light, lit * 0.9);
                // Deeper rows drift towards the base colour, up to 70% at a quarter of the height
                // below the crest.
                col = Mix(col, L.colour, Clamp01(depth / c.Y(0.25)) * 0.7);
                if (L.snow > 0) {
                    // The snow line lies snow * height below the averaged summit, scaled by noise
                    // between 0.7 and 1.3. The reversed SmoothStep gives full snow above line - 3
                    // and none below line + 3, warm white where lit and blue in shade.
                    const double line = top + c.Y(L.snow) * (0.7 + 0.6 * Fbm(x / 30.0, 3.1, 3, seed + 13));
                    const double snow = SmoothStep(line + 3, line - 3, y);
                    col = Mix(col, Mix(Hex(0xA8B8E0), Hex(0xFFFCF4), Clamp01(lit * 1.3)), snow);
                }
            }
            // Horizontal brush mottling: long, flat strokes of lighter and darker paint.
            const double n = Fbm(x / 48.0, y / 7.0, 3, seed + 3);
            // Noise above 0.5 lightens towards the light colour and noise below darkens towards
            // the shadow, each by at most half of texture.
            col = n > 0.5 ? Mix(col, Lighten(L.light, 0.1), (n - 0.5) * L.texture)
                          : Mix(col, shadow, (0.5 - n) * L.texture);
            // The veil is haze everywhere plus valley mist growing over 14% of the height below
            // the crest.
            col = Mix(col, c.haze, Clamp01(L.haze + L.valleyMist * SmoothStep(0, c.Y(0.14), depth)));
            p.Blend(x, y, col, cov);
        }
    }
    // Returns the crest so callers can stand trees, grass and flowers on this layer.
    return crest;
}

// A soft bank of mist with wisps, lying at height `y` (fraction).
void Mist(Ctx& c, double y, double thickness, Rgb col, double alpha, std::uint32_t seed) {
    // The band spans thickness either side of y. Opacity peaks on its centre line, is eased by
    // SmoothStep and is modulated by wide, flat noise that keeps at least 30%.
    Pixels p(c.s);
    const double cy = c.Y(y), th = c.Y(thickness);
    for (int py = std::max(0, static_cast<int>(cy - th)); py < std::min(c.h, static_cast<int>(cy + th)); ++py)
        for (int x = 0; x < c.w; ++x) {
            const double v = 1 - std::fabs(py - cy) / th;
            const double n = Fbm(x / 160.0, py / 22.0, 4, seed);
            p.Blend(x, py, col, alpha * SmoothStep(0, 1, v) * Clamp01(0.3 + n * 1.2));
        }
}

// ---------------------------------------------------------------- brush dabs and foliage

// One irregular, noise-shaped dab of paint (a smooth blob through seven jittered points).
void Dab(cairo_t* cr, double x, double y, double r, double squash, double angle, std::uint32_t h) {
    // Seven points at radii 0.65r to 1.2r, picked by hashing k with h, squashed along the local y
    // axis and rotated by angle; the same h always gives the same shape.
    const int n = 7;
    double px[n], py[n];
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int k = 0; k < n; ++k) {
        const double a = k * kTau / n;
        const double rr = r * (0.65 + 0.55 * Hash01(k, h, 77));
        const double lx = std::cos(a) * rr, ly = std::sin(a) * rr * squash;
        px[k] = x + lx * ca - ly * sa;
        py[k] = y + lx * sa + ly * ca;
    }
    // Curves through the midpoints with the jittered points as control points.
    auto mid = [&](int k, double* mx, double* my) {
        const int j = (k + 1) % n;
        *mx = (px[k] + px[j]) / 2;
        *my = (py[k] + py[j]) / 2;
    };
    double mx, my;
    mid(n - 1, &mx, &my);
    cairo_new_sub_path(cr);
    // Starts at the midpoint between the last and first points, so the loop ends where it began.
    cairo_move_to(cr, mx, my);
    for (int k = 0; k < n; ++k) {
        double ex, ey;
        mid(k, &ex, &ey);
        // Each segment is a quadratic curve from midpoint to midpoint with the jittered point as
        // control, raised to a cubic by putting both controls two thirds of the way to that point.
        // Neighbouring segments share tangents at the midpoints, so the outline has no corners.
        cairo_curve_to(cr, mx + (px[k] - mx) * 2 / 3, my + (py[k] - my) * 2 / 3, ex + (px[k] - ex) * 2 / 3,
                       ey + (py[k] - ey) * 2 / 3, ex, ey);
        mx = ex;
        my = ey;
    }
    cairo_close_path(cr);
}

struct Clump {
    double x, y, r;
};

// Foliage settings: leaf colour, haze and dab radius, usually filled positionally in that order,
// then flags the tree kinds change.
struct Leafage {
    Rgb leaf;
    double haze = 0;
    double dab = 4;        // dab radius
    double squash = 0.65;  // flat dabs read as leaves
    bool silhouette = true;
    double density = 1;
};

// Paints foliage over the clumps: a dark under-body, then hundreds of dabs whose colour
// follows how each faces the light, the lit ones last so they sit on top.
void Foliage(Ctx& c, const std::vector<Clump>& clumps, const Leafage& f, std::uint32_t seed) {
    // An empty list returns early, which also keeps the clump pick below from taking a remainder
    // by zero.
    if (clumps.empty()) return;
    double cx = 0, cy = 0, top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (const Clump& k : clumps) {
        // The centroid and bounding box of all clumps; R, half the box's larger side, scales the
        // light gradient across the whole crown.
        cx += k.x / clumps.size();
        cy += k.y / clumps.size();
        top = std::min(top, k.y - k.r); bottom = std::max(bottom, k.y + k.r);
        left = std::min(left, k.x - k.r); right = std::max(right, k.x + k.r);
    }
    const double R = std::max(right - left, bottom - top) / 2;
    const Rgb shade = Mix(Darken(f.leaf, 0.5), Hex(0x1E3050), 0.25);
    const Rgb lit = Mix(Lighten(f.leaf, 0.4), Hex(0xFFF2A8), 0.3);
    auto tint = [&](Rgb col) { return Mix(col, c.haze, f.haze); };
    cairo_t* cr = c.cr;
    if (f.silhouette) {
        // An optional under-body of one dark dab per clump at 88% radius fills gaps between the
        // leaf dabs.
        for (std::size_t i = 0; i < clumps.size(); ++i) {
            Dab(cr, clumps[i].x, clumps[i].y, clumps[i].r * 0.88, 0.9, 0, seed + i);
            SetColour(cr, tint(Mix(shade, f.leaf, 0.25)));
            cairo_fill(cr);
        }
    }
    struct D { double x, y, r, a, l; std::uint32_t h; };
    std::vector<D> dabs;
    double area = 0;
    for (const Clump& k : clumps) area += k.r * k.r * kPi;
    // The dab count is total clump area over dab area, clamped to 8..5000. One clump of radius 20
    // with dab 4 gives 1256.6 / 17.6, or 71 dabs.
    const int count = std::clamp(static_cast<int>(f.density * area / (f.dab * f.dab * 1.1)), 8, 5000);
    for (int i = 0; i < count; ++i) {
        const Clump& k = clumps[Hash(i, 1, seed) % clumps.size()];
        // The square root spreads dabs evenly over each disc's area instead of crowding the
        // centre; the factor 1.02 lets a few spill past the rim.
        const double rad = k.r * std::sqrt(Hash01(i, 2, seed)) * 1.02, th = Hash01(i, 3, seed) * kTau;
        const double x = k.x + std::cos(th) * rad, y = k.y + std::sin(th) * rad * 0.92;
        const double local = ((x - k.x) * kLx + (y - k.y) * kLy) / k.r;
        const double global = ((x - cx) * kLx + (y - cy) * kLy) / R;
        const double rim = rad / k.r;  // the outside of a clump catches more light or shade
        // Light level is 0.42, plus the dab's offset towards the light within its clump weighted
        // by how far out it lies, plus its offset across the whole crown, plus up to 0.15 of
        // jitter either way, clamped to 0..1.
        const double l = Clamp01(0.42 + 0.3 * local * rim + 0.32 * global + (Hash01(i, 4, seed) - 0.5) * 0.3);
        dabs.push_back({x, y, f.dab * (0.6 + 0.8 * Hash01(i, 5, seed)), (Hash01(i, 6, seed) - 0.5) * 1.4, l,
                        Hash(i, 7, seed)});
    }
    // Dabs are sorted by light so the brightest are painted last.
    std::sort(dabs.begin(), dabs.end(), [](const D& a, const D& b) { return a.l < b.l; });
    for (const D& d : dabs) {
        // Light 0..0.5 runs from the shade colour to the leaf colour, and 0.5..1 from the leaf
        // colour to the lit colour.
        const Rgb col = d.l < 0.5 ? Mix(shade, f.leaf, d.l * 2) : Mix(f.leaf, lit, (d.l - 0.5) * 2);
        Dab(cr, d.x, d.y, d.r, f.squash, d.a, d.h);
        SetColour(cr, tint(col), 0.92);
        cairo_fill(cr);
    }
}


// Scaling the context turns a unit circle with a radial fade into an rx by ry ellipse; save and
// restore undo the scale.
void GroundShadow(Ctx& c, double x, double y, double rx, double ry, double alpha) {
    cairo_save(c.cr);
    cairo_translate(c.cr, x, y);
    cairo_scale(c.cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(g, 0, Hex(0x1A2A10), alpha);
    AddStop(g, 1, Hex(0x1A2A10), 0);
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, 0, 0, 1, 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    cairo_restore(c.cr);
}

// Tapers from 1.5 widths at the ground to 0.6 widths at the top, with the top shifted sideways by
// lean. The fill is a horizontal gradient, light left and dark right, each stop mixed towards the
// haze.
void Trunk(Ctx& c, double x, double ground, double top, double width, Rgb bark, double haze, double lean) {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, x - width * 0.75, ground);
    cairo_curve_to(cr, x - width * 0.45, ground - (ground - top) * 0.3, x - width * 0.4 + lean, top + 10, x - width * 0.3 + lean, top);
    cairo_line_to(cr, x + width * 0.3 + lean, top);
    cairo_curve_to(cr, x + width * 0.4 + lean, top + 10, x + width * 0.45, ground - (ground - top) * 0.3, x + width * 0.75, ground);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - width * 0.6, 0, x + width * 0.6, 0);
    AddStop(g, 0, Mix(Lighten(bark, 0.3), c.haze, haze));
    AddStop(g, 0.45, Mix(bark, c.haze, haze));
    AddStop(g, 1, Mix(Darken(bark, 0.45), c.haze, haze));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

struct TreeLook {
    Rgb leaf;
    Rgb fruit{};
    double haze = 0;
};

void Tree(Ctx& c, double x, double ground, double size, TreeKind kind, const TreeLook& look, std::uint32_t seed) {
    const double haze = look.haze;
    // Trees more than half veiled get no ground shadow; the shadow is offset right, away from the
    // top-left light, and weakens with haze.
    if (haze < 0.5) GroundShadow(c, x + size * 0.18, ground, size * 0.38, size * 0.06, 0.35 * (1 - haze));
    std::vector<Clump> clumps;
    // Dab radius is 4% of the size for bushes and 1.8% otherwise, clamped to 1.4..5.5, so a 100 px
    // broadleaf gets 1.8.
    Leafage f{look.leaf, haze, std::clamp(size * (kind == TreeKind::Bush ? 0.04 : 0.018), 1.4, 5.5)};
    // jitter is a hash in -0.5..0.5. Each use takes its own salt, so positions, sizes and offsets
    // do not move together.
    auto jitter = [&](int i, int salt) { return Hash01(i, salt, seed) - 0.5; };
    switch (kind) {
        case TreeKind::Birch: {
            // Slender white trunk with dark marks; an airy crown that lets the light through.
            const double w = size * 0.045;
            Trunk(c, x, ground, ground - size * 0.95, w, Hex(0xF2EEE4), haze, size * 0.02 * jitter(0, 9));
            for (int i = 0; i < 9; ++i) {
                const double my = ground - size * (0.1 + 0.09 * i) + jitter(i, 10) * size * 0.04;
                // Nine thin, dark, flattened dabs up the trunk mark the bark.
                Dab(c.cr, x + jitter(i, 11) * w * 0.6, my, w * (0.35 + 0.2 * Hash01(i, 12, seed)), 0.35, 0, seed + i);
                SetColour(c.cr, Mix(Hex(0x2A2420), c.haze, haze), 0.85);
                cairo_fill(c.cr);
            }
            // Crown clumps sit in the top 38% of the tree, scattered up to 0.16 of its size to
            // either side.
            for (int i = 0; i < 9; ++i)
                clumps.push_back({x + jitter(i, 1) * size * 0.32, ground - size * (0.62 + 0.38 * Hash01(i, 2, seed)),
                                  size * (0.09 + 0.06 * Hash01(i, 3, seed))});
            f.silhouette = false;
            f.density = 0.75;
            f.squash = 0.5;
            break;
        }
        case TreeKind::Fir: {
            Trunk(c, x, ground, ground - size * 0.3, size * 0.05, Hex(0x5A3A22), haze, 0);
            // Drooping skirts of boughs, overlapping, narrowing towards the tip.
            const int tiers = 8;
            for (int t = 0; t < tiers; ++t) {
                // Each higher tier is narrower, and its nine clumps spread sideways with the
                // middle ones lifted, so every tier droops at its ends.
                const double ty = ground - size * (0.12 + 0.105 * t), tw = size * 0.33 * (1 - t / 8.8);
                for (int j = -4; j <= 4; ++j)
                    clumps.push_back({x + j * tw / 4.2, ty - (4 - std::abs(j)) * size * 0.011,
                                      size * 0.035 + tw * 0.14});
            }
            // A small clump near the full height closes the fir's tip.
            clumps.push_back({x, ground - size * 0.98, size * 0.04});
            f.squash = 0.4;
            break;
        }
        case TreeKind::Bush:
            // Six low, wide-spread clumps, keeping the default under-body.
            for (int i = 0; i < 6; ++i)
                clumps.push_back({x + jitter(i, 1) * size * 0.8, ground - size * (0.18 + 0.2 * Hash01(i, 2, seed)),
                                  size * (0.18 + 0.1 * Hash01(i, 3, seed))});
            break;
        case TreeKind::Windswept: {
            // Bent by the wind from the left: the crown streams to the right.
            Trunk(c, x, ground, ground - size * 0.6, size * 0.07, Hex(0x5E4028), haze, size * 0.22);
            // Every clump lies 0.05 to 0.55 of the size to the right of the base, following the
            // leaning trunk.
            for (int i = 0; i < 8; ++i)
                clumps.push_back({x + size * (0.05 + 0.5 * Hash01(i, 1, seed)), ground - size * (0.62 + 0.16 * jitter(i, 2)),
                                  size * (0.1 + 0.06 * Hash01(i, 3, seed))});
            break;
        }
        case TreeKind::Broadleaf:
        case TreeKind::Fruit: {
            const bool fruit = kind == TreeKind::Fruit;
            Trunk(c, x, ground, ground - size * (fruit ? 0.45 : 0.55), size * (fruit ? 0.08 : 0.085), Hex(0x6A4626), haze,
                  size * 0.03 * jitter(0, 8));
            const int n = fruit ? 7 : 10;
            const double crownY = ground - size * (fruit ? 0.58 : 0.66), spreadX = size * (fruit ? 0.36 : 0.34);
            // Clumps ring the crown centre at even, jittered angles and 0.55..1 of the spread,
            // flattened to 0.2 of the size vertically; a large clump then fills the middle.
            for (int i = 0; i < n; ++i) {
                const double a = i * kTau / n + jitter(i, 1) * 0.6;
                const double rr = 0.55 + 0.45 * Hash01(i, 2, seed);
                clumps.push_back({x + std::cos(a) * spreadX * rr, crownY + std::sin(a) * size * 0.2 * rr,
                                  size * (0.13 + 0.07 * Hash01(i, 3, seed))});
            }
            clumps.push_back({x, crownY, size * 0.2});
            break;
        }
    }
    Foliage(c, clumps, f, seed + 3);
    if (kind == TreeKind::Fruit) {
        // Twenty-two fruits cycle through the clumps, each a darker disc with a small highlight to
        // its upper left.
        for (int i = 0; i < 22; ++i) {
            const Clump& k = clumps[i % clumps.size()];
            const double fx = k.x + jitter(i, 20) * k.r * 1.4, fy = k.y + jitter(i, 21) * k.r * 1.2;
            const double r = std::max(1.2, size * 0.026);
            SetColour(c.cr, Mix(Darken(look.fruit, 0.25), c.haze, haze));
            cairo_arc(c.cr, fx, fy, r, 0, kTau);
            cairo_fill(c.cr);
            SetColour(c.cr, Mix(Lighten(look.fruit, 0.55), c.haze, haze), 0.9);
            cairo_arc(c.cr, fx - r * 0.35, fy - r * 0.35, r * 0.4, 0, kTau);
            cairo_fill(c.cr);
        }
    }
}

// A row of small trees along a crest, far away and veiled by the air.
void TreeLine(Ctx& c, const std::vector<double>& crest, double x0, double x1, int count, double size, TreeKind kind,
              const TreeLook& look, std::uint32_t seed) {
    // Tree i lands in its own slot of width (x1 - x0) / count at a hashed offset. The column is
    // clamped for the crest lookup because x0 and x1 may reach past the picture. Each tree is
    // planted 15% of its size below the crest and sized 0.75..1.25 of size.
    for (int i = 0; i < count; ++i) {
        const double x = c.X(x0 + (x1 - x0) * (i + Hash01(i, 1, seed)) / count);
        const int ix = std::clamp(static_cast<int>(x), 0, c.w - 1);
        Tree(c, x, crest[ix] + size * 0.15, size * (0.75 + 0.5 * Hash01(i, 2, seed)), kind, look, seed + i * 13);
    }
}

// ---------------------------------------------------------------- ground

void Grass(Ctx& c, const std::vector<double>& crest, Rgb dark, Rgb light, int strokes, double lean, std::uint32_t seed) {
    // Blades spread from 3 px below the crest to the bottom. t, eased by pow 0.75, is the depth
    // within that span: nearer blades grow longer (0.6% to 3.2% of the height, times 0.6..1.2) and
    // thicker.
    cairo_t* cr = c.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < strokes; ++i) {
        const double x = Hash01(i, 30, seed) * c.w;
        const double top = crest[std::clamp(static_cast<int>(x), 0, c.w - 1)] + 3;
        const double t = std::pow(Hash01(i, 31, seed), 0.75);
        const double y = top + t * (c.h - top);
        const double len = c.h * (0.006 + 0.026 * t) * (0.6 + 0.6 * Hash01(i, 32, seed));
        // lean shifts the random bend; at 0.9 the term lies in 0.4..1.4, so every blade bends
        // right.
        const double bend = (Hash01(i, 33, seed) - 0.5 + lean) * len * 0.8;
        const double shade = Hash01(i, 34, seed);
        const Rgb col = Mix(dark, light, Clamp01(shade * 1.2 - 0.1));
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + bend * 0.5, y - len * 0.85, x + bend, y - len);
        SetColour(cr, col, 0.6);
        cairo_set_line_width(cr, 0.7 + 1.6 * t);
        cairo_stroke(cr);
    }
    // Restores cairo's default butt caps; colour and line width stay as last set.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Flowers scattered below `minY`, bigger towards the front; `glow` gives them a halo.
void Flowers(Ctx& c, const std::vector<double>& crest, int count, const std::vector<Rgb>& colours, double scale,
             bool glow, std::uint32_t seed, double xMin = 0, double xMax = 1) {
    // Flowers lie between xMin and xMax across and from 4 px below the crest down to the bottom;
    // the radius grows with depth from 0.2% to 1.1% of the height, times scale.
    cairo_t* cr = c.cr;
    for (int i = 0; i < count; ++i) {
        const double x = c.X(xMin + (xMax - xMin) * Hash01(i, 40, seed));
        const double top = crest[std::clamp(static_cast<int>(x), 0, c.w - 1)] + 4;
        const double t = std::pow(Hash01(i, 41, seed), 0.8);
        const double y = top + t * (c.h - top);
        const double r = scale * c.h * (0.002 + 0.009 * t);
        const Rgb col = colours[Hash(i, 42, seed) % colours.size()];
        if (glow) {
            // A halo six radii wide, fading from 55% opacity, drawn under the petals.
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 6);
            AddStop(g, 0, col, 0.55);
            AddStop(g, 1, col, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, x, y, r * 6, 0, kTau);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        if (r > 1.4) {  // a stem leaning with the flower
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r * 0.2, y + r * 3);
            SetColour(cr, Hex(0x3E6A28), 0.7);
            cairo_set_line_width(cr, std::max(0.8, r * 0.25));
            cairo_stroke(cr);
        }
        for (int k = 0; k < 5; ++k) {
            // Five petal dabs around the centre, turned by a per-flower hash, each shaded by how
            // far its direction points towards the light.
            const double a = k * kTau / 5 + Hash01(i, 43, seed);
            Dab(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.5, r * 0.6, 0.8, a, Hash(i, k, seed));
            const double l = Clamp01(0.5 + 0.5 * (std::cos(a) * kLx + std::sin(a) * kLy));
            SetColour(cr, Mix(Darken(col, 0.2), Lighten(col, 0.35), l));
            cairo_fill(cr);
        }
        // Glowing flowers get a pale centre, the others a golden one.
        SetColour(cr, glow ? Rgb{1, 1, 0.9} : Hex(0xFFC838));
        cairo_arc(cr, x - r * 0.1, y - r * 0.1, r * 0.35, 0, kTau);
        cairo_fill(cr);
    }
}

// Each firefly is a radial glow, white at its centre and col further out, placed between the y0
// and y1 fractions of the height.
void Fireflies(Ctx& c, int count, double y0, double y1, Rgb col, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const double x = Hash01(i, 50, seed) * c.w, y = c.Y(y0 + (y1 - y0) * Hash01(i, 51, seed));
        const double r = c.h * (0.008 + 0.01 * Hash01(i, 52, seed));
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        AddStop(g, 0, Hex(0xFFFFE0), 0.95);
        AddStop(g, 0.25, col, 0.6);
        AddStop(g, 1, col, 0);
        cairo_set_source(c.cr, g);
        cairo_arc(c.cr, x, y, r, 0, kTau);
        cairo_fill(c.cr);
        cairo_pattern_destroy(g);
    }
}

// Still water from y0 down to y1 (fractions) mirroring what is already painted above it.
void Lake(Ctx& c, double y0, double y1, Rgb water, double mirror, std::uint32_t seed) {
    Pixels p(c.s);
    const int top = static_cast<int>(c.Y(y0)), bottom = std::min(c.h, static_cast<int>(c.Y(y1)));
    std::vector<Rgb> row(c.w);
    for (int y = top; y < bottom; ++y) {
        const double t = (y - top) / double(std::max(1, bottom - top));
        // src mirrors about the shore line: with top = 300, row 310 reflects row 289. Rows deeper
        // than the space above read past the top edge, and Get clamps those reads to row 0.
        const int src = top - (y - top) - 1;
        for (int x = 0; x < c.w; ++x) {
            // The reflection is shifted sideways by ripple noise, with a total swing growing from
            // 2 to 12 pixels towards the bottom.
            const double ripple = (ValueNoise(x / 60.0, y / 2.0, seed) - 0.5) * (2 + 10 * t);
            // Water weight is 1 - mirror at the shore and grows with depth: with mirror 0.8 it
            // runs from 0.2 to 0.52.
            Rgb col = Mix(p.Get(static_cast<int>(x + ripple), src), water, 1 - mirror + mirror * 0.4 * t);
            const double glint = ValueNoise(x / 30.0, y / 1.6, seed + 1);
            // Glints appear where the noise exceeds 0.78, fainter further down.
            if (glint > 0.78) col = Mix(col, Rgb{1, 1, 1}, (glint - 0.78) * 2.2 * (1 - t * 0.5));
            row[x] = col;
        }
        // The shore line is a thin lighter edge where the water meets the land.
        for (int x = 0; x < c.w; ++x) p.Set(x, y, y == top ? Mix(row[x], Rgb{1, 1, 1}, 0.25) : row[x]);
    }
}

// A waterfall: streaks of falling water, foam at the foot and a veil of spray.
void Falls(Ctx& c, double x, double top, double bottom, double width, Rgb water, std::uint32_t seed) {
    {
        // Scoped so that Pixels marks the surface dirty before cairo draws the foam.
        Pixels p(c.s);
        const double cx = c.X(x), t0 = c.Y(top), t1 = c.Y(bottom), hw = c.X(width) / 2;
        for (int y = static_cast<int>(t0); y < static_cast<int>(t1); ++y) {
            const double v = (y - t0) / (t1 - t0);
            // The fall widens by 35% from top to foot.
            const double spread = hw * (1 + 0.35 * v);
            for (int px = static_cast<int>(cx - spread - 2); px <= static_cast<int>(cx + spread + 2); ++px) {
                const double u = (px - cx) / spread;
                // The edge is full for |u| below 0.8 (pulled in by up to 0.15 by noise) and fades
                // to nothing at |u| = 1; columns there are skipped.
                const double edge = SmoothStep(1.0, 0.8 - 0.15 * Fbm(y / 9.0, px / 5.0, 2, seed), std::fabs(u));
                if (edge <= 0) continue;
                // Streak noise is fine across and long downwards, shifted by v so streaks run with
                // the fall; values above 0.42 whiten the water.
                const double streak = Fbm(px / 1.8, y / 45.0 - v * 3, 3, seed + 1);
                const double lit = Clamp01(0.55 - u * 0.45);
                Rgb col = Mix(Darken(water, 0.2), Lighten(water, 0.45), lit);
                col = Mix(col, Rgb{1, 1, 1}, Clamp01((streak - 0.42) * 2.2));
                p.Blend(px, y, col, edge * 0.95);
            }
        }
    }
    const double fx = c.X(x), fy = c.Y(bottom), fw = c.X(width);
    for (int i = 0; i < 26; ++i) {  // foam
        // Foam dabs lie on a half ellipse above the foot, at angles 0..pi, spread 1.2 across and
        // 0.35 up relative to their distance.
        const double a = Hash01(i, 1, seed) * kPi, rr = fw * (0.3 + 0.6 * Hash01(i, 2, seed));
        Dab(c.cr, fx + std::cos(a) * rr * 1.2, fy - std::sin(a) * rr * 0.35, fw * (0.12 + 0.12 * Hash01(i, 3, seed)), 0.7,
            0, Hash(i, 4, seed));
        SetColour(c.cr, Mix(Hex(0xD8ECF4), Rgb{1, 1, 1}, Hash01(i, 5, seed)), 0.85);
        cairo_fill(c.cr);
    }
    // A white spray fading over 2.2 fall widths around the foot.
    cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, 0, fx, fy, fw * 2.2);
    AddStop(g, 0, Rgb{1, 1, 1}, 0.6);
    AddStop(g, 1, Rgb{1, 1, 1}, 0);
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, fx, fy, fw * 2.2, 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
}

// Shafts of light slanting down from the top left.
void LightShafts(Ctx& c, int count, Rgb col, double alpha, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // Each shaft starts at the top between -0.1 and 0.6 of the width and is 3% to 9% of the
        // width wide. It slants half the width to the right by the bottom while widening, and a
        // gradient along the slant fades it out.
        const double x = c.X(-0.1 + 0.7 * Hash01(i, 1, seed)), wdt = c.X(0.03 + 0.06 * Hash01(i, 2, seed));
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + c.X(0.45), c.h);
        AddStop(g, 0, col, alpha);
        AddStop(g, 1, col, 0);
        cairo_move_to(c.cr, x, 0);
        cairo_line_to(c.cr, x + wdt, 0);
        cairo_line_to(c.cr, x + wdt * 2.2 + c.X(0.5), c.h);
        cairo_line_to(c.cr, x + c.X(0.5), c.h);
        cairo_close_path(c.cr);
        cairo_set_source(c.cr, g);
        cairo_fill(c.cr);
        cairo_pattern_destroy(g);
    }
}

// A brick road curving from the front edge into the distance.
void BrickRoad(Ctx& c, std::uint32_t seed) {
    cairo_t* cr = c.cr;
    // Centre line as a cubic from the bottom left to the far hills on the right.
    const double ax = c.X(0.1), ay = c.Y(1.02), bx = c.X(0.55), by = c.Y(0.86), cx2 = c.X(0.35), cy2 = c.Y(0.62),
                 dx = c.X(0.74), dy = c.Y(0.5);
    // The cubic Bezier centre line, with t = 0 at the near bottom left and t = 1 at the far point.
    auto at = [&](double t, double* x, double* y) {
        const double u = 1 - t;
        *x = u * u * u * ax + 3 * u * u * t * bx + 3 * u * t * t * cx2 + t * t * t * dx;
        *y = u * u * u * ay + 3 * u * u * t * by + 3 * u * t * t * cy2 + t * t * t * dy;
    };
    const int steps = 60;
    // Segments run from the far end (s = steps) to the near end, so nearer pieces cover farther
    // ones. The half width shrinks from 9% of the picture width at the front to 0.9% at the far
    // end.
    for (int s = steps; s > 0; --s) {
        double x0, y0, x1, y1;
        at((s - 1) / double(steps), &x0, &y0);
        at(s / double(steps), &x1, &y1);
        const double half0 = c.X(0.09) * (1 - (s - 1) / double(steps) * 0.9), half1 = c.X(0.09) * (1 - s / double(steps) * 0.9);
        cairo_move_to(cr, x0 - half0, y0);
        cairo_line_to(cr, x1 - half1, y1);
        cairo_line_to(cr, x1 + half1, y1);
        cairo_line_to(cr, x0 + half0, y0);
        cairo_close_path(cr);
        const double far = s / double(steps);
        SetColour(cr, Mix(Hex(0xD89A58), c.haze, far * 0.5));
        cairo_fill(cr);
        // Courses of bricks: lighter tops, darker joints.
        const int bricks = std::max(2, static_cast<int>(half0 / 6));
        for (int b = 0; b < bricks; ++b) {
            // Brick centres spread across the segment in -1..1 of the half width; odd segments
            // shift by half a brick so the courses stagger.
            const double u = (b + 0.5 * (s % 2) + 0.5) / (bricks + 0.5) * 2 - 1;
            const double px = x0 + u * half0 * 0.95, py = y0 - (y0 - y1) * 0.5;
            const double bw = half0 / bricks * 0.85, bh = std::max(0.8, (y0 - y1) * 0.4);
            // One of two brick tones, picked by hash, veiled by up to 50% haze towards the far
            // end.
            SetColour(cr, Mix(Hash01(b, s, seed) > 0.5 ? Hex(0xE8B070) : Hex(0xC88048), c.haze, far * 0.5), 0.9);
            cairo_rectangle(cr, px - bw / 2, py - bh / 2, bw, bh);
            cairo_fill(cr);
        }
    }
}

// ---------------------------------------------------------------- the ten regions


// ---------------------------------------------------------------- story landmarks

// The old castle of Quellmarch: a curtain wall with two round towers and the tall keep
// behind, far off and veiled by the air, lit from the left. `x` is its centre and `ground`
// its foot (pixels); `h` the keep's height.
void Castle(Ctx& c, double x, double ground, double h, Rgb wall, Rgb light) {
    cairo_t* cr = c.cr;
    // A wall block w wide, rising from the ground to y0. Its top alternates 2 * merlons - 1 steps
    // with the even ones raised by 8% of hh, giving merlons raised parts. The face is lit on the
    // left.
    auto block = [&](double x0, double y0, double w, double hh, int merlons) {
        // A wall block with crenellations along its top.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, ground);
        cairo_line_to(cr, x0, y0);
        const double step = w / (2 * merlons - 1);
        for (int i = 0; i < 2 * merlons - 1; ++i) {
            const double top = i % 2 == 0 ? y0 - hh * 0.08 : y0;
            cairo_line_to(cr, x0 + i * step, top);
            cairo_line_to(cr, x0 + (i + 1) * step, top);
        }
        cairo_line_to(cr, x0 + w, y0);
        cairo_line_to(cr, x0 + w, ground);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 + w, 0);
        AddStop(g, 0, light);
        AddStop(g, 0.35, Mix(light, wall, 0.6));
        AddStop(g, 1, wall);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    // A pointed roof, a pole rising 12% of h above it and a small golden pennant to its right.
    auto roof = [&](double cx, double y0, double w, double hh) {
        cairo_move_to(cr, cx - w * 0.62, y0);
        cairo_line_to(cr, cx, y0 - hh);
        cairo_line_to(cr, cx + w * 0.62, y0);
        cairo_close_path(cr);
        SetColour(cr, Mix(Hex(0x6A3A5A), wall, 0.45));
        cairo_fill(cr);
        cairo_move_to(cr, cx, y0 - hh);
        cairo_line_to(cr, cx, y0 - hh - h * 0.12);
        SetColour(cr, wall);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, y0 - hh - h * 0.12);
        cairo_line_to(cr, cx + h * 0.09, y0 - hh - h * 0.095);
        cairo_line_to(cr, cx, y0 - hh - h * 0.07);
        SetColour(cr, Hex(0xE8B040));
        cairo_fill(cr);
    };
    // n lit windows evenly spaced across the block at height y0, sized from h.
    auto windows = [&](double x0, double y0, double w, int n) {
        for (int i = 0; i < n; ++i) {
            const double wx = x0 + w * (i + 0.5) / n;
            RoundedRect(cr, wx - h * 0.012, y0, h * 0.024, h * 0.05, h * 0.012);
            SetColour(cr, Hex(0xFFE8A0), 0.85);
            cairo_fill(cr);
        }
    };
    // Painted back to front: the keep, the curtain wall across its foot, the two side towers, then
    // the gate.
    const double keepW = h * 0.3;
    block(x - keepW / 2, ground - h, keepW, h, 4);                      // the keep
    roof(x, ground - h * 1.08, keepW * 0.55, h * 0.22);
    windows(x - keepW / 2, ground - h * 0.8, keepW, 2);
    block(x - h * 0.85, ground - h * 0.42, h * 1.7, h * 0.42, 11);      // the curtain wall
    for (int side = -1; side <= 1; side += 2) {                         // round towers
        const double tx = x + side * h * 0.85, tw = h * 0.22;
        block(tx - tw / 2, ground - h * 0.7, tw, h * 0.7, 3);
        roof(tx, ground - h * 0.76, tw, h * 0.2);
        windows(tx - tw / 2, ground - h * 0.55, tw, 1);
    }
    // The gate.
    cairo_move_to(cr, x - h * 0.1, ground);
    cairo_line_to(cr, x - h * 0.1, ground - h * 0.16);
    cairo_arc(cr, x, ground - h * 0.16, h * 0.1, kPi, 0);
    cairo_line_to(cr, x + h * 0.1, ground);
    cairo_close_path(cr);
    SetColour(cr, Darken(wall, 0.45));
    cairo_fill(cr);
}

// A bolt of lightning from (x, y0) down to y1 (pixels), with a glow and a side fork.
void Lightning(Ctx& c, double x, double y0, double y1, std::uint32_t seed) {
    cairo_t* cr = c.cr;
    // Ten points from y0 to y1, each stepping sideways by -0.45 to 0.55 of 16% of the height, so
    // the bolt drifts right on average.
    std::vector<Pt> bolt{{x, y0}};
    const int steps = 9;
    for (int i = 1; i <= steps; ++i)
        bolt.push_back({bolt.back().x + (Hash01(i, 1, seed) - 0.45) * (y1 - y0) * 0.16, y0 + (y1 - y0) * i / steps});
    // path traces points from..to and pushes each point dx further right per step, so the fork
    // over points 3..6 fans away from the main bolt.
    auto path = [&](std::size_t from, std::size_t to, double dx) {
        cairo_move_to(cr, bolt[from].x, bolt[from].y);
        for (std::size_t i = from + 1; i <= to; ++i) cairo_line_to(cr, bolt[i].x + dx * (i - from), bolt[i].y);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both paths are stroked three times: wide and faint, then medium, then a thin white core.
    for (int pass = 0; pass < 3; ++pass) {
        path(0, steps, 0);
        path(3, 6, (y1 - y0) * 0.05);
        const double widths[] = {14, 6, 2};
        const double alphas[] = {0.16, 0.35, 1.0};
        SetColour(cr, pass == 2 ? Rgb{1, 1, 1} : Hex(0xC8D8FF), alphas[pass]);
        cairo_set_line_width(cr, widths[pass]);
        cairo_stroke(cr);
    }
}

// Slanting rain over the whole picture.
void Rain(Ctx& c, int drops, double alpha, std::uint32_t seed) {
    cairo_t* cr = c.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < drops; ++i) {
        // x reaches 1.1 of the width because drops slant left by 0.3 of their length, so rain also
        // covers the right edge.
        const double x = c.X(Hash01(i, 1, seed) * 1.1), y = c.Y(Hash01(i, 2, seed)), len = c.Y(0.02 + 0.03 * Hash01(i, 3, seed));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - len * 0.3, y + len);
        SetColour(cr, Hex(0xDCE4F0), alpha * (0.5 + 0.5 * Hash01(i, 4, seed)));
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A bramble stem climbing from (x, y) along `angle`, bristling with thorns.
void Bramble(Ctx& c, double x, double y, double length, double angle, double curl, std::uint32_t seed) {
    cairo_t* cr = c.cr;
    const int steps = 30;
    std::vector<Pt> stem{{x, y}};
    double a = angle;
    // The stem walks 30 steps, each turning by an even share of curl plus up to 0.075 rad of
    // jitter.
    for (int i = 1; i <= steps; ++i) {
        a += curl / steps + (Hash01(i, 1, seed) - 0.5) * 0.15;
        stem.push_back({stem.back().x + std::cos(a) * length / steps, stem.back().y + std::sin(a) * length / steps});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A dark wide stroke, then a narrower red-brown one on top.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, stem[0].x, stem[0].y);
        for (const Pt& p : stem) cairo_line_to(cr, p.x, p.y);
        SetColour(cr, pass ? Hex(0x8A4A3A) : Hex(0x2A1410));
        cairo_set_line_width(cr, pass ? 2.4 : 4.6);
        cairo_stroke(cr);
    }
    // A thorn sits on every second point, alternating sides (i % 4 of 2 gives one side and 0 the
    // other). Each is aimed 1.1 rad off the stem and is 7..11 px long.
    for (int i = 2; i < steps; i += 2) {
        const Pt p = stem[i], q = stem[i + 1];
        const double along = std::atan2(q.y - p.y, q.x - p.x), side = i % 4 ? 1 : -1;
        const double ta = along + side * 1.1, tl = 7 + 4 * Hash01(i, 2, seed);
        cairo_move_to(cr, p.x + std::cos(along) * 2.5, p.y + std::sin(along) * 2.5);
        cairo_line_to(cr, p.x + std::cos(ta) * tl, p.y + std::sin(ta) * tl);
        cairo_line_to(cr, p.x - std::cos(along) * 2.5, p.y - std::sin(along) * 2.5);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x5A241C));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x1E0C08), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The rock lip a waterfall pours over: a ledge of stone across its top, lit above.
void FallsLip(Ctx& c, double x, double y, double width) {
    cairo_t* cr = c.cr;
    // A stone ledge a little wider than the fall, shaded light on top to dark below.
    const double cx = c.X(x), cy = c.Y(y), hw = c.X(width) * 0.85;
    cairo_move_to(cr, cx - hw, cy + 2);
    cairo_curve_to(cr, cx - hw * 0.5, cy - 6, cx + hw * 0.5, cy - 7, cx + hw, cy + 1);
    cairo_line_to(cr, cx + hw * 0.9, cy + 9);
    cairo_curve_to(cr, cx + hw * 0.4, cy + 6, cx - hw * 0.4, cy + 7, cx - hw * 0.9, cy + 10);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 7, 0, cy + 10);
    AddStop(g, 0, Hex(0xB8B0D0));
    AddStop(g, 0.4, Hex(0x5A5878));
    AddStop(g, 1, Hex(0x2A2A40));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The water bending over the lip: a bright band just below the stone.
    cairo_move_to(cr, cx - hw * 0.6, cy + 8);
    cairo_curve_to(cr, cx - hw * 0.2, cy + 5, cx + hw * 0.2, cy + 5, cx + hw * 0.6, cy + 8);
    SetColour(cr, Hex(0xE8F4FF), 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}


// Each scene sets the haze first, since later painters mix towards it, then paints forward from
// the sky. Here the road goes over the near hills and under the flowers and front trees.
void Meadowlands(Ctx& c) {  // 1: The Brick Road, a spring morning
    c.haze = Hex(0xDDEEF2);
    Sky(c, Hex(0x5EA6E6), c.haze, 0.5, Hex(0xFFF6D0), 0.8);
    // Positional CloudStyle: band at 2%..34% of the height, cover 0.5, 70 px features, lit and
    // shade colours; alpha and stretch keep their defaults.
    Clouds(c, {0.02, 0.34, 0.5, 70, Hex(0xFFFFFF), Hex(0xB4C2DA)}, c.seed);
    PaintLand(c, {.base = 0.44, .amp = 0.07, .freq = 3, .colour = Hex(0x7C9EC0), .light = Hex(0xB8D0E0), .haze = 0.4,
                  .valleyMist = 0.3, .soft = 2.5}, c.seed + 1);
    auto mid = PaintLand(c, {.base = 0.53, .amp = 0.07, .freq = 2.5, .colour = Hex(0x6CA84C), .light = Hex(0xB8DC78),
                             .haze = 0.25, .valleyMist = 0.2, .soft = 1.5}, c.seed + 2);
    // Sixteen distant trees stand on the middle crest returned by PaintLand.
    TreeLine(c, mid, 0, 1, 16, c.Y(0.06), TreeKind::Broadleaf, {Hex(0x4E8A3A), {}, 0.35}, c.seed + 3);
    auto near = PaintLand(c, {.base = 0.66, .amp = 0.06, .freq = 1.6, .colour = Hex(0x5EA23E), .light = Hex(0xB4E06A),
                              .valleyMist = 0.05, .texture = 0.6}, c.seed + 4);
    Grass(c, near, Hex(0x3E7E2A), Hex(0xC4E878), 2400, 0.1, c.seed);
    BrickRoad(c, c.seed);
    Flowers(c, near, 160, {Hex(0xFFFFFF), Hex(0xFFE048), Hex(0xFFF4C0)}, 1.0, false, c.seed);
    Tree(c, c.X(0.06), c.Y(0.93), c.Y(0.62), TreeKind::Broadleaf, {Hex(0x4E9A36)}, c.seed + 5);
    Tree(c, c.X(0.93), c.Y(0.86), c.Y(0.45), TreeKind::Broadleaf, {Hex(0x5AA03A)}, c.seed + 6);
    Tree(c, c.X(0.99), c.Y(0.98), c.Y(0.22), TreeKind::Bush, {Hex(0x4A8E34)}, c.seed + 7);
}

void BirchWood(Ctx& c) {  // 2: Whispering Woods
    c.haze = Hex(0xE4F0D4);
    Sky(c, Hex(0xA8D4E0), c.haze, 0.6, Hex(0xFFF8D8), 0.9);
    // back first holds the far crest and is replaced by the near land, so grass and flowers follow
    // the near crest.
    auto back = PaintLand(c, {.base = 0.55, .amp = 0.03, .freq = 2, .colour = Hex(0x9CC07A), .light = Hex(0xD8EAA8),
                              .haze = 0.35, .soft = 3}, c.seed + 1);
    // Ranks of birches, the farthest palest.
    for (int rank = 0; rank < 3; ++rank) {
        // Ranks go from far to near: haze 0.6, 0.35 and 0.1; sizes 45%, 70% and 95% of the height;
        // 9, 7 and 5 trees.
        const double haze = 0.6 - rank * 0.25, size = c.Y(0.45 + rank * 0.25);
        for (int i = 0; i < 9 - rank * 2; ++i) {
            const double x = c.X((i + 0.2 + 0.6 * Hash01(i, rank, c.seed)) / (9 - rank * 2));
            if (rank == 2 && x > c.X(0.2) && x < c.X(0.8)) continue;  // keep the middle open
            Tree(c, x, c.Y(0.58 + rank * 0.12), size, TreeKind::Birch, {Hex(0x9CC850), {}, haze}, c.seed + rank * 40 + i);
        }
        // The near land covers the first rank's feet before the nearer ranks are drawn over it.
        if (rank == 0)
            back = PaintLand(c, {.base = 0.66, .amp = 0.04, .freq = 1.8, .colour = Hex(0x7EAE52),
                                 .light = Hex(0xCCE490), .haze = 0.1, .texture = 0.6}, c.seed + 2);
    }
    Grass(c, back, Hex(0x4E8A34), Hex(0xD0E890), 1800, 0.0, c.seed);
    // Ferns: bushes of narrow fronds at the front corners.
    for (int i = 0; i < 5; ++i)
        Tree(c, c.X(i < 3 ? 0.03 + i * 0.07 : 0.86 + (i - 3) * 0.1), c.Y(0.99), c.Y(0.16), TreeKind::Bush,
             {Hex(0x5E9A3A)}, c.seed + 60 + i);
    Flowers(c, back, 70, {Hex(0xB8A0F0), Hex(0xFFFFFF)}, 0.8, false, c.seed);
    LightShafts(c, 5, Hex(0xFFF8C8), 0.18, c.seed);
}

void Orchard(Ctx& c) {  // 3: The Locked Orchard, hills at harvest
    c.haze = Hex(0xF4E6C4);
    Sky(c, Hex(0x68A8E0), c.haze, 0.5, Hex(0xFFEAB0), 0.9);
    Clouds(c, {0.04, 0.26, 0.4, 60, Hex(0xFFFAF0), Hex(0xC8B8B8)}, c.seed);
    PaintLand(c, {.base = 0.42, .amp = 0.08, .freq = 2.6, .colour = Hex(0xA8A0A8), .light = Hex(0xE0D0C0), .haze = 0.4,
                  .valleyMist = 0.3, .soft = 2.5}, c.seed + 1);
    auto mid = PaintLand(c, {.base = 0.52, .amp = 0.08, .freq = 2, .colour = Hex(0xB8B048), .light = Hex(0xF0DC80),
                             .haze = 0.2, .valleyMist = 0.15, .soft = 1.5, .texture = 0.7}, c.seed + 2);
    // Rows of fruit trees on the far slope.
    for (int row = 0; row < 2; ++row)
        TreeLine(c, mid, 0, 1, 14 - row * 3, c.Y(0.07 + row * 0.03), TreeKind::Fruit,
                 {Hex(0x5E8E34), Hex(0xE04A2A), 0.3 - row * 0.1}, c.seed + 10 + row);
    auto near = PaintLand(c, {.base = 0.7, .amp = 0.05, .freq = 1.4, .colour = Hex(0x8CA440), .light = Hex(0xE4D878),
                              .texture = 0.6}, c.seed + 4);
    Grass(c, near, Hex(0x6A7E2A), Hex(0xF0D880), 2000, 0.1, c.seed);
    Tree(c, c.X(0.07), c.Y(0.95), c.Y(0.5), TreeKind::Fruit, {Hex(0x5A9030), Hex(0xE8402A)}, c.seed + 5);
    Tree(c, c.X(0.92), c.Y(0.93), c.Y(0.46), TreeKind::Fruit, {Hex(0x6A9A34), Hex(0xF08A20)}, c.seed + 6);
    Flowers(c, near, 40, {Hex(0xFFD040), Hex(0xFFFFFF)}, 0.8, false, c.seed);
    // Windfall apples in the grass.
    for (int i = 0; i < 16; ++i) {
        // Windfall apples alternate between the left and right front corners.
        const double x = c.X(i % 2 ? 0.02 + 0.2 * Hash01(i, 1, c.seed) : 0.8 + 0.18 * Hash01(i, 1, c.seed));
        const double y = c.Y(0.9 + 0.08 * Hash01(i, 2, c.seed)), r = c.Y(0.009);
        SetColour(c.cr, Hex(0xC8302A));
        cairo_arc(c.cr, x, y, r, 0, kTau);
        cairo_fill(c.cr);
        SetColour(c.cr, Hex(0xFFB0A0), 0.8);
        cairo_arc(c.cr, x - r * 0.35, y - r * 0.35, r * 0.35, 0, kTau);
        cairo_fill(c.cr);
    }
}

void Fireflowers(Ctx& c) {  // 4: Fireflower Meadows, a warm afternoon
    c.haze = Hex(0xFCE4BC);
    Sky(c, Hex(0x5E9CE0), c.haze, 0.52, Hex(0xFFE4A0), 1.0);
    Clouds(c, {0.03, 0.32, 0.5, 70, Hex(0xFFF8E8), Hex(0xD8A8A0), 0.9, 3}, c.seed);
    PaintLand(c, {.base = 0.46, .amp = 0.06, .freq = 2.2, .colour = Hex(0x90A0C0), .light = Hex(0xE8D8D0), .haze = 0.45,
                  .valleyMist = 0.3, .soft = 3}, c.seed + 1);
    auto mid = PaintLand(c, {.base = 0.55, .amp = 0.1, .freq = 2.4, .colour = Hex(0x8CA84A), .light = Hex(0xE8D070),
                             .haze = 0.2, .valleyMist = 0.2, .soft = 1.5}, c.seed + 2);
    // Small flowers on the middle land go before the tree line, so the trees stand in front of
    // them.
    Flowers(c, mid, 260, {Hex(0xFF5A2A), Hex(0xFF8A30)}, 0.4, false, c.seed + 1);
    TreeLine(c, mid, 0.0, 1.0, 9, c.Y(0.08), TreeKind::Broadleaf, {Hex(0x6A8E38), {}, 0.3}, c.seed + 3);
    auto near = PaintLand(c, {.base = 0.68, .amp = 0.05, .freq = 1.5, .colour = Hex(0x7A9E3A), .light = Hex(0xD8D870),
                              .texture = 0.6}, c.seed + 4);
    Grass(c, near, Hex(0x4E7A28), Hex(0xE0D878), 2000, 0.2, c.seed);
    Flowers(c, near, 420, {Hex(0xFF4A20), Hex(0xFF7A1A), Hex(0xFFB020), Hex(0xE8302A)}, 1.3, false, c.seed + 2);
    Tree(c, c.X(0.95), c.Y(0.9), c.Y(0.58), TreeKind::Broadleaf, {Hex(0x6A9A34)}, c.seed + 5);
    Tree(c, c.X(0.03), c.Y(0.97), c.Y(0.3), TreeKind::Bush, {Hex(0x5A8E30)}, c.seed + 6);
    // Warm sparks rising from the flowers.
    Fireflies(c, 24, 0.55, 0.95, Hex(0xFFA030), c.seed);
}

void WindwornHills(Ctx& c) {  // 5: The Windworn Hills, high pastures
    c.haze = Hex(0xD8E8EC);
    Sky(c, Hex(0x4A90D8), c.haze, 0.45, Hex(0xFFFAE0), 0.7);
    Clouds(c, {0.0, 0.42, 0.58, 55, Hex(0xFFFFFF), Hex(0x98A8C0), 0.95, 3.4}, c.seed);
    PaintLand(c, {.base = 0.4, .amp = 0.14, .freq = 2.4, .colour = Hex(0x7A98B0), .light = Hex(0xC0D4E0), .haze = 0.35,
                  .valleyMist = 0.35, .soft = 2.5}, c.seed + 1);
    auto mid = PaintLand(c, {.base = 0.52, .amp = 0.12, .freq = 2, .colour = Hex(0x5E9A5A), .light = Hex(0xB8D890),
                             .haze = 0.2, .valleyMist = 0.2, .soft = 1.5, .texture = 0.7}, c.seed + 2);
    // Sheep dotted over the far pasture.
    for (int i = 0; i < 9; ++i) {
        // Sheep stand 3% to 7% of the height below the middle crest, each a dab of wool with a
        // dark head to its right.
        const double x = c.X(Hash01(i, 1, c.seed)), y = mid[std::clamp(static_cast<int>(x), 0, c.w - 1)] + c.Y(0.03 + 0.04 * Hash01(i, 2, c.seed));
        Dab(c.cr, x, y, c.Y(0.011), 0.7, 0, i);
        SetColour(c.cr, Hex(0xF6F2E6));
        cairo_fill(c.cr);
        SetColour(c.cr, Hex(0x3A3430));
        cairo_arc(c.cr, x + c.Y(0.011), y - c.Y(0.003), c.Y(0.004), 0, kTau);
        cairo_fill(c.cr);
    }
    auto near = PaintLand(c, {.base = 0.7, .amp = 0.08, .freq = 1.3, .colour = Hex(0x5E9048), .light = Hex(0xC8DC80),
                              .texture = 0.7}, c.seed + 4);
    Grass(c, near, Hex(0x3E6E30), Hex(0xD8E890), 2600, 0.9, c.seed);  // bent by the wind
    Tree(c, c.X(0.05), c.Y(0.8), c.Y(0.42), TreeKind::Windswept, {Hex(0x4E8438)}, c.seed + 5);
    Flowers(c, near, 60, {Hex(0xFFE858), Hex(0xFFFFFF)}, 0.8, false, c.seed);
}

void StarlightFalls(Ctx& c) {  // 6: Starlight Falls at dusk
    c.haze = Hex(0xB8A8D0);
    Sky(c, Hex(0x2A3C7A), Hex(0xF0B8B0), 0.5, Hex(0xFFD8C0), 0.6);
    Stars(c, 120, 0.35, c.seed);
    Moon(c, c.X(0.12), c.Y(0.12), c.Y(0.035));
    Clouds(c, {0.22, 0.42, 0.3, 50, Hex(0xFFD0C8), Hex(0x8A78A8), 0.8, 4}, c.seed);
    // Far mountains with three summits and light snow; freq keeps its default because Crest
    // ignores it when peaks are given.
    PaintLand(c, {.base = 0.47, .amp = 0.08, .colour = Hex(0x6A6A9A), .light = Hex(0xB0A8D0), .haze = 0.35,
                  .valleyMist = 0.3, .soft = 2, .peaks = {{0.2, 0.28}, {0.5, 0.22}, {0.8, 0.3}}, .snow = 0.03}, c.seed + 1);
    // Cliffs on both sides with falls spilling over them.
    auto cliffs = PaintLand(c, {.base = 0.62, .amp = 0.1, .colour = Hex(0x4A4E6E), .light = Hex(0xA8A0C0), .haze = 0.05,
                                .valleyMist = 0.35, .peaks = {{0.1, 0.36}, {0.9, 0.38}}}, c.seed + 2);
    // The falls pour over the cliff tops.
    const double leftTop = cliffs[static_cast<int>(c.X(0.17))] / c.h + 0.004,
                 rightTop = cliffs[static_cast<int>(c.X(0.83))] / c.h + 0.004;
    // Falls run from just below the sampled cliff crest (plus 0.4% of the height) down to 63%. The
    // lips go on next so the stone covers their tops, and the lake after them mirrors falls and
    // cliffs.
    Falls(c, 0.17, leftTop, 0.63, 0.045, Hex(0x90B8E0), c.seed);
    Falls(c, 0.83, rightTop, 0.63, 0.04, Hex(0x90B8E0), c.seed + 1);
    FallsLip(c, 0.17, leftTop, 0.045);
    FallsLip(c, 0.83, rightTop, 0.04);
    Lake(c, 0.62, 0.82, Hex(0x3A4A88), 0.8, c.seed);
    auto near = PaintLand(c, {.base = 0.82, .amp = 0.05, .freq = 1.5, .colour = Hex(0x3A5A5A), .light = Hex(0x7A9A98),
                              .texture = 0.6}, c.seed + 4);
    Grass(c, near, Hex(0x2A4444), Hex(0x7A9A9A), 1400, 0.1, c.seed);
    Tree(c, c.X(0.04), c.Y(0.92), c.Y(0.55), TreeKind::Fir, {Hex(0x2E5A54)}, c.seed + 5);
    Tree(c, c.X(0.96), c.Y(0.95), c.Y(0.5), TreeKind::Fir, {Hex(0x2E5A54)}, c.seed + 6);
    Fireflies(c, 30, 0.5, 0.95, Hex(0xA0C8FF), c.seed);
}

void TangledVale(Ctx& c) {  // 7: The Tangled Vale, a misty fir forest in the morning
    c.haze = Hex(0xD4E4DC);
    Sky(c, Hex(0x9CC4D0), c.haze, 0.5, Hex(0xFFF4D8), 0.8);
    // Four ranks of hills, each with its own fir line and a mist bank just below its base, grow
    // less hazy and larger towards the front.
    for (int rank = 0; rank < 4; ++rank) {
        const double base = 0.36 + rank * 0.1;
        auto crest = PaintLand(c, {.base = base, .amp = 0.06, .freq = 2.5, .colour = Hex(0x3E6E5A),
                                   .light = Hex(0x8AB09A), .haze = 0.7 - rank * 0.2, .valleyMist = 0.5, .soft = 2},
                               c.seed + rank);
        TreeLine(c, crest, -0.02, 1.02, 24 - rank * 4, c.Y(0.08 + rank * 0.04), TreeKind::Fir,
                 {Hex(0x2E6A4E), {}, 0.72 - rank * 0.2}, c.seed + 20 + rank);
        // The mist goes over each rank before the next rank covers its foot.
        Mist(c, base + 0.06, 0.05, c.haze, 0.7, c.seed + rank);
    }
    auto near = PaintLand(c, {.base = 0.84, .amp = 0.08, .freq = 2.2, .colour = Hex(0x3E6A3A), .light = Hex(0x9ABC70),
                              .texture = 0.6}, c.seed + 9);
    Grass(c, near, Hex(0x2A4A2A), Hex(0x9ABC70), 1200, 0, c.seed);
    Tree(c, c.X(0.03), c.Y(1.0), c.Y(0.8), TreeKind::Fir, {Hex(0x2A5E44)}, c.seed + 5);
    Tree(c, c.X(0.97), c.Y(1.0), c.Y(0.72), TreeKind::Fir, {Hex(0x2A5E44)}, c.seed + 6);
    // Tangled, leafy vines hanging down the edges.
    for (int i = 0; i < 8; ++i) {
        // Eight vines alternate between the edges and step inward in pairs. Each hangs from the
        // top in a sine wiggle that widens with length, and about 60% of its 25 points sprout a
        // leaf clump for Foliage.
        const bool left = i % 2 == 0;
        const double side = left ? 1 : -1;
        const double x0 = left ? c.X(0.01 + 0.035 * (i / 2)) : c.X(0.99 - 0.035 * (i / 2));
        const double len = c.Y(0.25 + 0.3 * Hash01(i, 1, c.seed));
        std::vector<Clump> leaves;
        cairo_move_to(c.cr, x0, 0);
        for (int k = 0; k <= 24; ++k) {
            const double t = k / 24.0;
            const double x = x0 + side * c.X(0.03) * std::sin(t * 5 + i) * t, y = len * t;
            cairo_line_to(c.cr, x, y);
            if (Hash01(k, i, c.seed + 1) < 0.6)
                leaves.push_back({x + (Hash01(i, k, c.seed + 2) - 0.5) * c.X(0.025), y,
                                  c.Y(0.006 + 0.012 * Hash01(i, k, c.seed))});
        }
        SetColour(c.cr, Hex(0x3A4A26), 0.9);
        cairo_set_line_width(c.cr, 1.6);
        cairo_stroke(c.cr);
        Leafage vine{Hex(0x4E8A3A), 0, 2.2};
        vine.silhouette = false;
        vine.density = 1.4;
        Foliage(c, leaves, vine, c.seed + 90 + i);
    }
    // Brambles climbing in from the corners and up the sides: the vale is tangled with thorns.
    for (int i = 0; i < 10; ++i) {
        // Ten brambles start from the lower sides, angled upward and inward, and curl 1.4 rad over
        // their length.
        const bool left = i % 2 == 0;
        const double x = left ? c.X(0.0 + 0.02 * Hash01(i, 5, c.seed)) : c.X(1.0 - 0.02 * Hash01(i, 5, c.seed));
        const double y = c.Y(0.55 + 0.45 * Hash01(i, 6, c.seed));
        const double angle = left ? -0.9 - 0.5 * Hash01(i, 7, c.seed) : kPi + 0.9 + 0.5 * Hash01(i, 7, c.seed);
        Bramble(c, x, y, c.Y(0.22 + 0.2 * Hash01(i, 8, c.seed)), angle, left ? 1.4 : -1.4, c.seed + 40 + i);
    }
    LightShafts(c, 4, Hex(0xFFFAE0), 0.14, c.seed);
}

void StormcrownPeaks(Ctx& c) {  // 8: Stormcrown Peaks, a thunderstorm over the summits
    c.haze = Hex(0x8A94A8);
    Sky(c, Hex(0x232A3C), c.haze, 0.5, Hex(0xB8C4E0), 0.35);
    Clouds(c, {0.0, 0.3, 0.75, 70, Hex(0x9AA2B8), Hex(0x262A3A), 0.97, 2.6}, c.seed);
    // Lightning goes on before the mountains so the peaks cover the lower part of each bolt; a
    // second, lower cloud band later drifts across the mountains' feet.
    Lightning(c, c.X(0.1), c.Y(0.12), c.Y(0.42), c.seed + 11);
    Lightning(c, c.X(0.86), c.Y(0.16), c.Y(0.38), c.seed + 12);
    PaintLand(c, {.base = 0.5, .amp = 0.1, .colour = Hex(0x5A6A8E), .light = Hex(0xE8E4E0), .haze = 0.12,
                  .valleyMist = 0.35, .soft = 1.5, .peaks = {{0.15, 0.2}, {0.42, 0.13}, {0.7, 0.18}, {0.95, 0.24}},
                  .snow = 0.1}, c.seed + 1);
    Clouds(c, {0.3, 0.5, 0.45, 40, Hex(0xA8B0C4), Hex(0x4A5068), 0.85, 4}, c.seed + 7);
    auto mid = PaintLand(c, {.base = 0.62, .amp = 0.1, .freq = 2, .colour = Hex(0x3A5A4A), .light = Hex(0x7A9480),
                             .haze = 0.2, .valleyMist = 0.3, .soft = 1.5}, c.seed + 2);
    TreeLine(c, mid, 0, 1, 22, c.Y(0.07), TreeKind::Fir, {Hex(0x2E5A44), {}, 0.3}, c.seed + 3);
    auto near = PaintLand(c, {.base = 0.78, .amp = 0.06, .freq = 1.5, .colour = Hex(0x6A7A58), .light = Hex(0xC0C898),
                              .texture = 0.7}, c.seed + 4);
    Grass(c, near, Hex(0x4A5A3A), Hex(0xC8D098), 1500, 0.3, c.seed);
    // Boulders at the front corners.
    for (int i = 0; i < 6; ++i) {
        // Six boulders, three at each front corner, each a dab filled with a diagonal
        // light-to-dark gradient.
        const double x = c.X(i < 3 ? 0.02 + i * 0.06 : 0.84 + (i - 3) * 0.06), y = c.Y(0.94 + 0.04 * Hash01(i, 1, c.seed));
        const double r = c.Y(0.04 + 0.03 * Hash01(i, 2, c.seed));
        Dab(c.cr, x, y, r, 0.7, 0, i + 3);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
        AddStop(g, 0, Hex(0xC8C8CC));
        AddStop(g, 1, Hex(0x5A5A68));
        cairo_set_source(c.cr, g);
        cairo_fill(c.cr);
        cairo_pattern_destroy(g);
    }
    Flowers(c, near, 70, {Hex(0x7AA0FF), Hex(0xFFFFFF), Hex(0xFFD0E0)}, 0.8, false, c.seed);
    Tree(c, c.X(0.95), c.Y(0.9), c.Y(0.55), TreeKind::Fir, {Hex(0x2E5E48)}, c.seed + 5);
    // Rain goes last, over everything.
    Rain(c, 900, 0.35, c.seed + 13);
}

void SunkenGardens(Ctx& c) {  // 9: The Sunken Gardens by moonlight
    c.haze = Hex(0x4A5A90);
    Sky(c, Hex(0x141C48), Hex(0x4A5A98), 0.5, Hex(0xC8D4FF), 0.5);
    Stars(c, 200, 0.45, c.seed);
    Moon(c, c.X(0.13), c.Y(0.13), c.Y(0.05));
    Clouds(c, {0.12, 0.3, 0.3, 50, Hex(0xC8D0F0), Hex(0x3A4478), 0.7, 4}, c.seed);
    PaintLand(c, {.base = 0.46, .amp = 0.06, .freq = 2.4, .colour = Hex(0x2E3A6A), .light = Hex(0x6A7AB0), .haze = 0.35,
                  .valleyMist = 0.3, .soft = 2}, c.seed + 1);
    auto mid = PaintLand(c, {.base = 0.53, .amp = 0.04, .freq = 2, .colour = Hex(0x1E4A50), .light = Hex(0x5A8A90),
                             .haze = 0.2, .soft = 1.5}, c.seed + 2);
    TreeLine(c, mid, 0, 1, 14, c.Y(0.09), TreeKind::Broadleaf, {Hex(0x1E4A4A), {}, 0.4}, c.seed + 3);
    // The ruins of the old garden: a colonnade, broken at different heights, sinking into
    // the pool, with one span of its arcade still standing.
    auto column = [&](double fx, double topFraction, double width) {
        // Each column runs from its broken top down to 60% of the height; the jagged top is a
        // three-segment zigzag and the flutes are two faint lines.
        const double x = c.X(fx), top = c.Y(topFraction), bottom = c.Y(0.6), w = c.X(width);
        cairo_move_to(c.cr, x - w / 2, bottom);
        cairo_line_to(c.cr, x - w / 2, top + w * 0.2);
        cairo_line_to(c.cr, x - w * 0.1, top);  // the broken top, jagged
        cairo_line_to(c.cr, x + w * 0.15, top + w * 0.35);
        cairo_line_to(c.cr, x + w / 2, top + w * 0.15);
        cairo_line_to(c.cr, x + w / 2, bottom);
        cairo_close_path(c.cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
        AddStop(g, 0, Hex(0xA8B4D8));
        AddStop(g, 0.45, Hex(0x7A86B0));
        AddStop(g, 1, Hex(0x323C66));
        cairo_set_source(c.cr, g);
        cairo_fill(c.cr);
        cairo_pattern_destroy(g);
        for (int f = 1; f < 3; ++f) {  // flutes
            cairo_move_to(c.cr, x - w / 2 + f * w / 3, top + w * 0.4);
            cairo_line_to(c.cr, x - w / 2 + f * w / 3, bottom);
        }
        SetColour(c.cr, Hex(0x1E2648), 0.35);
        cairo_set_line_width(c.cr, 1);
        cairo_stroke(c.cr);
    };
    const double cols[][2] = {{0.14, 0.47}, {0.27, 0.52}, {0.62, 0.44}, {0.75, 0.44}, {0.9, 0.55}};
    for (const auto& col : cols) column(col[0], col[1], 0.028);
    // The standing span of the arcade between the third and fourth columns.
    const double ax = c.X(0.685), ar = c.X(0.065) - c.X(0.014), ay = c.Y(0.45);
    // A half ring: the outer arc over the top, then the inner arc back, closed into a band 1.4% of
    // the width thick.
    cairo_arc(c.cr, ax, ay, ar + c.X(0.014), kPi, 2 * kPi);
    cairo_arc_negative(c.cr, ax, ay, ar, 2 * kPi, kPi);
    cairo_close_path(c.cr);
    SetColour(c.cr, Hex(0x8A96C0));
    cairo_fill(c.cr);
    // The pool comes after the ruins, so its surface mirrors them.
    Lake(c, 0.58, 0.8, Hex(0x20306A), 0.85, c.seed);
    auto near = PaintLand(c, {.base = 0.8, .amp = 0.05, .freq = 1.5, .colour = Hex(0x1A3E40), .light = Hex(0x4A7A80),
                              .texture = 0.5}, c.seed + 4);
    Grass(c, near, Hex(0x12302E), Hex(0x4A7A78), 1300, 0.1, c.seed);
    Flowers(c, near, 60, {Hex(0x70E8FF), Hex(0xC8A0FF), Hex(0xA0FFD0)}, 1.2, true, c.seed);
    Tree(c, c.X(0.04), c.Y(0.95), c.Y(0.55), TreeKind::Broadleaf, {Hex(0x1E4A50)}, c.seed + 5);
    Tree(c, c.X(0.97), c.Y(0.9), c.Y(0.45), TreeKind::Broadleaf, {Hex(0x1E4A50)}, c.seed + 6);
    Fireflies(c, 45, 0.35, 0.95, Hex(0xC8FF80), c.seed);
}

// A stream of water along a cubic curve (fractions of the picture), narrowing with distance.
void Stream(Ctx& c, const Pt (&k)[4], double width0, double width1, Rgb water, std::uint32_t seed) {
    // The cubic Bezier through the four key points, converted from fractions to pixels.
    auto at = [&](double t) {
        const double u = 1 - t;
        return Pt{c.X(u * u * u * k[0].x + 3 * u * u * t * k[1].x + 3 * u * t * t * k[2].x + t * t * t * k[3].x),
                  c.Y(u * u * u * k[0].y + 3 * u * u * t * k[1].y + 3 * u * t * t * k[2].y + t * t * t * k[3].y)};
    };
    const int steps = 80;
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    // Three passes over 80 short segments with round caps: the bank's shade, 18% wider than the
    // water; the water, lighter near its source; then white ripples on about 45% of the segments.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < steps; ++i) {
            const double t = i / double(steps);
            const Pt p0 = at(t), p1 = at(t + 1.0 / steps);
            const double wdt = c.X(width0 + (width1 - width0) * t);
            cairo_move_to(c.cr, p0.x, p0.y);
            cairo_line_to(c.cr, p1.x, p1.y);
            if (pass == 0) {  // the bank's shade, then the water, then its lit ripples
                SetColour(c.cr, Hex(0x2A4A2A), 0.22);
                cairo_set_line_width(c.cr, wdt * 1.18);
            } else if (pass == 1) {
                const double n = ValueNoise(t * 12, 0.5, seed);
                SetColour(c.cr, Mix(Lighten(water, 0.25 + 0.25 * n), water, t * 0.7), 0.92);
                cairo_set_line_width(c.cr, wdt);
            } else {
                if (Hash01(i, 1, seed) < 0.55) continue;
                SetColour(c.cr, Rgb{1, 1, 1}, 0.55);
                cairo_set_line_width(c.cr, std::max(0.8, wdt * 0.12));
            }
            cairo_stroke(c.cr);
        }
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
}

void HeartOfQuellmarch(Ctx& c) {  // 10: the source spring on the summit at golden hour
    c.haze = Hex(0xFFDCC0);
    Sky(c, Hex(0x5E70C8), c.haze, 0.48, Hex(0xFFE8A8), 1.2);
    Clouds(c, {0.03, 0.28, 0.42, 60, Hex(0xFFF4E4), Hex(0xC890A8), 0.9, 3}, c.seed);
    PaintLand(c, {.base = 0.52, .amp = 0.08, .colour = Hex(0x8878A8), .light = Hex(0xFFE0D0), .haze = 0.2,
                  .valleyMist = 0.4, .soft = 1.5,
                  .peaks = {{0.08, 0.27}, {0.3, 0.33}, {0.62, 0.3}, {0.86, 0.22}}, .snow = 0.06}, c.seed + 1);
    // The old castle and its keep crown the far heights, above a sea of cloud.
    Castle(c, c.X(0.8), c.Y(0.44), c.Y(0.3), Hex(0x8A7A9E), Hex(0xFFE2C8));
    // A smaller second castle on the left heights; both castles go before the cloud sea so cloud
    // drifts across their feet.
    Castle(c, c.X(0.14), c.Y(0.46), c.Y(0.14), Hex(0x9A8AAE), Hex(0xFFE8D4));
    Clouds(c, {0.38, 0.62, 0.62, 45, Hex(0xFFFAF4), Hex(0xC898B4), 1.0, 4}, c.seed + 5);
    auto summit = PaintLand(c, {.base = 0.64, .amp = 0.07, .freq = 1.4, .colour = Hex(0x5E9A4E),
                                .light = Hex(0xE8E080), .texture = 0.6}, c.seed + 2);
    Grass(c, summit, Hex(0x3E7A34), Hex(0xE8E890), 2200, 0.1, c.seed);
    // The spring wells up in a pool of light and runs off the summit to both sides.
    Stream(c, {{0.46, 0.8}, {0.3, 0.84}, {0.15, 0.78}, {-0.05, 0.9}}, 0.035, 0.06, Hex(0x58B8E8), c.seed);
    Stream(c, {{0.54, 0.8}, {0.7, 0.86}, {0.85, 0.8}, {1.05, 0.95}}, 0.035, 0.06, Hex(0x58B8E8), c.seed + 1);
    // The pool is an ellipse built in a scaled unit space, so radius 1.12 makes the stone rim 12%
    // wider than the water.
    const double px = c.X(0.5), py = c.Y(0.8), rx = c.X(0.11), ry = c.Y(0.05);
    cairo_save(c.cr);
    cairo_translate(c.cr, px, py);
    cairo_scale(c.cr, rx, ry);
    cairo_arc(c.cr, 0, 0, 1.12, 0, kTau);
    // The restore comes before the fill; the path keeps its scaled shape.
    cairo_restore(c.cr);
    SetColour(c.cr, Hex(0xB8A888));  // a rim of pale stones
    cairo_fill(c.cr);
    cairo_save(c.cr);
    cairo_translate(c.cr, px, py);
    cairo_scale(c.cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0.1, 0.15, 0, 0, 0, 1);
    AddStop(g, 0, Hex(0xF0FFFF));
    AddStop(g, 0.45, Hex(0x70D0F0));
    AddStop(g, 1, Hex(0x2E78B0));
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, 0, 0, 1, 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    for (int i = 1; i <= 3; ++i) {  // rings where the water wells up
        // The rings are stroked inside the scaled space, so their 0.04 width comes out thicker
        // across than down, like the ellipse.
        cairo_arc(c.cr, 0.1, 0.1, 0.22 * i, 0, kTau);
        SetColour(c.cr, Rgb{1, 1, 1}, 0.5 - i * 0.12);
        cairo_set_line_width(c.cr, 0.04);
        cairo_stroke(c.cr);
    }
    cairo_restore(c.cr);
    // A broad warm light over the pool, with a radius of 22% of the width.
    g = cairo_pattern_create_radial(px, py, 0, px, py, c.X(0.22));
    AddStop(g, 0, Hex(0xFFFFF0), 0.55);
    AddStop(g, 1, Hex(0xFFF0C0), 0);
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, px, py, c.X(0.22), 0, kTau);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
    Flowers(c, summit, 170, {Hex(0xFFFFFF), Hex(0xFFB0D0), Hex(0xFFE060), Hex(0x90D0FF)}, 1.0, false, c.seed);
    Tree(c, c.X(0.06), c.Y(0.9), c.Y(0.58), TreeKind::Broadleaf, {Hex(0xF0A0C0)}, c.seed + 6);
    Tree(c, c.X(0.95), c.Y(0.92), c.Y(0.5), TreeKind::Fruit, {Hex(0x5AA040), Hex(0xFFD040)}, c.seed + 7);
    LightShafts(c, 3, Hex(0xFFF0C0), 0.1, c.seed);
    // Sparkles of the waters' light drifting up from the spring.
    Fireflies(c, 40, 0.3, 0.9, Hex(0xFFF0A0), c.seed + 1);
}
}  // namespace

void PaintTree(cairo_surface_t* surface, cairo_t* cr, double x, double ground, double size, TreeKind kind, Rgb leaf,
               Rgb fruit, std::uint32_t seed) {
    // A tree painted on its own gets a white haze and no veil, with the given seed as both the
    // context seed and the tree seed.
    Ctx c{surface, cr, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), seed, Rgb{1, 1, 1}};
    Tree(c, x, ground, size, kind, {leaf, fruit, 0}, seed);
}

void DabPath(cairo_t* cr, double x, double y, double r, double squash, double angle, std::uint32_t seed) {
    Dab(cr, x, y, r, squash, angle, seed);
}

void PaintRegion(cairo_surface_t* surface, int chapter) {
    cairo_t* cr = cairo_create(surface);
    // The seed is 700 + 31 * chapter, so chapter 1 uses 731; any chapter outside 1..9 paints the
    // summit scene.
    Ctx c{surface, cr, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
          static_cast<std::uint32_t>(700 + chapter * 31), Rgb{1, 1, 1}};
    switch (chapter) {
        case 1: Meadowlands(c); break;
        case 2: BirchWood(c); break;
        case 3: Orchard(c); break;
        case 4: Fireflowers(c); break;
        case 5: WindwornHills(c); break;
        case 6: StarlightFalls(c); break;
        case 7: TangledVale(c); break;
        case 8: StormcrownPeaks(c); break;
        case 9: SunkenGardens(c); break;
        default: HeartOfQuellmarch(c); break;
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

void CalmBoardArea(cairo_surface_t* surface, double x0, double y0, double x1, double y1, double strength) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // A copy of the surface blurred with radius 10 supplies the calm inner area.
    Surface soft(w, h);
    cairo_set_source_surface(soft.cr(), surface, 0, 0);
    cairo_paint(soft.cr());
    Blur(soft.surface(), 10);
    // Both Pixels views stay alive through the loop, and nothing draws with cairo meanwhile.
    Pixels blurred(soft.surface());
    Pixels p(surface);
    const double margin = std::min(x1 - x0, y1 - y0) * 0.22;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Signed distances to the rectangle, negative inside and floored at -margin; inside is
            // the distance to the nearest edge, at most margin. For a 200 by 100 area the margin
            // is 22, and a pixel 11 px in from the left edge gets SmoothStep 0.5, so k = strength
            // / 2.
            const double dx = std::max({x0 - x, x - x1, -margin}), dy = std::max({y0 - y, y - y1, -margin});
            const double inside = std::min(-dx, -dy);  // distance inside the rectangle
            const double k = strength * SmoothStep(0, margin, inside);
            if (k <= 0) continue;
            const Rgb b = blurred.Get(x, y);
            // The pixel moves towards the blurred copy by 1.2 k (at most fully), then towards grey
            // at the local brightness, then towards a lightened blur.
            Rgb col = Mix(p.Get(x, y), b, Clamp01(k * 1.2));
            // Pull towards the local average brightness and lift a little.
            const double l = Luma(b);
            col = Mix(col, Rgb{l, l, l}, k * 0.15);
            col = Mix(col, Lighten(b, 0.4), k * 0.2);
            p.Set(x, y, col);
        }
}
