#include <cmath>
#include <string>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Regions.h"
#include "Registry.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;


// The storybook lying open on a wooden table. Its page is centred on x 415, where the
// game writes its text (a 340-pixel column from x 245).
void OpenBook(Surface& s) {
    cairo_t* cr = s.cr();
    const int w = s.width(), h = s.height();
    // Table.
    cairo_pattern_t* t = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(t, 0, Hex(0x6A3E1E));
    AddStop(t, 1, Hex(0x3A1E0C));
    cairo_set_source(cr, t);
    cairo_paint(cr);
    cairo_pattern_destroy(t);
    for (int i = 0; i < 60; ++i) {
        const double y = i * 10 + Hash01(i, 1, 808) * 6;
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= w; x += 25) cairo_line_to(cr, x, y + 3 * std::sin(x / 90.0 + i) + (Fbm(x / 70.0, i, 2, 809) - 0.5) * 6);
        SetColour(cr, i % 2 ? Hex(0x2A1406) : Hex(0x8A5A30), 0.2);
        cairo_set_line_width(cr, 1 + Hash01(i, 2, 808) * 2);
        cairo_stroke(cr);
    }
    // A candle's warm light from the top left.
    cairo_pattern_t* light = cairo_pattern_create_radial(120, 60, 10, 200, 150, 700);
    AddStop(light, 0, Hex(0xFFD890), 0.35);
    AddStop(light, 1, Hex(0xFFD890), 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // Leather cover behind the pages.
    SoftShadow(cr, w, h, [](cairo_t* m) { RoundedRect(m, 150, 14, 536, 576, 14); cairo_fill(m); }, 6, 8, 10, 0.6);
    RoundedRect(cr, 150, 14, 536, 576, 14);
    cairo_pattern_t* leather = cairo_pattern_create_linear(150, 14, 686, 590);
    AddStop(leather, 0, Hex(0x9A2A2A));
    AddStop(leather, 1, Hex(0x4A0E12));
    cairo_set_source(cr, leather);
    cairo_fill(cr);
    cairo_pattern_destroy(leather);
    RoundedRect(cr, 158, 22, 520, 560, 10);
    SetColour(cr, Gold(), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Stacked page edges on the right and the bottom.
    for (int i = 5; i >= 1; --i) {
        RoundedRect(cr, 186 + i * 2, 28 + i * 1.5, 460, 548, 6);
        SetColour(cr, i % 2 ? Hex(0xE8D4A8) : Hex(0xC8B080));
        cairo_fill(cr);
    }
    // The page.
    cairo_save(cr);
    RoundedRect(cr, 186, 28, 460, 548, 6);
    cairo_clip(cr);
    DrawParchment(cr, w, h, 186, 28, 460, 548, 810);
    // Shade along the spine on the left.
    cairo_rectangle(cr, 186, 28, 60, 548);
    cairo_pattern_t* spine = cairo_pattern_create_linear(186, 0, 246, 0);
    AddStop(spine, 0, Hex(0x5A3A10), 0.45);
    AddStop(spine, 1, Hex(0x5A3A10), 0);
    cairo_set_source(cr, spine);
    cairo_fill(cr);
    cairo_pattern_destroy(spine);
    cairo_restore(cr);
    // Ribbon bookmark.
    cairo_move_to(cr, 600, 20);
    cairo_line_to(cr, 616, 20);
    cairo_line_to(cr, 616, 100);
    cairo_line_to(cr, 608, 92);
    cairo_line_to(cr, 600, 100);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2A6ACA));
    cairo_fill(cr);
    // Corner ornaments.
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 626 : 206, y = i / 2 ? 556 : 48;
        cairo_arc(cr, x, y, 5, 0, kTau);
        SetColour(cr, Hex(0x9A6A2A), 0.7);
        cairo_fill(cr);
        DrawGem(cr, (i * 3) % 7, x, y, 9);
    }
}

