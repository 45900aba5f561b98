#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Manifest.h"
#include "media/Pixmap.h"

// Shared drawing toolkit of the picture generator: colours, surfaces, soft shadows,
// common paths and the bridge from cairo surfaces to our pixmaps.

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t v) {
    return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighten(Rgb c, double t) { return Mix(c, Rgb{1, 1, 1}, t); }
inline Rgb Darken(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// An ARGB32 cairo image surface with its context, released on destruction.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TPixmap ToPixmap();

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Straight-alpha RGBA8 pixmap from a premultiplied cairo surface, and back.
TPixmap SurfaceToPixmap(cairo_surface_t* surface);
cairo_surface_t* PixmapToSurface(const TPixmap& pixmap);  // caller destroys

// Three box-blur passes (close to a Gaussian) over every channel of an ARGB32 surface.
void Blur(cairo_surface_t* surface, int radius);

using ShapeFn = std::function<void(cairo_t*)>;
// Paints a soft shadow of whatever `shape` fills, offset by (dx, dy), under the current drawing.
void SoftShadow(cairo_t* cr, int width, int height, const ShapeFn& shape, double dx, double dy, int radius,
                double alpha, Rgb colour = Rgb{0.12, 0.07, 0.03});
// A soft outer glow of `shape` (a blurred copy painted in `colour`).
void SoftGlow(cairo_t* cr, int width, int height, const ShapeFn& shape, int radius, double alpha, Rgb colour);

// Paths.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void PolygonPath(cairo_t* cr, const double* xy, int count);

// Painterly grain: multiplies the surface's colour by fractal noise, keeping alpha.
void PaintGrain(cairo_surface_t* surface, double strength, double scale, std::uint32_t seed);

// Draw helpers for whole pictures and strips of the manifest.
using FrameFn = std::function<void(cairo_t*, int frame)>;
TPixmap DrawSingle(const PictureEntry& e, const std::function<void(cairo_t*)>& draw);
TPixmap DrawStrip(const PictureEntry& e, const FrameFn& draw);

constexpr double kPi = 3.14159265358979323846;
