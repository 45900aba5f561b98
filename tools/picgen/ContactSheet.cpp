/*
 * Builds one review image of the generated pictures, and can recolour an image to simulate reduced
 * colour vision. MakeContactSheet lays everything out first: it sizes each picture with SizeOf and
 * records rectangles and group headings, so the sheet height is known before the surface is
 * created. A second pass then paints the headings, checkerboards, pictures and labels.
 * SimulateVision works on any TPixmap, converting through linear light and back.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"
#include "Text.h"

namespace {
constexpr int kSheetWidth = 1640;
constexpr int kMargin = 12;
constexpr int kLabel = 16;

// One laid-out picture: its rectangle in sheet pixels and the scale SizeOf chose, both reused by
// the drawing pass; picture points into the caller's vector.
struct Placed {
    const GeneratedPicture* picture;
    int x, y, w, h;  // where the (scaled) picture goes
    double scale;
};

// Strips are shown frame by frame in rows that fit the sheet; big pictures are scaled down.
void SizeOf(const GeneratedPicture& p, bool compact, double& scale, int& w, int& h) {
    const PictureEntry& e = p.entry;
    if (e.frames > 1) {
        scale = e.width <= 60 && !compact ? 2.0 : e.height > 100 && compact ? 0.5 : 1.0;
        const double limit = compact ? 800 : kSheetWidth - 2 * kMargin;
        if (e.width * scale * e.frames > limit) {
            // Example, not compact: 20 frames of 48x48 get scale 2, and 96 x 20 = 1920 exceeds
            // 1616, so perRow = 1616 / 98 = 16, rows = 2, w = 16 x 98 = 1568 and h = 196. Each
            // frame takes 2 extra pixels as a gap.
            const int perRow = std::max(1, static_cast<int>(limit / (e.width * scale + 2)));
            const int rows = (e.frames + perRow - 1) / perRow;
            w = static_cast<int>(perRow * (e.width * scale + 2));
            h = static_cast<int>(rows * (e.height * scale + 2));
            return;
        }
        w = static_cast<int>(e.frames * (e.width * scale + 2));
        h = static_cast<int>(e.height * scale + 2);
        return;
    }
    // Single pictures too big for the box shrink by the tighter ratio, keeping their aspect:
    // 800x600 gives 0.5, so 400x300. Pictures up to 64x64 are doubled.
    scale = 1.0;
    const double maxW = compact ? 264 : 400, maxH = compact ? 198 : 300;
    if (e.width > maxW || e.height > maxH) scale = std::min(maxW / e.width, maxH / e.height);
    else if (e.width <= 64 && e.height <= 64) scale = 2.0;
    w = static_cast<int>(e.width * scale);
    h = static_cast<int>(e.height * scale);
}
}  // namespace

TPixmap MakeContactSheet(const std::vector<GeneratedPicture>& pictures, const std::string& onlyGroup, bool compact) {
    // Lay out first to know the height.
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, int>> headings;
    int x = kMargin, y = kMargin, rowHeight = 0;
    std::string group = "\x01";
    for (const auto& p : pictures) {
        if (!onlyGroup.empty() && p.entry.group != onlyGroup) continue;
        // A heading is added whenever the group differs from the previous picture's, so a group
        // split across the list gets two headings. Each group starts a fresh row below its
        // 28-pixel heading.
        if (p.entry.group != group) {
            group = p.entry.group;
            y += rowHeight + (rowHeight ? kMargin : 0);
            x = kMargin;
            rowHeight = 0;
            headings.push_back({group, y});
            y += 28;
        }
        double scale;
        int w, h;
        SizeOf(p, compact, scale, w, h);
        // Slots are at least 150 wide (130 compact) so labels fit under narrow pictures. A row
        // wraps only if it already holds something, so an over-wide slot still starts at the
        // margin.
        const int needed = std::max(w, compact ? 130 : 150);
        if (x + needed > kSheetWidth - kMargin && x > kMargin) {
            y += rowHeight + kMargin;
            x = kMargin;
            rowHeight = 0;
        }
        placed.push_back({&p, x, y, w, h, scale});
        x += needed + kMargin;
        // The row grows to the tallest picture plus its label line.
        rowHeight = std::max(rowHeight, h + kLabel + 4);
    }
    const int height = y + rowHeight + kMargin;
    Surface sheet(kSheetWidth, height);
    cairo_t* cr = sheet.cr();
    SetColour(cr, Hex(0x2E3440));
    cairo_paint(cr);
    // A checkerboard behind each picture shows its transparency.
    Surface tile(16, 16);
    SetColour(tile.cr(), Hex(0x6A7280));
    cairo_paint(tile.cr());
    SetColour(tile.cr(), Hex(0x59616E));
    cairo_rectangle(tile.cr(), 0, 0, 8, 8);
    cairo_rectangle(tile.cr(), 8, 8, 8, 8);
    cairo_fill(tile.cr());
    cairo_pattern_t* checker = cairo_pattern_create_for_surface(tile.surface());
    cairo_pattern_set_extend(checker, CAIRO_EXTEND_REPEAT);
    for (const auto& [name, hy] : headings)
        DrawTextPlain(cr, name, kMargin, hy + 20, Font::Bold, 18, Hex(0xFFE7A0));
    for (const auto& pl : placed) {
        const PictureEntry& e = pl.picture->entry;
        // A checkerboard behind each picture shows its transparency.
        cairo_rectangle(cr, pl.x, pl.y, pl.w, pl.h);
        cairo_set_source(cr, checker);
        cairo_fill(cr);
        cairo_surface_t* src = PixmapToSurface(pl.picture->pixmap);
        cairo_save(cr);
        if (e.frames > 1) {
            // Recovers SizeOf's frames per row from the placed width; an unwrapped strip yields
            // every frame on one row.
            const int perRow = std::max(1, static_cast<int>(pl.w / (e.width * pl.scale + 2)));
            for (int f = 0; f < e.frames; ++f) {
                const double fx = pl.x + (f % perRow) * (e.width * pl.scale + 2);
                const double fy = pl.y + (f / perRow) * (e.height * pl.scale + 2);
                cairo_save(cr);
                cairo_rectangle(cr, fx, fy, e.width * pl.scale, e.height * pl.scale);
                // Clips to frame f's cell, then paints the whole strip shifted left by f frame
                // widths. The shift is in unscaled pixels because frames sit side by side in the
                // pixmap, so only frame f shows.
                cairo_clip(cr);
                cairo_translate(cr, fx, fy);
                cairo_scale(cr, pl.scale, pl.scale);
                cairo_set_source_surface(cr, src, -f * e.width, 0);
                // Nearest-neighbour keeps enlarged pixel art crisp; shrunken pictures are
                // smoothed.
                cairo_pattern_set_filter(cairo_get_source(cr), pl.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        } else {
            cairo_translate(cr, pl.x, pl.y);
            cairo_scale(cr, pl.scale, pl.scale);
            cairo_set_source_surface(cr, src, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), pl.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        cairo_surface_destroy(src);
        // The file name after the last slash, or the whole path if there is none.
        std::string label = e.path.substr(e.path.find('/') == std::string::npos ? 0 : e.path.rfind('/') + 1);
        if (e.frames > 1) label += "  (" + std::to_string(e.frames) + " x " + std::to_string(e.width) + "x" +
                                   std::to_string(e.height) + ")";
        else label += "  " + std::to_string(e.width) + "x" + std::to_string(e.height);
        DrawTextPlain(cr, label, pl.x, pl.y + pl.h + 13, Font::Regular, 12, Hex(0xE5E9F0));
    }
    cairo_pattern_destroy(checker);
    return sheet.ToPixmap();
}

namespace {
double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double ToSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}
}  // namespace

TPixmap SimulateVision(const TPixmap& sheet, Vision vision) {
    // Full-severity dichromacy matrices (Machado, Oliveira and Fernandes 2009), in linear RGB.
    static const double kProtan[9] = {0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                                      0.099216, -0.003882, -0.048116, 1.051998};
    static const double kDeutan[9] = {0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                                      0.047413, -0.011820, 0.042940, 0.968881};
    static const double kTritan[9] = {1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                                      0.147602, 0.004733, 0.691367, 0.303900};
    TPixmap out = sheet;
    double lut[256];
    // lut turns each byte into linear light; encode turns linear light, in 4096 steps, back into
    // an sRGB byte.
    for (int i = 0; i < 256; ++i) lut[i] = ToLinear(i / 255.0);
    static std::uint8_t encode[4096];
    for (int i = 0; i < 4096; ++i) encode[i] = static_cast<std::uint8_t>(ToSrgb(i / 4095.0) * 255 + 0.5);
    // Only the first three bytes of each 4-byte pixel change; the fourth is kept.
    for (std::size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const double r = lut[out.pixels[i]], g = lut[out.pixels[i + 1]], b = lut[out.pixels[i + 2]];
        double o[3];
        if (vision == Vision::Greyscale) {
            // The weights sum to 1, so white stays white: 255 becomes 1.0, then index 4095, then
            // 255 again.
            o[0] = o[1] = o[2] = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        } else {
            const double* m = vision == Vision::Protanopia ? kProtan : vision == Vision::Deuteranopia ? kDeutan : kTritan;
            for (int k = 0; k < 3; ++k) o[k] = m[k * 3] * r + m[k * 3 + 1] * g + m[k * 3 + 2] * b;
        }
        for (int k = 0; k < 3; ++k)
            out.pixels[i + k] = encode[static_cast<int>(std::clamp(o[k], 0.0, 1.0) * 4095 + 0.5)];
    }
    return out;
}
