/*
 * Draws the game's screen pictures and registers each one under its manifest path: title and
 * loading backdrops, the loading bar's states, localised headings and labels, dialog panels, the
 * slider, the dot, the instructions page and two splash marks. RegisterScreens is the only
 * function here with outside linkage. It looks up each localised string once through words and
 * captures it by value in that entry's drawing lambda, so the lambda later needs only its
 * PictureEntry. Backdrops build a Surface, paint a region and then add vignette, grain, logo and
 * creatures in a fixed order; smaller pictures go through DrawSingle with a callback that draws on
 * a cairo context. The helpers in the anonymous namespace share no state, and they place things at
 * fixed pixel coordinates while the picture size comes from the entry.
 */
#include <cmath>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Regions.h"
#include "Registry.h"
#include "Ui.h"

namespace {
// A full turn in radians, used wherever cairo_arc draws a complete circle.
const double kTau = 2 * kPi;

// The game's name as a logo: hand-lettered, golden, with a double outline and a crown of gems.
void DrawLogo(cairo_t* cr, int w, int h, double cx, double cy, double size) {
    // Outer layer: a headline with a wide light outline (13% of size) and a drop shadow. The inner
    // layer drawn later covers all of it except the rim of this outline, and that rim is what
    // gives the double outline.
    TextStyle outer = HeadlineStyle(size);
    outer.outline = Hex(0xFFF6E0);
    outer.outlineWidth = size * 0.13;
    outer.shadowAlpha = 0.6;
    outer.shadowOffset = size * 0.06;
    // The glow goes down first so that both text layers sit on top of it. Its mask is the same
    // text with the shadow turned off, so the glow follows the letter shapes rather than the
    // shadow.
    SoftGlow(cr, w, h, [&](cairo_t* m) {
        TextStyle t = outer;
        t.shadowAlpha = 0;
        t.outline = Rgb{0, 0, 0};
        DrawTextCentred(m, "Quellmarch", cx, cy, t);
    }, 8, 0.6, Hex(0xFFE8A0));
    DrawTextCentred(cr, "Quellmarch", cx, cy, outer);
    // Inner layer at the same centre with a thinner outline and its own top-to-bottom gradient;
    // drawing it after the outer layer is what hides most of the wide outline.
    TextStyle inner = HeadlineStyle(size);
    inner.outlineWidth = size * 0.06;
    inner.shadowAlpha = 0;
    inner.top = Hex(0xFFFCEA);
    inner.bottom = Hex(0xF0A020);
    DrawTextCentred(cr, "Quellmarch", cx, cy, inner);
    // A garland of the seven gems hangs under the name.
    for (int i = 0; i < 7; ++i) {
        // t runs from -3 to 3, so gem 3 sits at cx. With size 84 the gems are 43.68 px apart, the
        // middle one hangs at cy+65.52 and the end ones sit 9*2.1 = 18.9 px higher, so the row
        // sags in the middle like a hung garland.
        const double t = i - 3;
        const double gx = cx + t * size * 0.52, gy = cy + size * 0.78 - t * t * size * 0.025;
        // Each gem first gets a soft shadow in the shape of its own outline, and the gem is then
        // drawn over it.
        SoftShadow(cr, w, h, [&](cairo_t* m) { OutlinePath(m, GemOutline(i, gx, gy, size * 0.4)); cairo_fill(m); }, 1.5,
                   2.5, 3, 0.5);
        DrawGem(cr, i, gx, gy, size * 0.4);
    }
}

// Centres one line of text in a picture of the entry's size, in the ink label style. Headline
// below does the same in the headline style with a larger width allowance subtracted.
TPixmap InkLabel(const PictureEntry& e, const std::string& text, double size) {
    return DrawSingle(e, [&](cairo_t* cr) {
        DrawTextCentred(cr, text, e.width / 2.0, e.height / 2.0, InkLabelStyle(size), e.width - 8);
    });
}

TPixmap Headline(const PictureEntry& e, const std::string& text, double size) {
    return DrawSingle(e, [&](cairo_t* cr) {
        DrawTextCentred(cr, text, e.width / 2.0, e.height / 2.0, HeadlineStyle(size), e.width - 12);
    });
}

void LoadingBar(cairo_t* cr, int w, int h, int mode) {
    // mode 0 empty groove, 1 filling bar, 2 complete (glowing)
    const double r = h / 2.0 - 2;
    // Empty groove: a dark rounded base, an inset well 2 px further in with a vertical gradient,
    // then a stroked rim. It returns before the fill. The radius is half the height less 2, so h
    // 24 gives r 10 and nearly round ends.
    if (mode == 0) {
        RoundedRect(cr, 1, 1, w - 2, h - 2, r);
        SetColour(cr, Hex(0x2A1406));
        cairo_fill(cr);
        RoundedRect(cr, 3, 3, w - 6, h - 6, r - 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, h - 3);
        AddStop(g, 0, Hex(0x1A0A02));
        AddStop(g, 1, Hex(0x5A3A1A));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        RoundedRect(cr, 1, 1, w - 2, h - 2, r);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, Hex(0xE0A63A));
        cairo_stroke(cr);
        return;
    }
    // Fill for modes 1 and 2, drawn in the same 3-pixel inset as the groove's well so that it fits
    // inside it. Mode 2 only lightens the first two stops, and no groove is drawn in this part.
    RoundedRect(cr, 3, 3, w - 6, h - 6, r - 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, h - 3);
    AddStop(g, 0, mode == 2 ? Hex(0xFFFBE0) : Hex(0xFFF0B0));
    AddStop(g, 0.45, mode == 2 ? Hex(0xFFD860) : Hex(0xF6C040));
    AddStop(g, 1, Hex(0xB86A10));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Gems set into the bar at even spacing.
    for (int i = 0; i < 7; ++i) DrawGem(cr, i, w * (i + 0.5) / 7, h / 2.0, h * 0.62);
    // A translucent white band over the top 40% of the inner height serves as the gloss. It is
    // drawn last, so it also lies over the gems.
    RoundedRect(cr, 5, 4, w - 10, (h - 8) * 0.4, r - 3);
    SetColour(cr, Rgb{1, 1, 1}, 0.35);
    cairo_fill(cr);
}

