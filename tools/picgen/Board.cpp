#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Noise.h"
#include "Registry.h"

namespace {
const double kTau = 2 * kPi;

void Bevel(cairo_t* cr, double x, double y, double w, double h, double r, double width, double lightAlpha,
           double darkAlpha) {
    // Light on the top and left edges, shade on the bottom and right: light from the top left.
    cairo_save(cr);
    RoundedRect(cr, x + width / 2, y + width / 2, w - width, h - width, r);
    cairo_clip(cr);
    cairo_set_line_width(cr, width * 2);
    RoundedRect(cr, x + width / 2 + 1, y + width / 2 + 1, w - width, h - width, r);
    SetColour(cr, Rgb{0, 0, 0}, darkAlpha);
    cairo_stroke(cr);
    RoundedRect(cr, x + width / 2 - 1, y + width / 2 - 1, w - width, h - width, r);
    SetColour(cr, Rgb{1, 1, 0.9}, lightAlpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

void DrawBrickTile(cairo_t* cr, double x, double y, double size) {
    const double k = size / 50;
    // A worn sandstone flagstone, muted and mid-light (lightness about 52 of 100): clearly
    // lighter than a cleared cell's dark glass, so a player sees at a glance what is left to
    // clear, yet greyer and flatter than every gem, so the gems still win the eye. Only a
    // soft rim and two faint joints: a busy pattern under moving gems tires the eye.
    cairo_rectangle(cr, x, y, size, size);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + size, y + size);
    AddStop(g, 0, Hex(0x9C8674));
    AddStop(g, 0.55, Hex(0x8E7A6A));
    AddStop(g, 1, Hex(0x7F6C5E));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Quiet mottling: a few soft, darker and lighter patches.
    for (int i = 0; i < 7; ++i) {
        const double px = x + (6 + 38 * Hash01(i, 1, 91)) * k, py = y + (6 + 38 * Hash01(i, 2, 91)) * k;
        const double pr = (6 + 8 * Hash01(i, 3, 91)) * k;
        cairo_pattern_t* m = cairo_pattern_create_radial(px, py, 0, px, py, pr);
        const bool light = i % 2 == 0;
        AddStop(m, 0, light ? Hex(0xB8A492) : Hex(0x6E5E50), 0.2);
        AddStop(m, 1, light ? Hex(0xB8A492) : Hex(0x6E5E50), 0);
        cairo_set_source(cr, m);
        cairo_arc(cr, px, py, pr, 0, kTau);
        cairo_fill(cr);
        cairo_pattern_destroy(m);
    }
    // Two faint joints, each a shaded groove with a light lip below it.
    auto joint = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, 1.2 * k);
        SetColour(cr, Hex(0x3A2C24), 0.28);
        cairo_stroke(cr);
        cairo_move_to(cr, x0 + 0.8 * k, y0 + 1.1 * k);
        cairo_line_to(cr, x1 + 0.8 * k, y1 + 1.1 * k);
        cairo_set_line_width(cr, 0.8 * k);
        SetColour(cr, Hex(0xD8C4AE), 0.16);
        cairo_stroke(cr);
    };
    joint(x + 4 * k, y + 27 * k, x + 46 * k, y + 26 * k);
    joint(x + 19 * k, y + 4 * k, x + 20 * k, y + 26 * k);
    joint(x + 33 * k, y + 27 * k, x + 32 * k, y + 46 * k);
    Bevel(cr, x + 1 * k, y + 1 * k, size - 2 * k, size - 2 * k, 4 * k, 2.2 * k, 0.22, 0.32);
}

