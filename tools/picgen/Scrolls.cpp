#include <cmath>
#include <string>

#include "Art.h"
#include "Landscape.h"
#include "Noise.h"
#include "Registry.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;

// The parchment sheet of the scrolls: ragged left and right edges, browned rims.
void ScrollSheet(cairo_t* cr, int w, int h, std::uint32_t seed) {
    Surface sheet(w, h);
    cairo_t* s = sheet.cr();
    cairo_move_to(s, 14, 0);
    for (int y = 0; y <= h; y += 6) cairo_line_to(s, 10 + 6 * Fbm(y / 30.0, 1, 2, seed), y);
    for (int y = h; y >= 0; y -= 6) cairo_line_to(s, w - 10 - 6 * Fbm(y / 30.0, 2, 2, seed), y);
    cairo_close_path(s);
    cairo_clip(s);
    DrawParchment(s, w, h, 0, 0, w, h, seed);
    // Faint ruled border.
    RoundedRect(s, 30, 12, w - 60, h - 24, 8);
    SetColour(s, Hex(0x9A6A2A), 0.45);
    cairo_set_line_width(s, 1.5);
    cairo_stroke(s);
    cairo_set_source_surface(cr, sheet.surface(), 0, 0);
    cairo_paint(cr);
}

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

// A small board of cells for the hint illustrations; `gems` holds gem codes per cell:
// 1..7 gem colours, 8..14 bonuses, 0 empty; `bricks` marks golden cells.
void MiniBoard(cairo_t* cr, double x, double y, int cols, int rows, double cell, const int* gems, const int* bricks) {
    SoftShadow(cr, 400, 360, [&](cairo_t* m) { RoundedRect(m, x - 4, y - 4, cols * cell + 8, rows * cell + 8, 6); cairo_fill(m); },
               2, 3, 3, 0.4);
    RoundedRect(cr, x - 4, y - 4, cols * cell + 8, rows * cell + 8, 6);
    SetColour(cr, Hex(0xDCDCDC));
    cairo_fill(cr);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            const double cx = x + c * cell, cy = y + r * cell;
            if (bricks && bricks[i] == 2) DrawArmourTile(cr, cx, cy, cell);
            else if (bricks && bricks[i]) DrawBrickTile(cr, cx, cy, cell);
            else {
                cairo_rectangle(cr, cx, cy, cell, cell);
                SetColour(cr, Hex(0x2E2240), 0.9);
                cairo_fill(cr);
            }
            cairo_rectangle(cr, cx, cy, cell, 1);
            cairo_rectangle(cr, cx, cy, 1, cell);
            SetColour(cr, Hex(0x24140A), 0.5);
            cairo_fill(cr);
            const int g = gems ? gems[i] : 0;
            if (g >= 1 && g <= 7) DrawGem(cr, g - 1, cx + cell / 2, cy + cell / 2, cell * 0.84);
            else if (g >= 8) DrawBonusItem(cr, g, cx + cell / 2, cy + cell / 2, cell * 0.88, 0);
        }
}

struct Hint {
    const char* path;
    const char* title;
    const char* body;
    int kind;
};

const Hint kHints[] = {
    {"graphics/hints/hint_lion.png", "The Lion Medallion",
     "Click the lion and it roars, breaking all eight gems around it.", 0},
    {"graphics/hints/hint_key.png", "The Golden Key", "Click the key, then click a locked gem to set it free.", 1},
    {"graphics/hints/hint_fireball.png", "The Fireball", "Click the fireball to send flames along its whole row.", 2},
    {"graphics/hints/hint_axe.png", "The Axe",
     "Click the axe, then click any cell to chop away one layer of brick.", 3},
    {"graphics/hints/hint_tornado.png", "The Whirlwind",
     "Click the whirlwind and a tornado sweeps down its column.", 4},
    {"graphics/hints/hint_doubleaxe.png", "Armour Plates",
     "Armour guards the gold beneath it. It takes two hits: one for the plate, one for the brick.", 5},
    {"graphics/hints/hint_star.png", "The Wishing Star", "Click the star, then click any gem to make it vanish.", 6},
    {"graphics/hints/hint_vines.png", "Locked Gems",
     "Chained gems cannot move. Match them with gems of their colour to break the chains.", 7},
    {"graphics/hints/hint_gaugefull.png", "The Gauge is Full!",
     "Now you may swap gems diagonally. Make matches to fill the gauge again.", 8},
    {"graphics/hints/hint_removebricks.png", "Almost There!",
     "Only a few golden bricks are left. Make your matches right on top of them.", 9},
    {"graphics/localised/hint_hint.png", "Need a Hint?",
     "Stuck? Press the Hint button at the top of the screen and a good move will glow.", 10},
};