// A chapter's picture page: the region painted in a framed window, its title beneath.
// The heroine, a girl in a teal dress with a long red scarf, standing on `ground` at x,
// `h` pixels tall, one hand raised towards the trapped creature beside her (`facing` +1
// to the right, -1 to the left).
void Heroine(cairo_t* cr, double x, double ground, double h, int facing) {
    const double k = h / 100;
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, facing * k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb ink = Hex(0x2A1A12), skin = Hex(0xF2CCA6), hair = Hex(0x9A4A22), dress = Hex(0x2E8A8A),
              scarf = Hex(0xD8402E), boots = Hex(0x5A3418);
    // Ground shadow.
    cairo_save(cr);
    cairo_scale(cr, 22, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0x1E1408), 0.4);
    cairo_fill(cr);
    // Legs and boots.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 6, -30);
        cairo_line_to(cr, side * 7, -6);
        SetColour(cr, Hex(0x3A3040));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        RoundedRect(cr, side * 7 - 5 + (side > 0 ? 2 : -1), -8, 11, 8, 3);
        SetColour(cr, boots);
        cairo_fill_preserve(cr);
        SetColour(cr, ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The raised arm (behind the dress on the far side), then the dress.
    cairo_move_to(cr, 6, -66);
    cairo_curve_to(cr, 18, -70, 26, -74, 32, -84);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, dress);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_arc(cr, 33, -86, 3.6, 0, 2 * kPi);
    SetColour(cr, skin);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, -8, -70);
    cairo_curve_to(cr, -14, -50, -20, -36, -22, -26);
    cairo_curve_to(cr, -8, -22, 8, -22, 22, -26);
    cairo_curve_to(cr, 20, -36, 14, -50, 8, -70);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-20, -70, 20, -26);
    AddStop(g, 0, Lighten(dress, 0.3));
    AddStop(g, 1, Darken(dress, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The near arm hangs at her side.
    cairo_move_to(cr, -8, -66);
    cairo_curve_to(cr, -14, -58, -16, -50, -15, -42);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Darken(dress, 0.1));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_arc(cr, -15, -40, 3.4, 0, 2 * kPi);
    SetColour(cr, skin);
    cairo_fill(cr);
    // The scarf round her neck, its long end blowing out behind her.
    cairo_move_to(cr, -9, -72);
    cairo_curve_to(cr, -4, -68, 4, -68, 9, -72);
    SetColour(cr, scarf);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, -7, -70);
    cairo_curve_to(cr, -18, -68, -26, -62, -34, -64);
    cairo_line_to(cr, -32, -58);
    cairo_curve_to(cr, -24, -56, -16, -62, -6, -64);
    cairo_close_path(cr);
    SetColour(cr, scarf);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Head, hair with a plait, face.
    cairo_arc(cr, 0, -84, 12, 0, 2 * kPi);
    SetColour(cr, skin);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, -13, -82);
    cairo_curve_to(cr, -15, -100, 12, -104, 13, -86);
    cairo_curve_to(cr, 6, -92, -2, -92, -6, -88);
    cairo_curve_to(cr, -8, -86, -10, -84, -13, -82);
    cairo_close_path(cr);
    SetColour(cr, hair);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {  // the plait down her back
        cairo_arc(cr, -12 - i * 1.5, -78 + i * 6, 3.4 - i * 0.4, 0, 2 * kPi);
        SetColour(cr, hair);
        cairo_fill_preserve(cr);
        SetColour(cr, ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 5, -84, 1.6, 0, 2 * kPi);
    SetColour(cr, ink);
    cairo_fill(cr);
    cairo_arc(cr, 4, -78, 3, 0.2 * kPi, 0.8 * kPi);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 8, -80, 2.4, 0, 2 * kPi);
    SetColour(cr, Hex(0xF08A7A), 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

TPixmap ChapterPage(const PictureEntry& e, int chapter) {
    Surface s(e.width, e.height);
    OpenBook(s);
    cairo_t* cr = s.cr();
    const int fx = 236, fy = 78, fw = 360, fh = 300;
    Surface scene(fw, fh);
    {
        // The page shows the same region as the chapter's backdrop, painted at twice the
        // size and brought down, so its brushwork stays fine.
        Surface big(fw * 2, fh * 2);
        PaintRegion(big.surface(), std::max(1, chapter));
        cairo_save(scene.cr());
        cairo_scale(scene.cr(), 0.5, 0.5);
        cairo_set_source_surface(scene.cr(), big.surface(), 0, 0);
        cairo_paint(scene.cr());
        cairo_restore(scene.cr());
    }
    if (chapter == 0) {
        // The valley in shadow: a dark cloud hangs over it and the light has gone grey and
        // cold; only the fleeing creatures still glow.
        cairo_t* sc = scene.cr();
        cairo_pattern_t* dusk = cairo_pattern_create_linear(0, 0, 0, fh);
        AddStop(dusk, 0, Hex(0x1A1430), 0.78);
        AddStop(dusk, 0.55, Hex(0x2A2440), 0.55);
        AddStop(dusk, 1, Hex(0x1A1A2A), 0.4);
        cairo_set_source(sc, dusk);
        cairo_paint(sc);
        cairo_pattern_destroy(dusk);
        PaintCloud(sc, fw * 0.5, fh * 0.12, fw * 1.1, fh * 0.3, 4040, 0.9, 2);
        cairo_rectangle(sc, 0, 0, fw, fh);
        SetColour(sc, Hex(0x141020), 0.35);
        cairo_fill(sc);
        for (int i = 0; i < 7; ++i)
            DrawCreature(scene.cr(), i, 40 + i * 47, 220 + 10 * std::sin(i * 1.3), 56, CreaturePose::Running, i * 3, 23);
    } else {
        // Every page shows the creature of the chapter's gem, trapped in its gem.
        const int colour = (chapter - 1) % 7;
        // A soft shadow on the ground under the gem, so it stands in the scene.
        cairo_save(scene.cr());
        cairo_translate(scene.cr(), fw / 2.0 + 4, fh * 0.72 + 29);
        cairo_scale(scene.cr(), 30, 7);
        cairo_arc(scene.cr(), 0, 0, 1, 0, 2 * kPi);
        cairo_restore(scene.cr());
        cairo_pattern_t* shadow = cairo_pattern_create_radial(fw / 2.0 + 4, fh * 0.72 + 29, 0, fw / 2.0 + 4,
                                                              fh * 0.72 + 29, 30);
        AddStop(shadow, 0, Hex(0x1E1408), 0.55);
        AddStop(shadow, 1, Hex(0x1E1408), 0);
        cairo_set_source(scene.cr(), shadow);
        cairo_fill(scene.cr());
        cairo_pattern_destroy(shadow);
        DrawGem(scene.cr(), colour, fw / 2.0, fh * 0.72, 60, GemLayer::Back);
        DrawCreature(scene.cr(), colour, fw / 2.0, fh * 0.72, 72, CreaturePose::Inside, 0, 23);
        DrawGem(scene.cr(), colour, fw / 2.0, fh * 0.72, 60, GemLayer::Front);
        // The heroine on the left, reaching for the gem, and her companion on the right,
        // a small orange creature peering at it too.
        Heroine(scene.cr(), fw * 0.24, fh * 0.72 + 31, 104, 1);
        cairo_save(scene.cr());
        cairo_translate(scene.cr(), fw * 0.72, 0);
        cairo_scale(scene.cr(), -1, 1);  // running towards the gem
        DrawCreature(scene.cr(), 1, 0, fh * 0.72 + 8, 60, CreaturePose::Running, 4, 23);
        cairo_restore(scene.cr());
    }
    PaintGrain(scene.surface(), 0.05, 3, 820 + chapter);
    SoftShadow(cr, e.width, e.height, [&](cairo_t* m) { cairo_rectangle(m, fx, fy, fw, fh); cairo_fill(m); }, 2, 3, 5, 0.5);
    cairo_set_source_surface(cr, scene.surface(), fx, fy);
    cairo_paint(cr);
    cairo_rectangle(cr, fx - 4, fy - 4, fw + 8, fh + 8);
    SetColour(cr, Hex(0x8A5A1A));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, fx - 1, fy - 1, fw + 2, fh + 2);
    SetColour(cr, GoldLight());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The game writes the chapter's heading and name under the picture (the introduction's
    // name under the game's own).
    if (chapter == 0) {
        TextStyle logo = HeadlineStyle(60);
        DrawTextCentred(cr, "Quellmarch", 416, 440, logo, 400);
    }
    // A flourish under the title with the seven gems strung along it, the chapter's own
    // gem in the middle, filling the foot of the page.
    const double fy2 = 534;
    cairo_move_to(cr, 286, fy2);
    cairo_curve_to(cr, 340, fy2 - 9, 370, fy2 + 9, 416, fy2);
    cairo_curve_to(cr, 462, fy2 - 9, 492, fy2 + 9, 546, fy2);
    SetColour(cr, Hex(0x8A5A1A), 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const int middle = chapter == 0 ? 0 : (chapter - 1) % 7;
    for (int i = 0; i < 7; ++i) {
        const int colour = (middle + 4 + i) % 7;  // `middle` lands in the centre (i = 3)
        const double gx = 320 + i * 32, gy = fy2 + (i == 3 ? 0 : 2 * std::sin(i * 1.7));
        DrawGem(cr, colour, gx, gy, i == 3 ? 20 : 12);
    }
    return s.ToPixmap();
}
}  // namespace

void RegisterBook(Registry& r) {
    r.Add("graphics/book/book open.jpg", [](const PictureEntry& e) {
        Surface s(e.width, e.height);
        OpenBook(s);
        // Flourishes under the title (written at y 65) and below the last line of text.
        cairo_t* cr = s.cr();
        for (double y : {104.0, 500.0}) {
            cairo_move_to(cr, 300, y);
            cairo_curve_to(cr, 360, y - 7, 380, y + 7, 416, y);
            cairo_curve_to(cr, 452, y - 7, 472, y + 7, 532, y);
            SetColour(cr, Hex(0x8A5A1A), 0.75);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            DrawGem(cr, y < 300 ? 3 : 5, 416, y, 12);
        }
        return s.ToPixmap();
    });
    r.Add("graphics/Localised/chpt 0.jpg", [](const PictureEntry& e) { return ChapterPage(e, 0); });
    for (int chapter = 1; chapter <= 10; ++chapter)
        r.Add("graphics/book/chpt " + std::to_string(chapter) + ".jpg",
              [chapter](const PictureEntry& e) { return ChapterPage(e, chapter); });
}
