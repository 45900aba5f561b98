#include "Landscape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace {
double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
}  // namespace

void PaintCloud(cairo_t* cr, double cx, double cy, double width, double height, std::uint32_t seed, double alpha,
                int shape) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Surface cloud(w, h);
    cairo_surface_flush(cloud.surface());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(cloud.surface()));
    const int stride = cairo_image_surface_get_stride(cloud.surface()) / 4;
    // A row of puffs, biggest and highest in the middle, over a flatter, wider base; noise
    // roughens every edge. The field is smooth, so its slope towards the light shades each
    // puff: lit on its upper left, in shade on its lower right.
    struct Puff { double x, y, r; };
    std::vector<Puff> puffs;
    // Each shape has its own skyline: a rounded heap, a tower leaning left or right, a long
    // thin streak, two humps, a small tuft.
    const double perHeight[] = {2.5, 2.2, 4.0, 2.6, 2.2, 1.6};
    const int count = std::max(shape == 5 ? 3 : 4, static_cast<int>(width / height * perHeight[shape % 6]));
    auto skyline = [shape](double t) {
        switch (shape % 6) {
            case 1: return std::pow(std::sin(std::pow(t, 0.6) * kPi), 1.5) * 1.35;  // tower on the left
            case 2: return 0.35 + 0.25 * std::sin(t * kPi);                           // streak
            case 3: return 0.3 + 0.75 * std::fabs(std::sin(t * 2 * kPi));             // two humps
            case 4: return std::pow(std::sin(std::pow(t, 1.7) * kPi), 1.5) * 1.35;  // tower on the right
            case 5: return 0.8 + 0.3 * std::sin(t * kPi);                             // tuft
            default: return std::sin(t * kPi);
        }
    };
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count, bulge = skyline(t);
        puffs.push_back({cx + (t - 0.5) * width * 0.72 + (Hash01(i, 1, seed) - 0.5) * width * 0.06,
                         cy - height * (0.02 + 0.2 * bulge) + (Hash01(i, 2, seed) - 0.5) * height * 0.08,
                         height * (0.2 + 0.2 * bulge) * (0.85 + 0.3 * Hash01(i, 3, seed))});
    }
    const double grain = height * 0.16;
    auto field = [&](double x, double y) {
        double best = -1;
        for (const Puff& p : puffs) best = std::max(best, 1 - ((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y)) / (p.r * p.r));
        const double bu = (x - cx) / (width * (shape == 2 ? 0.46 : 0.4)),
                     bv = (y - cy - height * 0.02) / (height * (shape == 2 ? 0.12 : 0.17));
        best = std::max(best, 1 - bu * bu - bv * bv);
        return best + (Fbm(x / grain, y / grain, 4, seed) - 0.5) * 0.5;
    };
    const double ox = height * 0.06, oy = height * 0.08;  // a step towards the light
    const Rgb lit = Hex(0xFFFFFF), shade = Hex(0xA8B6D2);
    const int x0 = std::max(0, static_cast<int>(cx - width * 0.6)), x1 = std::min(w, static_cast<int>(cx + width * 0.6));
    const int y0 = std::max(0, static_cast<int>(cy - height * 0.7)), y1 = std::min(h, static_cast<int>(cy + height * 0.6));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double f = field(x, y);
            const double d = SmoothStep(0.0, 0.1, f);
            if (d <= 0.003) continue;
            const double toLight = field(x - ox, y - oy);
            const double base = std::clamp((y - cy) / (height * 0.3), 0.0, 1.0);
            const double s = std::clamp(0.6 + (f - toLight) * 1.6 - 0.35 * base, 0.0, 1.0);
            const Rgb c = Mix(shade, lit, s);
            const double a = d * alpha;
            auto ch = [&](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v * a, 0.0, 1.0) * 255)); };
            data[y * stride + x] = static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
        }
    cairo_surface_mark_dirty(cloud.surface());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, cloud.surface(), 0, 0);
    cairo_paint(cr);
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