void HintPicture(cairo_t* cr, int kind) {
    const double cell = 40;
    const double bx = 200 - 1.5 * cell, by = 70;
    switch (kind) {
        case 0: {
            const int g[] = {1, 4, 2, 6, 8, 3, 5, 7, 1};
            MiniBoard(cr, bx, by - 6, 3, 3, cell, g, nullptr);
            cairo_arc(cr, 200, by - 6 + 1.5 * cell, cell * 1.45, 0, kTau);
            SetColour(cr, Hex(0xFFE080), 0.9);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case 1: {
            const int g[] = {3, 4, 14, 5, 2, 6};
            MiniBoard(cr, 200 - 1.5 * cell, by + 10, 3, 2, cell, g, nullptr);
            DrawChain(cr, 1, 200 - 1.5 * cell + cell, by + 10 + cell, cell);
            DrawPadlock(cr, 200 - 1.5 * cell + cell * 1.5, by + 10 + cell * 1.6, cell * 0.5, 0.6);
            break;
        }
        case 2: {
            const int g[] = {1, 5, 9, 3, 6};
            MiniBoard(cr, 200 - 2.5 * cell, by + 28, 5, 1, cell, g, nullptr);
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, 200 + side * 2.0 * cell, by + 28 + cell / 2);
                cairo_scale(cr, side, 1);
                cairo_move_to(cr, -cell * 0.9, 0);
                cairo_line_to(cr, cell * 0.3, 0);
                SetColour(cr, Hex(0xFF9A30), 0.8);
                cairo_set_line_width(cr, 6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            break;
        }
        case 3: {
            const int g[] = {2, 13, 4, 6, 0, 1};
            const int b[] = {0, 0, 0, 1, 1, 1};
            MiniBoard(cr, 200 - 1.5 * cell, by + 10, 3, 2, cell, g, b);
            break;
        }
        case 4: {
            const int g[] = {3, 10, 5, 7, 2, 1, 4, 6, 3};
            MiniBoard(cr, bx, by - 6, 3, 3, cell, g, nullptr);
            cairo_move_to(cr, 200, by + 2.6 * cell);
            cairo_line_to(cr, 200, by + 3.2 * cell);
            SetColour(cr, Hex(0x5A3A1A));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case 5: {
            const int b[] = {2, 1, 0};
            MiniBoard(cr, 200 - 1.5 * cell, by + 28, 3, 1, cell, nullptr, b);
            DrawBonusItem(cr, 13, 200 - 2.6 * cell, by + 20, cell, 0);
            DrawBonusItem(cr, 13, 200 + 2.6 * cell, by + 20, cell, 0);
            break;
        }
        case 6: {
            const int g[] = {1, 11, 3, 4, 5, 6};
            MiniBoard(cr, 200 - 1.5 * cell, by + 10, 3, 2, cell, g, nullptr);
            StarPath(cr, 200 + cell, by + 10 + cell * 1.5, 14, 3, 4, 0);
            SetColour(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            break;
        }
        case 7: {
            const int g[] = {5, 5, 2, 3, 4, 5};
            MiniBoard(cr, 200 - 1.5 * cell, by + 10, 3, 2, cell, g, nullptr);
            DrawChain(cr, 4, 200 + 0.5 * cell, by + 10, cell);
            DrawPadlock(cr, 200 + cell, by + 10 + cell * 0.65, cell * 0.5, 0);
            break;
        }
        case 8: {
            const int g[] = {2, 6, 6, 2};
            MiniBoard(cr, 200 - cell, by + 10, 2, 2, cell, g, nullptr);
            cairo_move_to(cr, 200 - cell * 0.5, by + 10 + cell * 0.5);
            cairo_line_to(cr, 200 + cell * 0.5, by + 10 + cell * 1.5);
            SetColour(cr, Rgb{1, 1, 1}, 0.9);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 200 + 1.6 * cell, by + 14);
            cairo_scale(cr, 1.3, 1.3);
            DrawGauge(cr, true, true);
            cairo_restore(cr);
            break;
        }
        case 9: {
            const int g[] = {1, 2, 3, 4, 5, 6, 7, 1};
            const int b[] = {0, 0, 1, 0, 0, 0, 0, 1};
            MiniBoard(cr, 200 - 2 * cell, by + 10, 4, 2, cell, g, b);
            break;
        }
        default: {
            ButtonLook look = GoldButton();
            cairo_save(cr);
            cairo_translate(cr, 200 - 60, by + 6);
            DrawButton(cr, 120, 44, "Hint", ButtonState::Over, look, 22);
            cairo_restore(cr);
            const int g[] = {4, 4, 1, 3, 5, 4};
            MiniBoard(cr, 200 - 1.5 * cell, by + 60, 3, 2, cell * 0.9, g, nullptr);
            break;
        }
    }
}
}  // namespace

void RegisterScrolls(Registry& r) {
    r.Add("graphics/scrollbody.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { ScrollSheet(cr, e.width, e.height, 55); });
    });
    r.Add("graphics/scrolltop.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { Roller(cr, e.width, e.height, true); });
    });
    r.Add("graphics/scrollbottom.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) { Roller(cr, e.width, e.height, false); });
    });
    r.Add("graphics/click.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            DrawTextCentred(cr, "Click to continue", e.width / 2.0, e.height / 2.0, LabelStyle(26), e.width - 8);
        });
    });
    r.Add("graphics/Localised/levelcomplete.png", [](const PictureEntry& e) {
        return DrawSingle(e, [&](cairo_t* cr) {
            DrawTextCentred(cr, "Level Complete!", e.width / 2.0, e.height / 2.0, HeadlineStyle(62), e.width - 12);
        });
    });
    for (const auto& hint : kHints) {
        r.Add(hint.path, [hint](const PictureEntry& e) {
            return DrawSingle(e, [&](cairo_t* cr) {
                ScrollSheet(cr, e.width, e.height, 60 + hint.kind);
                TextStyle title = LabelStyle(28);
                DrawTextCentred(cr, hint.title, e.width / 2.0, 40, title, e.width - 80);
                HintPicture(cr, hint.kind);
                DrawParagraph(cr, hint.body, e.width / 2.0, 218, 290, Font::Bold, 17, 22, Hex(0x4A2A0A));
            });
        });
    }
}
