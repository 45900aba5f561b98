/*
 * Provides the shared cairo drawing toolkit: colour mixing, an owning Surface wrapper, conversion
 * between cairo's premultiplied ARGB32 and straight-alpha TPixmap, a three-pass box blur behind
 * soft shadows and glows, common paths, paint grain, and helpers that render a single picture or a
 * strip of frames. Functions that touch pixel memory directly flush the surface first and mark it
 * dirty afterwards, so cairo and the raw bytes stay in step. DrawSingle and DrawStrip each draw
 * into a fresh Surface and return its pixels through SurfaceToPixmap.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

// Linear interpolation per channel: t = 0 gives a and t = 1 gives b, so t = 0.25 between black and
// white gives 0.25 grey. Nothing clamps t, so values outside 0..1 extrapolate past either colour.
Rgb Mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Members initialise in declaration order (width_, height_, surface_, cr_), which is what lets cr_
// be created on the surface just made.
Surface::Surface(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// Frees the context before the surface it draws on, the reverse of construction.
Surface::~Surface() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

TPixmap Surface::ToPixmap() { return SurfaceToPixmap(surface_); }

TPixmap SurfaceToPixmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    TPixmap out = TPixmap::Create(w, h);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which can exceed 4 * w, so each row start comes from the
        // stride. Each pixel is read as a native 32-bit word with alpha in the top byte, then red,
        // green and blue.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::uint8_t* o = out.pixels.data() + static_cast<std::size_t>(y) * out.pitch;
        for (int x = 0; x < w; ++x, o += 4) {
            const std::uint32_t v = row[x];
            const int a = v >> 24;
            int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
            // Undoes premultiplication, rounding to nearest: with alpha 128 and stored red 64, (64
            // * 255 + 64) / 128 = 128. Alpha 255 needs no division, and std::min keeps results
            // within 255.
            if (a > 0 && a < 255) {
                r = std::min(255, (r * 255 + a / 2) / a);
                g = std::min(255, (g * 255 + a / 2) / a);
                b = std::min(255, (b * 255 + a / 2) / a);
            }
            // Output bytes go in R, G, B, A order with straight alpha.
            o[0] = static_cast<std::uint8_t>(r); o[1] = static_cast<std::uint8_t>(g);
            o[2] = static_cast<std::uint8_t>(b); o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

cairo_surface_t* PixmapToSurface(const TPixmap& pixmap) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixmap.width, pixmap.height);
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < pixmap.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < pixmap.width; ++x) {
            const std::uint32_t v = pixmap.ReadPixel(x, y);
            const std::uint32_t a = v >> 24;
            // Premultiplies with truncating division: red 255 at alpha 128 becomes 255 * 128 / 255
            // = 128. At alpha 0 every channel becomes 0, so the colour of fully transparent pixels
            // does not survive the round trip.
            const std::uint32_t r = ((v >> 16) & 255) * a / 255, g = ((v >> 8) & 255) * a / 255, b = (v & 255) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that its memory was written directly.
    cairo_surface_mark_dirty(s);
    return s;
}

namespace {
// Blurs n samples spaced step words apart with a box of 2r + 1 samples. A running sum per byte
// channel makes each output cost the same whatever r is.
void BoxBlurLine(const std::uint32_t* in, std::uint32_t* out, int n, int step, int r) {
    // Sliding sums per channel; edges repeat transparent.
    long sum[4] = {0, 0, 0, 0};
    const int window = 2 * r + 1;
    auto channel = [](std::uint32_t v, int c) { return static_cast<long>((v >> (8 * c)) & 255); };
    // Primes the window for output 0 with samples -r..r; indices outside 0..n-1 add nothing.
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n)
            for (int c = 0; c < 4; ++c) sum[c] += channel(in[i * step], c);
    for (int i = 0; i < n; ++i) {
        std::uint32_t v = 0;
        // Each sum is divided by the full window even near the ends, where fewer real samples
        // exist. With r = 1 over a row of 90s, the first output is (90 + 90) / 3 = 60, so edges
        // fade as if padded with transparency.
        for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>(sum[c] / window) << (8 * c);
        out[i * step] = v;
        // Slides the window one sample right: sample i + r + 1 enters and sample i - r leaves,
        // each only when it lies inside the line.
        const int add = i + r + 1, sub = i - r;
        if (add < n) for (int c = 0; c < 4; ++c) sum[c] += channel(in[add * step], c);
        if (sub >= 0) for (int c = 0; c < 4; ++c) sum[c] -= channel(in[sub * step], c);
    }
}
}  // namespace

void Blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // The stride is converted from bytes to 32-bit pixels, because data is indexed as uint32_t.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Only the part with ink (plus the blur's reach) needs work: shadows of small shapes
    // on big pictures stay cheap.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    // Finds the bounding box of every non-zero pixel. A surface with no such pixel leaves x1 at -1
    // and returns unblurred.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * stride + x]) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    if (x1 < 0) return;
    // The box grows by 2 * radius + 2, more than the three passes' combined spread of 3r with r =
    // max(1, radius / 2), and is then clamped to the surface.
    const int reach = radius * 2 + 2;
    x0 = std::max(0, x0 - reach); y0 = std::max(0, y0 - reach);
    x1 = std::min(w - 1, x1 + reach); y1 = std::min(h - 1, y1 + reach);
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    // One scratch pair, sized for the longer side, serves both rows and columns.
    std::vector<std::uint32_t> line(std::max(bw, bh)), result(std::max(bw, bh));
    // Each box pass uses half the requested radius, at least 1.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y <= y1; ++y) {
            // Each row is copied out, so the blur reads the old values while producing results,
            // and then copied back.
            std::copy(data + y * stride + x0, data + y * stride + x1 + 1, line.begin());
            BoxBlurLine(line.data(), result.data(), bw, 1, r);
            std::copy(result.begin(), result.begin() + bw, data + y * stride + x0);
        }
        for (int x = x0; x <= x1; ++x) {
            // A column is gathered into the contiguous line so BoxBlurLine can run on it with step
            // 1.
            for (int y = y0; y <= y1; ++y) line[y - y0] = data[y * stride + x];
            BoxBlurLine(line.data(), result.data(), bh, 1, r);
            for (int y = y0; y <= y1; ++y) data[y * stride + x] = result[y - y0];
        }
    }
    cairo_surface_mark_dirty(surface);
}

void SoftShadow(cairo_t* cr, int width, int height, const ShapeFn& shape, double dx, double dy, int radius,
                double alpha, Rgb colour) {
    // A fresh transparent mask the size of the target; the shape callback fills its path in opaque
    // black, and after blurring only the mask's alpha matters.
    Surface mask(width, height);
    cairo_set_source_rgba(mask.cr(), 0, 0, 0, 1);
    shape(mask.cr());
    Blur(mask.surface(), radius);
    cairo_save(cr);
    SetColour(cr, colour, alpha);
    // Paints the colour at the given alpha through the blurred mask, shifted by (dx, dy). Save and
    // restore keep the caller's source unchanged.
    cairo_mask_surface(cr, mask.surface(), dx, dy);
    cairo_restore(cr);
}

void SoftGlow(cairo_t* cr, int width, int height, const ShapeFn& shape, int radius, double alpha, Rgb colour) {
    // A glow is a shadow with no offset.
    SoftShadow(cr, width, height, shape, 0, 0, radius, alpha, colour);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The corner radius is capped at half the shorter side: a 20 by 10 rectangle asked for r = 8
    // gets r = 5, so its ends are half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    // Makes 2 * points vertices that alternate outer and inner radii, pi / points apart, starting
    // straight up (-pi / 2) plus rotation. A 4-point star has its tips every 90 degrees and its
    // inner vertices halfway between.
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// xy holds count (x, y) pairs, 2 * count doubles, and the path closes back to the first point.
void PolygonPath(cairo_t* cr, const double* xy, int count) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) {
        if (i == 0) cairo_move_to(cr, xy[0], xy[1]);
        else cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr);
}

// Works on the premultiplied words in place, scaling each visible pixel's colour channels by 1 +
// strength * n, where n is fractal noise in -1..1.
void PaintGrain(cairo_surface_t* surface, double strength, double scale, std::uint32_t seed) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& v = data[y * stride + x];
            const int a = v >> 24;
            // Fully transparent pixels are left unchanged.
            if (!a) continue;
            // Noise is sampled at pixel / scale, so a larger scale gives broader blotches. With
            // strength 0.1, a noise value of 0.5 gives the factor 1.05.
            const double n = Fbm(x / scale, y / scale, 3, seed) * 2 - 1;  // -1..1
            const double f = 1 + strength * n;
            auto ch = [&](int shift) {
                const int c = static_cast<int>(((v >> shift) & 255) * f + 0.5);
                // Rounds, then clamps to 0..alpha so no colour channel exceeds alpha: 200 * 1.05 +
                // 0.5 truncates to 210, but at alpha 205 the channel is held at 205.
                return static_cast<std::uint32_t>(std::clamp(c, 0, a)) << shift;
            };
            v = (static_cast<std::uint32_t>(a) << 24) | ch(16) | ch(8) | ch(0);
        }
    cairo_surface_mark_dirty(surface);
}

TPixmap DrawSingle(const PictureEntry& e, const std::function<void(cairo_t*)>& draw) {
    Surface s(e.width, e.height);
    draw(s.cr());
    return s.ToPixmap();
}

TPixmap DrawStrip(const PictureEntry& e, const FrameFn& draw) {
    // The strip surface is e.PictureWidth() wide, and frame f is composited at x = f * e.width.
    Surface s(e.PictureWidth(), e.height);
    for (int f = 0; f < e.frames; ++f) {
        // Each frame draws on its own cell surface so nothing bleeds into the neighbours.
        Surface cell(e.width, e.height);
        draw(cell.cr(), f);
        cairo_set_source_surface(s.cr(), cell.surface(), f * e.width, 0);
        cairo_paint(s.cr());
    }
    return s.ToPixmap();
}
