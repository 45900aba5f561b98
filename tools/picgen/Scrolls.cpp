/*
 * Draws the scroll pictures and registers them, together with two text pictures, under their file
 * names in a Registry. ScrollSheet paints parchment into its own surface, clipped to wavy left and
 * right edges, adds a ruled border and pastes the result onto the caller's context. Roller draws
 * the wrapped paper band, the rod stubs and the knobs; its flag only flips which way the wrapped
 * layer lines step. Each registered callback passes DrawSingle a drawing lambda sized by the
 * entry's width and height.
 */
#include <cmath>
#include <string>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Registry.h"
#include "Ui.h"

#include "Scrolls.h"

namespace {
// A full turn in radians, for the round knobs.
const double kTau = 2 * kPi;
}  // namespace

// Drawing into a separate Surface keeps the clip off the caller's context; only the finished sheet
// is painted onto cr at the origin.
void ScrollSheet(cairo_t* cr, int w, int h, std::uint32_t seed) {
    Surface sheet(w, h);
    cairo_t* s = sheet.cr();
    cairo_move_to(s, 14, 0);
    // Left edge traced top to bottom every 6 px, pushed in by 10 px plus 6 times the noise value;
    // at y = 30 the noise is sampled at 1.0.
    for (int y = 0; y <= h; y += 6) cairo_line_to(s, 10 + 6 * Fbm(y / 30.0, 1, 2, seed), y);
    // The right edge runs bottom to top, so both edges form one closed loop without crossing.
    for (int y = h; y >= 0; y -= 6) cairo_line_to(s, w - 10 - 6 * Fbm(y / 30.0, 2, 2, seed), y);
    cairo_close_path(s);
    cairo_clip(s);
    // The parchment covers the whole w x h; the clip above trims it to the ragged outline.
    DrawParchment(s, w, h, 0, 0, w, h, seed);
    // Faint ruled border.
    RoundedRect(s, 30, 12, w - 60, h - 24, 8);
    SetColour(s, Hex(0x9A6A2A), 0.45);
    cairo_set_line_width(s, 1.5);
    cairo_stroke(s);
    cairo_set_source_surface(cr, sheet.surface(), 0, 0);
    cairo_paint(cr);
}

namespace {
// A 28 px band centred vertically, with rod stubs at 14..30 and w-30..w-14 and knobs of radius 10
// centred 10 px in from each end.
void Roller(cairo_t* cr, int w, int h, bool top) {
    // Parchment wrapped round the roller, then the wooden rod with golden knobs.
    const double cy = h / 2.0;
    RoundedRect(cr, 26, cy - 14, w - 52, 28, 12);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 14, 0, cy + 14);
    AddStop(p, 0, Hex(0xD8B878));
    AddStop(p, 0.35, Hex(0xFFF0CC));
    AddStop(p, 1, Hex(0x9A7038));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 3; ++i) {  // wrapped layers
        // top gives lines at cy+8, cy+3 and cy-2; bottom gives cy-8, cy-3 and cy+2, mirroring the
        // stack.
        const double y = cy + (top ? 8 : -8) + (top ? -i * 5 : i * 5);
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, w - 30, y);
        SetColour(cr, Hex(0x8A6030), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int side : {0, 1}) {
        const double x = side ? w - 22 : 22;
        RoundedRect(cr, side ? w - 30 : 14, cy - 7, 16, 14, 3);
        cairo_pattern_t* rod = cairo_pattern_create_linear(0, cy - 7, 0, cy + 7);
        AddStop(rod, 0, Hex(0xC8884A));
        AddStop(rod, 1, Hex(0x5A2E10));
        cairo_set_source(cr, rod);
        cairo_fill(cr);
        cairo_pattern_destroy(rod);
        const double kx = side ? w - 10 : 10;
        cairo_arc(cr, kx, cy, 10, 0, kTau);
        // The gradient's inner circle sits up and left of the knob centre, putting the highlight
        // towards the top left.
        cairo_pattern_t* knob = cairo_pattern_create_radial(kx - 3, cy - 4, 1, kx, cy, 10);
        AddStop(knob, 0, Hex(0xFFF6C8));
        AddStop(knob, 0.5, Hex(0xE8A838));
        AddStop(knob, 1, Hex(0x7A4A10));
        cairo_set_source(cr, knob);
        cairo_fill(cr);
        cairo_pattern_destroy(knob);
        (void)x;
    }
}

}  // namespace

void RegisterScrolls(Registry& r, const PictureWords& words) {
    r.Add("graphics/scrollbody.png", [](const PictureEntry& e) {
        // A fixed seed, so the scroll body is drawn the same on every run.
        return DrawSingle(e, [&](cairo_t* cr) { ScrollSheet(cr, e.width, e.height, 55); });
    });
    r.Add("graphics/scrolltop.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { Roller(cr, e.width, e.height, true); });
    });
    r.Add("graphics/scrollbottom.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { Roller(cr, e.width, e.height, false); });
    });
    // The init-capture looks the words up once, at registration, not each time the picture is
    // drawn.
    r.Add("graphics/click.png", [line = words("picture clicktocontinue")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // The caption shrinks until it fits the picture width less 8 px.
            DrawTextCentred(cr, line, e.width / 2.0, e.height / 2.0, LabelStyle(26), e.width - 8);
        });
    });
    r.Add("graphics/Localised/levelcomplete.png", [title = words("picture levelcomplete")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            DrawTextCentred(cr, title, e.width / 2.0, e.height / 2.0, HeadlineStyle(62), e.width - 12);
        });
    });
}