// A framed parchment dialog with a title across the top.
void Dialog(cairo_t* cr, int w, int h, const std::string& title) {
    // Order: shadow, then the wooden frame 6 px in, then parchment clipped to a rounded rect 20 px
    // in, which leaves a 14-pixel frame border. The parchment seed 31 + w gives dialogs of
    // different widths different seeds.
    SoftShadow(cr, w, h, [&](cairo_t* m) { RoundedRect(m, 8, 8, w - 16, h - 16, 18); cairo_fill(m); }, 3, 5, 6, 0.55);
    DrawWoodPlank(cr, 6, 6, w - 12, h - 12, 18, 7);
    // save/restore limits the clip to the parchment alone, so the outline stroke that follows
    // draws the same rect without the clip.
    cairo_save(cr);
    RoundedRect(cr, 20, 20, w - 40, h - 40, 12);
    cairo_clip(cr);
    DrawParchment(cr, w, h, 20, 20, w - 40, h - 40, 31 + w);
    cairo_restore(cr);
    RoundedRect(cr, 20, 20, w - 40, h - 40, 12);
    SetColour(cr, Hex(0x6A4418));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The title is centred 58 px from the top. The flourish and gem below sit at y 86 whatever the
    // dialog's height.
    DrawTextCentred(cr, title, w / 2.0, 58, LabelStyle(34), w - 80);
    // A flourish under the title.
    cairo_move_to(cr, w / 2.0 - 110, 86);
    // Two mirrored curves run out 110 px on either side of the centre and meet at the gem.
    cairo_curve_to(cr, w / 2.0 - 40, 80, w / 2.0 - 20, 94, w / 2.0, 86);
    cairo_curve_to(cr, w / 2.0 + 20, 80, w / 2.0 + 40, 94, w / 2.0 + 110, 86);
    SetColour(cr, Hex(0x8A5A1A), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    DrawGem(cr, 0, w / 2.0, 86, 12);
}

// Everything is placed from (x, y), the board's top-left corner. The frame reaches 10 px past it
// on every side, 170 by 120 in all, and the shadow's mask is sized 800 by 600 whatever the target.
void InstructionsPanel(cairo_t* cr, double x, double y) {
    // A small game board of 3 x 2 cells in a carved wooden frame, where the demonstration
    // plays (the game letters its caption above it at run time, from the text table): the cells look like the game's own bare cells, dark and calm, so that the gems
    // drawn over them read first.
    SoftShadow(cr, 800, 600, [&](cairo_t* m) { RoundedRect(m, x - 10, y - 10, 170, 120, 10); cairo_fill(m); }, 2, 3, 4,
               0.45);
    RoundedRect(cr, x - 10, y - 10, 170, 120, 10);
    cairo_pattern_t* wood = cairo_pattern_create_linear(x, y - 10, x + 40, y + 110);
    AddStop(wood, 0, Hex(0x9A6A3A));
    AddStop(wood, 0.5, Hex(0x6A4220));
    AddStop(wood, 1, Hex(0x4A2C14));
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    // Nine faint curves 14 px apart, from y-8 to y+104, across the frame's width. The board drawn
    // next covers their middle, so they show only on the frame.
    for (int i = 0; i < 9; ++i) {  // wood grain along the frame
        const double gy = y - 8 + i * 14;
        cairo_move_to(cr, x - 8, gy);
        cairo_curve_to(cr, x + 40, gy + 3, x + 110, gy - 3, x + 158, gy + 1);
        SetColour(cr, Hex(0x2A1808), 0.12);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Gold edge set half a pixel inside the frame's rect, with a 1 px smaller size.
    RoundedRect(cr, x - 9.5, y - 9.5, 169, 119, 10);
    SetColour(cr, Hex(0xE8B850), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The cells: smoked walnut with the game's grid lines, shade above, light below.
    cairo_rectangle(cr, x, y, 150, 100);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + 150, y + 100);
    AddStop(g, 0, Hex(0x3A281C));
    AddStop(g, 1, Hex(0x22160E));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            // For each 50-pixel cell: a faint radial sheen offset towards the upper left, then
            // 1-px dark lines on the top and left edges with light lines one pixel further in,
            // which reads as a bevel.
            const double cx = x + c * 50, cy = y + r * 50;
            cairo_pattern_t* sheen = cairo_pattern_create_radial(cx + 17, cy + 15, 2, cx + 25, cy + 25, 34);
            AddStop(sheen, 0, Rgb{1, 1, 1}, 0.08);
            AddStop(sheen, 1, Rgb{1, 1, 1}, 0);
            cairo_rectangle(cr, cx, cy, 50, 50);
            cairo_set_source(cr, sheen);
            cairo_fill(cr);
            cairo_pattern_destroy(sheen);
            cairo_rectangle(cr, cx, cy, 1, 50);
            cairo_rectangle(cr, cx + 1, cy, 49, 1);
            SetColour(cr, Hex(0x140A04), 0.55);
            cairo_fill(cr);
            cairo_rectangle(cr, cx + 1, cy + 1, 1, 49);
            cairo_rectangle(cr, cx + 2, cy + 1, 48, 1);
            SetColour(cr, Hex(0xFFF0C8), 0.14);
            cairo_fill(cr);
        }
    // Gold caps on the frame's corners.
    for (int i = 0; i < 4; ++i) {
        // i%2 chooses the right or left side and i/2 the bottom or top, so i 0..3 give top-left,
        // top-right, bottom-left and bottom-right. The offset of 5 centres each cap in the
        // 10-pixel frame.
        const double kx = i % 2 ? x + 155 : x - 5, ky = i / 2 ? y + 105 : y - 5;
        cairo_arc(cr, kx, ky, 4, 0, 2 * kPi);
        cairo_pattern_t* k = cairo_pattern_create_radial(kx - 1.5, ky - 1.5, 0.5, kx, ky, 4);
        AddStop(k, 0, Hex(0xFFF6C8));
        AddStop(k, 0.5, Hex(0xE8A838));
        AddStop(k, 1, Hex(0x7A4A10));
        cairo_set_source(cr, k);
        cairo_fill(cr);
        cairo_pattern_destroy(k);
    }
}
}  // namespace

