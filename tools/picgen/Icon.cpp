// The game's emblem for desktops: an orange hexagon gem over a wall of bricks on a blue
// tile. It is drawn from paths and gradients only, so the same code makes the scalable SVG
// and every PNG size. Small sizes leave out the detail that would only blur: at 16 and 32
// pixels the gem has fewer facets and the wall fewer joints.
#include "Icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "Paint.h"
#include "media/ImageCodec.h"

namespace {
// Everything is laid out on a 256-unit square.
constexpr double kUnits = 256.0;
constexpr double kTileX = 12, kTileY = 12, kTileSize = 232, kTileRadius = 46;
constexpr double kGemX = 128, kGemY = 112, kGemRadius = 84;

const Rgb kTileTop = Hex(0x3A86D0), kTileBottom = Hex(0x143866), kTileEdge = Hex(0x0A1C38);
const Rgb kBrick = Hex(0x8A3E2C), kBrickLight = Hex(0xB05A40), kMortar = Hex(0x3A160C);
const Rgb kGem = Hex(0xF08420), kGemLight = Hex(0xFFD08A), kGemDark = Hex(0x7A3406);

void HexPoint(double radius, int corner, double& x, double& y) {
    const double angle = kPi / 3.0 * corner - kPi / 2.0;  // a point at the top
    x = kGemX + radius * std::cos(angle);
    y = kGemY + radius * std::sin(angle);
}

void HexPath(cairo_t* cr, double radius) {
    for (int i = 0; i < 6; ++i) {
        double x, y;
        HexPoint(radius, i, x, y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void DrawTile(cairo_t* cr) {
    RoundedRect(cr, kTileX, kTileY, kTileSize, kTileSize, kTileRadius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, kTileY, 0, kTileY + kTileSize);
    AddStop(fill, 0, kTileTop);
    AddStop(fill, 1, kTileBottom);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    SetColour(cr, kTileEdge);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// Two courses of bricks along the tile's foot, clipped to the tile.
void DrawWall(cairo_t* cr, bool small) {
    const double top = small ? 176 : 168, course = small ? 0 : 38;
    cairo_save(cr);
    RoundedRect(cr, kTileX + 4, kTileY + 4, kTileSize - 8, kTileSize - 8, kTileRadius - 4);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top, kUnits, kUnits - top);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, kUnits);
    AddStop(fill, 0, kBrickLight);
    AddStop(fill, 1, kBrick);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);

    SetColour(cr, kMortar);
    cairo_set_line_width(cr, small ? 12 : 6);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, kUnits, top);
    cairo_stroke(cr);
    if (!small) {
        const double second = top + course;
        cairo_move_to(cr, 0, second);
        cairo_line_to(cr, kUnits, second);
        for (double x = 40; x < kUnits; x += 64) {  // staggered joints
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, second);
            cairo_move_to(cr, x + 32, second);
            cairo_line_to(cr, x + 32, kUnits);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawGem(cairo_t* cr, bool small) {
    // A dark rim first, so the gem stands clear of the tile and the wall at any size.
    HexPath(cr, kGemRadius + (small ? 10 : 7));
    SetColour(cr, kGemDark);
    cairo_fill(cr);

    HexPath(cr, kGemRadius);
    cairo_pattern_t* body = cairo_pattern_create_linear(kGemX - kGemRadius, kGemY - kGemRadius, kGemX + kGemRadius,
                                                        kGemY + kGemRadius);
    AddStop(body, 0, Lighten(kGem, 0.25));
    AddStop(body, 1, Darken(kGem, 0.25));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Facets between the table and the rim: lit from the upper left.
    const double table = kGemRadius * 0.52;
    if (!small) {
        const double shade[6] = {0.45, 0.2, -0.15, -0.35, -0.2, 0.3};
        for (int i = 0; i < 6; ++i) {
            double ox0, oy0, ox1, oy1, ix0, iy0, ix1, iy1;
            HexPoint(kGemRadius, i, ox0, oy0);
            HexPoint(kGemRadius, (i + 1) % 6, ox1, oy1);
            HexPoint(table, i, ix0, iy0);
            HexPoint(table, (i + 1) % 6, ix1, iy1);
            cairo_move_to(cr, ox0, oy0);
            cairo_line_to(cr, ox1, oy1);
            cairo_line_to(cr, ix1, iy1);
            cairo_line_to(cr, ix0, iy0);
            cairo_close_path(cr);
            const double s = shade[i];
            SetColour(cr, s > 0 ? Lighten(kGem, s) : Darken(kGem, -s));
            cairo_fill(cr);
        }
    }
    HexPath(cr, table);
    cairo_pattern_t* top = cairo_pattern_create_linear(kGemX - table, kGemY - table, kGemX + table, kGemY + table);
    AddStop(top, 0, kGemLight);
    AddStop(top, 1, Lighten(kGem, 0.2));
    cairo_set_source(cr, top);
    cairo_fill(cr);
    cairo_pattern_destroy(top);

    // A glint on the upper left of the table.
    StarPath(cr, kGemX - table * 0.35, kGemY - table * 0.35, small ? 26 : 22, small ? 8 : 6, 4, 0);
    SetColour(cr, Rgb{1, 1, 1}, 0.95);
    cairo_fill(cr);
}

void DrawEmblem(cairo_t* cr, double pixels, bool small) {
    cairo_save(cr);
    cairo_scale(cr, pixels / kUnits, pixels / kUnits);
    DrawTile(cr);
    DrawWall(cr, small);
    DrawGem(cr, small);
    cairo_restore(cr);
}
}  // namespace

TPixmap DrawIcon(int pixels) {
    Surface surface(pixels, pixels);
    DrawEmblem(surface.cr(), pixels, pixels <= 32);
    return surface.ToPixmap();
}

bool WriteIcons(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (int size : kIconSizes) {
        const auto path = folder / ("quellmarch-" + std::to_string(size) + ".png");
        if (!SavePixmapPNG(DrawIcon(size), path.string(), 9)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    const auto svgPath = folder / "quellmarch.svg";
    cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), kUnits, kUnits);
    cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(svg);
    DrawEmblem(cr, kUnits, false);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    if (cairo_surface_status(svg) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "picgen: cannot write %s\n", svgPath.c_str());
        ok = false;
    }
    cairo_surface_destroy(svg);
    return ok;
}