namespace {
// One pointed leaf with a midrib, its base at (x, y), pointing along `angle`.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb colour, Rgb outline = Hex(0x1E3012)) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = length * 0.42;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, w * 0.8, length * 0.3, w, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -w, 0, w);
    AddStop(g, 0, Lighten(colour, 0.25));
    AddStop(g, 1, Darken(colour, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, outline, 0.8);
    cairo_set_line_width(cr, std::max(0.6, length * 0.06));
    cairo_stroke(cr);
    cairo_move_to(cr, length * 0.08, 0);
    cairo_line_to(cr, length * 0.85, 0);
    SetColour(cr, Hex(0xD8E8A0), 0.45);
    cairo_set_line_width(cr, std::max(0.5, length * 0.05));
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

namespace {
// The vine mat's leaves: pale sage and straw, well clear of the emerald gem's deep green.
const Rgb kVineLeaves[3] = {Hex(0xA8B46A), Hex(0x94A45C), Hex(0xBCC078)};
}  // namespace

void DrawLeaf(cairo_t* cr, double x, double y, double length, double angle, int shade) {
    const Rgb shades[] = {Hex(0x6E8A3A), Hex(0x5C7A30), Hex(0x84984A)};
    Leaf(cr, x, y, length, angle, shades[((shade % 3) + 3) % 3]);
}

void DrawArmourTile(cairo_t* cr, double x, double y, double size) {
    const double k = size / 50;
    // Vines overgrowing the brick: a second layer a match must cut before the brick breaks.
    // A pale, dry straw-and-sage mat, lighter than the bare brick (so the three grounds step
    // cleared < brick < vines in lightness, even in greyscale) and much lighter than the
    // deep emerald, so green gems and creatures stand out on it; a wreath of leaves round
    // the rim makes the cell read as overgrown at a glance, even with a gem on it.
    DrawBrickTile(cr, x, y, size);
    cairo_rectangle(cr, x, y, size, size);
    cairo_pattern_t* mat = cairo_pattern_create_radial(x + size / 2, y + size / 2, size * 0.15, x + size / 2,
                                                       y + size / 2, size * 0.75);
    AddStop(mat, 0, Hex(0xCACAA0), 0.82);
    AddStop(mat, 1, Hex(0xB6B88C), 0.9);
    cairo_set_source(cr, mat);
    cairo_fill(cr);
    cairo_pattern_destroy(mat);
    struct Stem {
        double x0, y0, c1x, c1y, c2x, c2y, x1, y1;
    };
    // Stems creep round the rim and across two corners.
    const Stem stems[] = {{-2, 8, 14, -2, 30, 10, 52, 4},
                          {-2, 44, 10, 30, 22, 54, 38, 50},
                          {46, 52, 54, 36, 40, 20, 50, 14},
                          {6, 52, -4, 30, 8, 14, 2, -2}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& st : stems) {
        cairo_move_to(cr, x + st.x0 * k, y + st.y0 * k);
        cairo_curve_to(cr, x + st.c1x * k, y + st.c1y * k, x + st.c2x * k, y + st.c2y * k, x + st.x1 * k, y + st.y1 * k);
        cairo_set_line_width(cr, 3.6 * k);
        SetColour(cr, Hex(0x66703C));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.8 * k);
        SetColour(cr, Hex(0xB4BE74));
        cairo_stroke(cr);
    }
    // Tendril curls.
    for (int i = 0; i < 2; ++i) {
        const double cx = x + (i ? 38 : 12) * k, cy = y + (i ? 40 : 12) * k;
        cairo_arc(cr, cx, cy, 3 * k, i ? 0 : kPi, (i ? 0 : kPi) + 1.6 * kPi);
        SetColour(cr, Hex(0x6E7A3A));
        cairo_set_line_width(cr, 1.2 * k);
        cairo_stroke(cr);
    }
    // A wreath of leaves round the rim, pointing along it.
    const int leaves = 18;
    for (int i = 0; i < leaves; ++i) {
        const double t = (i + 0.5 * Hash01(i, 1, 43)) / leaves;  // position round the square, 0..1
        const double side = t * 4;
        const int edge = static_cast<int>(side) % 4;
        const double u = side - std::floor(side), inset = (3 + 3 * Hash01(i, 2, 43)) * k;
        double px, py, along;
        switch (edge) {
            case 0: px = u * size; py = inset; along = 0; break;
            case 1: px = size - inset; py = u * size; along = kPi / 2; break;
            case 2: px = size - u * size; py = size - inset; along = kPi; break;
            default: px = inset; py = size - u * size; along = -kPi / 2; break;
        }
        const double angle = along + (Hash01(i, 3, 43) - 0.5) * 1.4 + (i % 2 ? 0.5 : -0.5);
        Leaf(cr, x + px, y + py, (10 + 4 * Hash01(i, 4, 43)) * k, angle, kVineLeaves[i % 3], Hex(0x5E6C32));
    }
}

void DrawChain(cairo_t* cr, int colour, double x, double y, double size) {
    const double k = size / 50;
    // Every lock wears the same iron chain: the gem's colour shows through the links, and a
    // tint would only suggest a meaning the chains do not have.
    (void)colour;
    // A short chain across each corner only, from the rim towards the gem, so that the gem's
    // shape and colour stay in plain sight; the bottom right one runs into the padlock.
    for (int corner = 0; corner < 4; ++corner) {
        const double sx = corner % 2 ? 1 : -1, sy = corner / 2 ? 1 : -1;
        cairo_save(cr);
        cairo_translate(cr, x + size / 2 + sx * 19 * k, y + size / 2 + sy * 19 * k);
        cairo_rotate(cr, sx * sy > 0 ? kPi / 4 : -kPi / 4);
        for (int i = 0; i < 2; ++i) {
            const double lx = (i - 0.5) * 8 * k;
            cairo_save(cr);
            cairo_translate(cr, lx, 0);
            if (i == 0) {
                RoundedRect(cr, -5 * k, -3.4 * k, 10 * k, 6.8 * k, 3.4 * k);
                SetColour(cr, Hex(0x22222A));
                cairo_set_line_width(cr, 4 * k);
                cairo_stroke_preserve(cr);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, -3.4 * k, 0, 3.4 * k);
                AddStop(g, 0, Hex(0xDDE2EA));
                AddStop(g, 1, Hex(0x5A6070));
                cairo_set_source(cr, g);
                cairo_set_line_width(cr, 2.4 * k);
                cairo_stroke(cr);
                cairo_pattern_destroy(g);
            } else {
                RoundedRect(cr, -5 * k, -1.6 * k, 10 * k, 3.2 * k, 1.6 * k);
                SetColour(cr, Hex(0x2A2A30));
                cairo_fill_preserve(cr);
                SetColour(cr, Hex(0xA0A8B4));
                cairo_set_line_width(cr, 0.9 * k);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}

void DrawCornerPadlock(cairo_t* cr, double x, double y, double size) {
    DrawPadlock(cr, x + size * 0.78, y + size * 0.72, size * 0.36, 0);
}

void DrawPadlock(cairo_t* cr, double cx, double cy, double size, double open) {
    const double k = size / 24;
    // Shackle.
    cairo_save(cr);
    cairo_translate(cr, 0, -open * 5 * k);
    cairo_arc(cr, cx, cy - 3 * k, 6.5 * k, kPi, 0);
    cairo_line_to(cr, cx + 6.5 * k, cy + 2 * k);
    cairo_move_to(cr, cx - 6.5 * k, cy + 2 * k);
    cairo_line_to(cr, cx - 6.5 * k, cy - 3 * k);
    cairo_set_line_width(cr, 4 * k);
    SetColour(cr, Hex(0x3A3E48));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2 * k);
    SetColour(cr, Hex(0xC8D0DC));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Body.
    RoundedRect(cr, cx - 10 * k, cy - 1 * k, 20 * k, 15 * k, 3 * k);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 10 * k, cy, cx + 10 * k, cy + 14 * k);
    AddStop(g, 0, Hex(0xFFE9A0));
    AddStop(g, 0.4, Hex(0xE6A82C));
    AddStop(g, 1, Hex(0x8A5210));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x4A2A08));
    cairo_set_line_width(cr, 1.2 * k);
    cairo_stroke(cr);
    // Keyhole.
    cairo_arc(cr, cx, cy + 5 * k, 2 * k, 0, kTau);
    cairo_move_to(cr, cx - 1.2 * k, cy + 6 * k);
    cairo_line_to(cr, cx + 1.2 * k, cy + 6 * k);
    cairo_line_to(cr, cx + 1.6 * k, cy + 10 * k);
    cairo_line_to(cr, cx - 1.6 * k, cy + 10 * k);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x3A1E06));
    cairo_fill(cr);
    SetColour(cr, Rgb{1, 1, 1}, 0.6);
    cairo_arc(cr, cx - 6.5 * k, cy + 2 * k, 1.3 * k, 0, kTau);
    cairo_fill(cr);
}