// The drawing lambdas run later with only their PictureEntry. Localised text is fetched through
// words here and captured by value; words itself is never captured.
void RegisterScreens(Registry& r, const PictureWords& words) {
    r.Add("graphics/title.jpg", [](const PictureEntry& e) {
        Surface s(e.width, e.height);
        // The first region of the journey, the brick road through the spring meadows.
        PaintRegion(s.surface(), 1);
        // The calmed rectangle, 220..580 by 150..520, is the middle of the picture, where the menu
        // goes; the strength 0.35 is passed straight to CalmBoardArea.
        CalmBoardArea(s.surface(), 220, 150, 580, 520, 0.35);
        Vignette(s.cr(), e.width, e.height, 0.45);
        // Grain goes on before the logo and creatures, so they are drawn over it rather than under
        // it. Seeds 901, 902 and 903 give each backdrop its own grain.
        PaintGrain(s.surface(), 0.025, 2, 901);
        DrawLogo(s.cr(), e.width, e.height, 400, 96, 84);
        // Creatures at play in the meadow, clear of the menu in the middle.
        const double spots[][2] = {{95, 545}, {165, 560}, {640, 552}, {715, 540}};
        const int colours[] = {0, 3, 4, 2};
        for (int i = 0; i < 4; ++i) {
            cairo_save(s.cr());
            // Mirrors about the creature's own x: translate by 2x, then flip, so a point at x maps
            // to 2x - x = x. For spot 640 the origin moves to 1280, and the creature stays at 640
            // but faces the other way.
            if (i >= 2) {  // the right-hand pair runs towards the middle
                cairo_translate(s.cr(), 2 * spots[i][0], 0);
                cairo_scale(s.cr(), -1, 1);
            }
            // Seeds 5, 9, 13 and 17 vary the four creatures, each drawn at size 78.
            DrawCreature(s.cr(), colours[i], spots[i][0], spots[i][1], 78, CreaturePose::Running, 5 + i * 4, 23);
            cairo_restore(s.cr());
        }
        return s.ToPixmap();
    });
    r.Add("graphics/loadingscreen.jpg", [](const PictureEntry& e) {
        Surface s(e.width, e.height);
        PaintRegion(s.surface(), 3);
        Vignette(s.cr(), e.width, e.height, 0.55);
        // A darker band behind the bar and the "Loading" text keeps them readable.
        cairo_rectangle(s.cr(), 0, 440, 800, 160);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 440, 0, 600);
        AddStop(g, 0, Hex(0x1A0E04), 0);
        AddStop(g, 0.4, Hex(0x1A0E04), 0.45);
        AddStop(g, 1, Hex(0x1A0E04), 0.6);
        cairo_set_source(s.cr(), g);
        cairo_fill(s.cr());
        cairo_pattern_destroy(g);
        PaintGrain(s.surface(), 0.025, 2, 902);
        // Logo at y 200. The seven creatures below it stand 70 px apart from x 190 to 610, centred
        // on 400, with y shifted by up to 8 px through sin(1.7 i).
        DrawLogo(s.cr(), e.width, e.height, 400, 200, 96);
        // The creatures peek up from the meadow below the logo.
        for (int i = 0; i < 7; ++i)
            DrawCreature(s.cr(), i, 190 + i * 70, 350 + 8 * std::sin(i * 1.7), 70, CreaturePose::Running, i * 3, 23);
        return s.ToPixmap();
    });
    r.Add("graphics/LoadingBar.png", [](const PictureEntry& e) {
        // Mode 1 alone draws the fill with no groove under it.
        return DrawSingle(e, [&](cairo_t* cr) { LoadingBar(cr, e.width, e.height, 1); });
    });
    r.Add("graphics/LoadingBarempty.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { LoadingBar(cr, e.width, e.height, 0); });
    });
    r.Add("graphics/LoadingBarfinal.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // The groove is drawn first and the glowing fill on top, which gives a full bar in its
            // frame.
            LoadingBar(cr, e.width, e.height, 0);
            LoadingBar(cr, e.width, e.height, 2);
        });
    });
    // The init-capture stores the looked-up string, so the text is fixed when the entry is
    // registered.
    r.Add("graphics/Localised/loading.png", [loading = words("picture loading")](const PictureEntry& e) { return Headline(e, loading, 44); });
    // Looked up once and copied into both the normal and the mouse-over button, so the two
    // pictures carry the same text.
    const std::string clickHere = words("picture clickhere");
    r.Add("graphics/Localised/clickhere.png", [clickHere](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { DrawButton(cr, e.width, e.height, clickHere, ButtonState::Normal, GreenButton(), 26); });
    });
    r.Add("graphics/Localised/clickhereMO.png", [clickHere](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { DrawButton(cr, e.width, e.height, clickHere, ButtonState::Over, GreenButton(), 26); });
    });
    r.Add("graphics/Localised/paused.png", [paused = words("picture paused"), hint = words("picture paused hint")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // Plank inset 20 px. The headline sits 8 px above the centre and the hint 40 px above
            // the bottom edge.
            DrawWoodPlank(cr, 20, 20, e.width - 40, e.height - 40, 20, 3);
            DrawTextCentred(cr, paused, e.width / 2.0, e.height / 2.0 - 8, HeadlineStyle(58), e.width - 60);
            TextStyle small = LabelStyle(16);
            small.outlineWidth = 1.5;
            DrawTextCentred(cr, hint, e.width / 2.0, e.height - 40, small, e.width - 60);
        });
    });
    r.Add("graphics/Localised/go.png", [go = words("picture go")](const PictureEntry& e) { return Headline(e, go, 96); });
    r.Add("graphics/Localised/welldone.png", [done = words("picture welldone")](const PictureEntry& e) { return Headline(e, done, 80); });
    r.Add("graphics/Localised/whatisyourname.png", [title = words("picture whatisyourname")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { Dialog(cr, e.width, e.height, title); });
    });
    r.Add("graphics/dialogpanel.png", [](const PictureEntry& e) {
        // The message and question boxes' panel: the name prompt's frame and parchment
        // without a title, drawn in nine parts by the game so its frame stays 14 pixels wide
        // at any size (the game casts the shadow itself).
        return DrawSingle(e, [&](cairo_t* cr) {
            // The frame starts at the picture's edge, with no shadow, and the parchment starts 14
            // px in. That is the same 14-pixel border the Dialog gets from its insets of 6 and 20.
            // The parchment seed 431 is fixed.
            DrawWoodPlank(cr, 0, 0, e.width, e.height, 18, 7);
            cairo_save(cr);
            RoundedRect(cr, 14, 14, e.width - 28, e.height - 28, 12);
            cairo_clip(cr);
            DrawParchment(cr, e.width, e.height, 14, 14, e.width - 28, e.height - 28, 431);
            cairo_restore(cr);
            RoundedRect(cr, 14, 14, e.width - 28, e.height - 28, 12);
            SetColour(cr, Hex(0x6A4418));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
    });
    r.Add("graphics/Localised/chooseplayer.png", [title = words("picture chooseplayer")](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            Dialog(cr, e.width, e.height, title);
            // The list takes the middle; two creatures keep the margins company.
            DrawCreature(cr, 4, 80, 250, 96, CreaturePose::Running, 4, 23);
            // Translate by the width, then flip, so x maps to width - x. The second creature
            // therefore stands 80 px from the right edge, for example at 520 in a 600-pixel
            // picture, mirrored.
            cairo_save(cr);
            cairo_translate(cr, e.width, 0);
            cairo_scale(cr, -1, 1);
            DrawCreature(cr, 0, 80, 250, 96, CreaturePose::Running, 15, 23);
            cairo_restore(cr);
        });
    });
    r.Add("graphics/Localised/OptionsTop.png", [title = words("picture OptionsTop")](const PictureEntry& e) { return Headline(e, title, 50); });
    r.Add("graphics/Localised/Music.png", [label = words("picture Music")](const PictureEntry& e) { return InkLabel(e, label, 28); });
    r.Add("graphics/Localised/Sound.png", [label = words("picture Sound")](const PictureEntry& e) { return InkLabel(e, label, 28); });
    r.Add("graphics/Localised/Details.png", [label = words("picture Details")](const PictureEntry& e) { return InkLabel(e, label, 28); });
    r.Add("graphics/Localised/FullScreen.png", [label = words("picture FullScreen")](const PictureEntry& e) { return InkLabel(e, label, 28); });
    r.Add("graphics/Localised/instructions.png", [title = words("picture instructions")](const PictureEntry& e) { return Headline(e, title, 60); });
    r.Add("graphics/slider.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // A sunken groove with golden end caps; the knob's centre stays 20 pixels from each end.
            DrawInset(cr, 14, 8, e.width - 28, 8, 4);
            // End caps of radius 8 are centred 10 px in from each end at y 12, the groove's middle
            // (8 + 8/2). Each radial gradient is offset up and left for the lit side.
            for (double x : {10.0, e.width - 10.0}) {
                cairo_arc(cr, x, 12, 8, 0, kTau);
                cairo_pattern_t* g = cairo_pattern_create_radial(x - 2, 9, 1, x, 12, 8);
                AddStop(g, 0, Hex(0xFFF2B0));
                AddStop(g, 1, Hex(0xA8681A));
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        });
    });
    r.Add("graphics/Dot.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // Laid out around (15, 15): a shadow, a dark disc of radius 12, a gold disc of 10.5
            // that leaves a 1.5-pixel rim, then a small gem on top.
            SoftShadow(cr, e.width, e.height, [](cairo_t* m) { cairo_arc(m, 15, 15, 12, 0, kTau); cairo_fill(m); }, 1, 2, 2, 0.5);
            cairo_arc(cr, 15, 15, 12, 0, kTau);
            SetColour(cr, Hex(0x5A3008));
            cairo_fill(cr);
            cairo_arc(cr, 15, 15, 10.5, 0, kTau);
            cairo_pattern_t* g = cairo_pattern_create_radial(11, 10, 1, 15, 15, 11);
            AddStop(g, 0, Hex(0xFFF8D0));
            AddStop(g, 0.5, Hex(0xF0B030));
            AddStop(g, 1, Hex(0x9A5A10));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            DrawGem(cr, 4, 15, 15, 12);
        });
    });
    r.Add("graphics/background.jpg", [](const PictureEntry& e) {
        Surface s(e.width, e.height);
        cairo_t* cr = s.cr();
        PaintRegion(s.surface(), 2);
        Vignette(cr, e.width, e.height, 0.4);
        // A large parchment sheet carries the four lessons.
        SoftShadow(cr, e.width, e.height, [](cairo_t* m) { RoundedRect(m, 62, 100, 676, 470, 16); cairo_fill(m); }, 4, 6, 8, 0.55);
        cairo_save(cr);
        RoundedRect(cr, 62, 100, 676, 470, 16);
        cairo_clip(cr);
        DrawParchment(cr, e.width, e.height, 62, 100, 676, 470, 77);
        cairo_restore(cr);
        RoundedRect(cr, 62, 100, 676, 470, 16);
        SetColour(cr, Hex(0x8A5A1A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // A climbing vine down the middle ties the four lessons together; it ends well
        // above the OK button, which the game places at the foot of the page.
        cairo_move_to(cr, 400, 160);
        // Thirteen 24-pixel steps take the vine from y 160 to 472, swaying up to 7 px either side
        // of x 400.
        for (int i = 1; i <= 13; ++i) cairo_line_to(cr, 400 + 7 * std::sin(i * 0.9), 160 + i * 24);
        SetColour(cr, Hex(0x5A6A2A), 0.8);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int i = 1; i < 13; ++i) {
            // Step 7 lands at y 328, where the large centre gem sits, so no leaf is drawn there.
            // The leaves alternate between two mirrored angles.
            if (i == 7) continue;
            DrawLeaf(cr, 400 + 7 * std::sin(i * 0.9), 160 + i * 24, 13, i % 2 ? -0.5 : kPi + 0.5, i);
        }
        // Gems mark the vine's middle at 328, its top at 158 and its foot at 476.
        DrawGem(cr, 0, 400, 328, 30);
        DrawGem(cr, 4, 400, 158, 18);
        DrawGem(cr, 2, 400, 476, 18);
        // Four demonstration boards, two on each half of the sheet. Each call takes the board's
        // top-left corner.
        InstructionsPanel(cr, 158, 184);
        InstructionsPanel(cr, 518, 184);
        InstructionsPanel(cr, 158, 384);
        InstructionsPanel(cr, 518, 384);
        // Here the grain goes on last, over the sheet, vine and panels.
        PaintGrain(s.surface(), 0.02, 2, 903);
        return s.ToPixmap();
    });
    r.Add("ZorvaneGames.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            // The maker's mark: a faceted gem set in a golden ring with rays, over the name on
            // a ribbon; on transparency for any backdrop.
            const double gx = 280, gy = 104;
            // A blue glow of radius 70 goes behind the ring and is drawn first.
            SoftGlow(cr, e.width, e.height, [&](cairo_t* m) { cairo_arc(m, gx, gy, 70, 0, kTau); cairo_fill(m); }, 30, 0.45,
                     Hex(0x6AC8FF));
            for (int i = 0; i < 16; ++i) {  // rays, longer on the even ones
                // Sixteen thin triangles starting at the top (-π/2). Each has a base 0.1 rad wide
                // at radius 66 and a tip at 80 for odd i or 92 for even i. All of them join one
                // path, which is filled once.
                const double a = i * kTau / 16 - kPi / 2, r0 = 66, r1 = i % 2 ? 80 : 92;
                cairo_move_to(cr, gx + std::cos(a - 0.05) * r0, gy + std::sin(a - 0.05) * r0);
                cairo_line_to(cr, gx + std::cos(a) * r1, gy + std::sin(a) * r1);
                cairo_line_to(cr, gx + std::cos(a + 0.05) * r0, gy + std::sin(a + 0.05) * r0);
                cairo_close_path(cr);
            }
            SetColour(cr, Hex(0xFFE08A), 0.85);
            cairo_fill(cr);
            SoftShadow(cr, e.width, e.height, [&](cairo_t* m) { cairo_arc(m, gx, gy, 64, 0, kTau); cairo_fill(m); }, 3, 4, 6, 0.5);
            // The outer circle and a reversed inner circle together make a ring: under cairo's
            // default winding fill rule, the oppositely wound inner disc is left unfilled.
            cairo_arc(cr, gx, gy, 64, 0, kTau);
            cairo_arc_negative(cr, gx, gy, 54, kTau, 0);
            cairo_pattern_t* ring = cairo_pattern_create_linear(gx - 64, gy - 64, gx + 64, gy + 64);
            AddStop(ring, 0, Hex(0xFFF4C0));
            AddStop(ring, 0.5, Hex(0xE8A828));
            AddStop(ring, 1, Hex(0x8A5008));
            cairo_set_source(cr, ring);
            cairo_fill(cr);
            cairo_pattern_destroy(ring);
            // The well inside the ring is lit from the upper left, and gem 4 at size 84 is drawn
            // over it.
            cairo_arc(cr, gx, gy, 54, 0, kTau);
            cairo_pattern_t* well = cairo_pattern_create_radial(gx - 15, gy - 18, 4, gx, gy, 56);
            AddStop(well, 0, Hex(0x2A5AAA));
            AddStop(well, 1, Hex(0x0A1A44));
            cairo_set_source(cr, well);
            cairo_fill(cr);
            cairo_pattern_destroy(well);
            DrawGem(cr, 4, gx, gy, 84);
            // Ribbon behind the name, its tails folded back.
            const double ry = 226;
            // For each side, a tail starts 218 px out and reaches 42 px further, with a notch 28
            // px out. The tails are drawn before the band, which spans ±230 and so covers their
            // first 12 px.
            for (int side : {-1, 1}) {
                const double tx = gx + side * 218;
                const double tail[] = {tx, ry - 20, tx + side * 42, ry - 20, tx + side * 28, ry + 2, tx + side * 42, ry + 24,
                                       tx, ry + 24};
                PolygonPath(cr, tail, 5);
                SetColour(cr, Hex(0x17306E));
                cairo_fill(cr);
            }
            SoftShadow(cr, e.width, e.height, [&](cairo_t* m) { RoundedRect(m, gx - 230, ry - 30, 460, 56, 10); cairo_fill(m); },
                       3, 4, 6, 0.5);
            RoundedRect(cr, gx - 230, ry - 30, 460, 56, 10);
            cairo_pattern_t* band = cairo_pattern_create_linear(0, ry - 30, 0, ry + 26);
            AddStop(band, 0, Hex(0x3A6AC8));
            AddStop(band, 1, Hex(0x12285E));
            cairo_set_source(cr, band);
            // fill_preserve keeps the band's path, so the gold edge strokes the same rounded rect.
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(band);
            SetColour(cr, Hex(0xF0C050));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            TextStyle t = LabelStyle(50);
            t.top = Hex(0xFFFFFF);
            t.bottom = Hex(0xBCE0FF);
            t.outline = Hex(0x0C2466);
            // The name is centred at ry - 2, the band's vertical middle (ry-30 to ry+26), in
            // white-to-blue with a dark outline.
            DrawTextCentred(cr, "Zorvane Games", gx, ry - 2, t, 420);
        });
    });
    r.Add("TandrySplash.jpg", [](const PictureEntry& e) {
        Surface s(e.width, e.height);
        cairo_t* cr = s.cr();
        // A dark radial backdrop painted over the whole surface; its two circles are slightly
        // offset from each other.
        cairo_pattern_t* g = cairo_pattern_create_radial(400, 280, 40, 400, 300, 520);
        AddStop(g, 0, Hex(0x3A2A5A));
        AddStop(g, 1, Hex(0x0A0612));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Golden motes drifting in the dark, softly out of focus.
        for (int i = 0; i < 40; ++i) {
            // Hash01 with index i, channels 1 to 4 and seed 77 gives each mote its x, its y, a
            // radius from 2 to 11 and a peak alpha of up to 0.35.
            const double x = Hash01(i, 1, 77) * e.width, y = Hash01(i, 2, 77) * e.height, r = 2 + 9 * Hash01(i, 3, 77);
            cairo_pattern_t* m = cairo_pattern_create_radial(x, y, 0, x, y, r);
            AddStop(m, 0, Hex(0xFFD070), 0.35 * Hash01(i, 4, 77));
            AddStop(m, 1, Hex(0xFFD070), 0);
            cairo_set_source(cr, m);
            cairo_arc(cr, x, y, r, 0, kTau);
            cairo_fill(cr);
            cairo_pattern_destroy(m);
        }
        // The halo is painted over the whole surface, but its gradient fades to nothing at radius
        // 150 around (400, 240), the leaf's centre.
        cairo_pattern_t* halo = cairo_pattern_create_radial(400, 240, 10, 400, 240, 150);
        AddStop(halo, 0, Hex(0xFFD880), 0.35);
        AddStop(halo, 1, Hex(0xFFD880), 0);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
        // The publisher's mark: a golden leaf over the name.
        SoftShadow(cr, e.width, e.height, [](cairo_t* m) {
            cairo_translate(m, 400, 240);
            cairo_rotate(m, -0.5);
            cairo_move_to(m, 0, -70);
            cairo_curve_to(m, 60, -40, 60, 40, 0, 70);
            cairo_curve_to(m, -60, 40, -60, -40, 0, -70);
            cairo_fill(m);
        }, 5, 7, 8, 0.6, Rgb{0, 0, 0});
        // save/restore keeps the leaf's translate and its -0.5 rad rotation from reaching the text
        // drawn after it.
        cairo_save(cr);
        cairo_translate(cr, 400, 240);
        cairo_rotate(cr, -0.5);
        cairo_move_to(cr, 0, -70);
        cairo_curve_to(cr, 60, -40, 60, 40, 0, 70);
        cairo_curve_to(cr, -60, 40, -60, -40, 0, -70);
        cairo_pattern_t* leaf = cairo_pattern_create_linear(-50, -70, 50, 70);
        AddStop(leaf, 0, Hex(0xFFF2B0));
        AddStop(leaf, 0.5, Hex(0xF0B030));
        AddStop(leaf, 1, Hex(0x8A5210));
        cairo_set_source(cr, leaf);
        cairo_fill(cr);
        cairo_pattern_destroy(leaf);
        // Midrib, side veins and a lit rim on the upper left edge.
        cairo_move_to(cr, 0, -60);
        // The midrib runs past the tip at 70 down to 85, which leaves a short stem.
        cairo_curve_to(cr, 8, -20, 8, 20, 0, 85);
        SetColour(cr, Hex(0x6A3A08));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            const double y = -40 + i * 22;
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 5, y);
                // Five rows of veins, 22 px apart. Each vein reaches 34 - |i-2|*6: 34 for the
                // middle row and 22 for the first and last, so the veins taper with the leaf. All
                // ten veins are stroked together.
                cairo_curve_to(cr, 5 + side * 14, y - 6, 5 + side * 26, y - 18, 5 + side * (34 - std::abs(i - 2) * 6), y - 30);
            }
        }
        SetColour(cr, Hex(0x8A5210), 0.7);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Redraws the left edge curve in a light colour as the rim; in the rotated frame this edge
        // lies towards the upper left.
        cairo_move_to(cr, 0, -70);
        cairo_curve_to(cr, -60, -40, -60, 40, 0, 70);
        SetColour(cr, Hex(0xFFF8D8), 0.7);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        TextStyle t = LabelStyle(64);
        DrawTextCentred(cr, "Tandry", 400, 380, t);
        TextStyle sub = LabelStyle(22);
        sub.outlineWidth = 1.5;
        DrawTextCentred(cr, "presents", 400, 430, sub);
        // Both rules are subpaths of one path, stroked once, and they leave 120 px clear around
        // the word between them.
        for (int side : {-1, 1}) {  // fine rules either side of "presents"
            cairo_move_to(cr, 400 + side * 60, 432);
            cairo_line_to(cr, 400 + side * 140, 432);
        }
        SetColour(cr, Hex(0xF0C060), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return s.ToPixmap();
    });
}