namespace {
void ArrowPointer(cairo_t* cr, double scale) {
    // A golden arrow with a dark outline; its tip is the top-left pixel (the hot spot).
    const double pts[] = {1, 1, 1, 22, 6.5, 17, 10.5, 26, 14.5, 24.3, 10.6, 15.6, 18, 15.6};
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    SoftShadow(cr, 40, 40, [&](cairo_t* m) {
        cairo_scale(m, scale, scale);
        PolygonPath(m, pts, 7);
        cairo_fill(m);
    }, 1.5, 2, 2, 0.5);
    PolygonPath(cr, pts, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(1, 1, 14, 24);
    AddStop(g, 0, Hex(0xFFF6D0));
    AddStop(g, 0.5, Hex(0xF6C040));
    AddStop(g, 1, Hex(0xC07818));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.4);
    SetColour(cr, Hex(0x3E2008));
    cairo_stroke(cr);
    cairo_move_to(cr, 3, 5);
    cairo_line_to(cr, 3, 17);
    SetColour(cr, Rgb{1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

void RegisterBoard(Registry& r) {
    r.Add("graphics/pointer.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { ArrowPointer(cr, 1.0); });
    });
    r.Add("graphics/pointersmall.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { ArrowPointer(cr, 0.7); });
    });
    r.Add("graphics/Brick.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { DrawBrickTile(cr, 0, 0, 50); });
    });
    r.Add("graphics/armour.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { DrawArmourTile(cr, 0, 0, 50); });
    });
    r.Add("graphics/CellPane.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // Deep smoked walnut glass, warm to sit with the wood and gold, and nearly opaque:
            // a cleared cell must read clearly darker than a brick whatever the chapter's
            // background behind it. Only the cell's own 50 pixels, so panes never overlap.
            cairo_rectangle(cr, 1, 1, 50, 50);
            cairo_pattern_t* g = cairo_pattern_create_linear(1, 1, 51, 51);
            AddStop(g, 0, Hex(0x34241A), 0.86);
            AddStop(g, 1, Hex(0x1E140E), 0.90);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_rectangle(cr, 1, 1, 50, 50);
            cairo_pattern_t* s = cairo_pattern_create_radial(18, 16, 2, 26, 26, 34);
            AddStop(s, 0, Rgb{1, 1, 1}, 0.10);
            AddStop(s, 1, Rgb{1, 1, 1}, 0);
            cairo_set_source(cr, s);
            cairo_fill(cr);
            cairo_pattern_destroy(s);
        });
    });
    // Grid lines: each cell draws its left and top line (two pixels: shade, then a light edge);
    // the right side, bottom and corner pieces close the last column and row.
    r.Add("graphics/Cell.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            SetColour(cr, Hex(0x24140A), 0.45);
            cairo_rectangle(cr, 0, 0, 1, 52);
            cairo_rectangle(cr, 1, 0, 51, 1);
            cairo_fill(cr);
            SetColour(cr, Hex(0xFFF0C8), 0.22);
            cairo_rectangle(cr, 1, 1, 1, 51);
            cairo_rectangle(cr, 2, 1, 50, 1);
            cairo_fill(cr);
        });
    });
    r.Add("graphics/CellRightSide.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            SetColour(cr, Hex(0x24140A), 0.45);
            cairo_rectangle(cr, 0, 0, 1, 52);
            cairo_fill(cr);
            SetColour(cr, Hex(0xFFF0C8), 0.22);
            cairo_rectangle(cr, 1, 1, 1, 51);
            cairo_fill(cr);
        });
    });
    r.Add("graphics/CellBottom.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            SetColour(cr, Hex(0x24140A), 0.45);
            cairo_rectangle(cr, 0, 0, 52, 1);
            cairo_fill(cr);
            SetColour(cr, Hex(0xFFF0C8), 0.22);
            cairo_rectangle(cr, 1, 1, 51, 1);
            cairo_fill(cr);
        });
    });
    r.Add("graphics/CellCorner.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            SetColour(cr, Hex(0x24140A), 0.45);
            cairo_rectangle(cr, 0, 0, 1, 1);
            cairo_fill(cr);
            SetColour(cr, Hex(0xFFF0C8), 0.22);
            cairo_rectangle(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        });
    });
    r.Add("graphics/diagonalmask.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // A drag counts only well inside a cell, so crossing a corner does not pick a side neighbour.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_arc(cr, 25, 25, 19, 0, kTau);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        });
    });
    r.Add("graphics/cursor.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // A golden frame with bright corner brackets around the selected cell.
            SoftGlow(cr, 60, 60, [](cairo_t* m) {
                cairo_set_line_width(m, 4);
                RoundedRect(m, 5, 5, 50, 50, 8);
                cairo_stroke(m);
            }, 4, 0.8, Hex(0xFFD860));
            cairo_set_line_width(cr, 3.5);
            RoundedRect(cr, 5, 5, 50, 50, 8);
            SetColour(cr, Hex(0x7A4A08));
            cairo_stroke(cr);
            cairo_set_line_width(cr, 2);
            RoundedRect(cr, 5, 5, 50, 50, 8);
            cairo_pattern_t* g = cairo_pattern_create_linear(5, 5, 55, 55);
            AddStop(g, 0, Hex(0xFFFBE0));
            AddStop(g, 0.5, Hex(0xFFD040));
            AddStop(g, 1, Hex(0xE09418));
            cairo_set_source(cr, g);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
            for (int i = 0; i < 4; ++i) {
                const double x = i % 2 ? 55 : 5, y = i / 2 ? 55 : 5;
                const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
                cairo_move_to(cr, x + sx * 14, y - sy * 2.5);
                cairo_line_to(cr, x - sx * 2.5, y - sy * 2.5);
                cairo_line_to(cr, x - sx * 2.5, y + sy * 14);
                cairo_set_line_width(cr, 4.5);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                SetColour(cr, Hex(0x7A4A08));
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 2.5);
                SetColour(cr, Hex(0xFFF2B0));
                cairo_stroke(cr);
            }
        });
    });
    r.Add("graphics/BonusHighlight.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_radial(25, 25, 4, 25, 25, 25);
            AddStop(g, 0, Hex(0xFFF4C0), 0.85);
            AddStop(g, 0.55, Hex(0xFFC040), 0.5);
            AddStop(g, 1, Hex(0xFF9020), 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        });
    });
    r.Add("graphics/BonusHighlightMid.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            for (int i = 0; i < 12; ++i) {  // soft rays
                const double a = i * kTau / 12;
                cairo_move_to(cr, 22, 22);
                cairo_arc(cr, 22, 22, 22, a - 0.12, a + 0.12);
                cairo_close_path(cr);
            }
            cairo_pattern_t* g = cairo_pattern_create_radial(22, 22, 2, 22, 22, 22);
            AddStop(g, 0, Rgb{1, 1, 0.9}, 0.7);
            AddStop(g, 1, Hex(0xFFD060), 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        });
    });
    r.Add("graphics/chainstrip.png", [](const PictureEntry& e) {
        return DrawStrip(e, [](cairo_t* cr, int f) { DrawChain(cr, f, 0, 0, 50); });
    });
    r.Add("graphics/lock.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // Small and in a corner: the gem under it must stay recognisable.
            SoftShadow(cr, 50, 50, [](cairo_t* m) { DrawCornerPadlock(m, 0, 0, 50); }, 1.2, 1.5, 2, 0.5);
            DrawCornerPadlock(cr, 0, 0, 50);
        });
    });
}
