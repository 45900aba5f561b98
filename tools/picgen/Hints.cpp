// The hint scroll pictures: a before-and-after diagram of what the item or rule does, with
// the title and text of the game's own text table painted below it, so the picture and the
// words a player reads never disagree.
#include <cmath>
#include <iterator>
#include <string>

#include "Art.h"
#include "Hints.h"
#include "Registry.h"
#include "Scrolls.h"
#include "Ui.h"

namespace {
const double kTau = 2 * kPi;

// Codes of a diagram board. Gems: 0 empty, 1..7 gem colours, 8..14 bonus items, negative a
// padlocked gem of that colour. Ground: 0 bare cell, 1 brick, 2 brick under vines.
struct Diagram {
    int cols, rows;
    const int* gems;
    const int* ground;
};

void DrawDiagram(cairo_t* cr, double x, double y, double cell, const Diagram& d) {
    const double w = d.cols * cell, h = d.rows * cell;
    SoftShadow(cr, 400, 360, [&](cairo_t* m) { RoundedRect(m, x - 3, y - 3, w + 6, h + 6, 5); cairo_fill(m); }, 2, 3, 3,
               0.4);
    RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 5);
    SetColour(cr, Hex(0xDCDCDC));
    cairo_fill(cr);
    for (int r = 0; r < d.rows; ++r)
        for (int c = 0; c < d.cols; ++c) {
            const int i = r * d.cols + c;
            const double cx = x + c * cell, cy = y + r * cell;
            const int ground = d.ground ? d.ground[i] : 0;
            if (ground == 2) DrawArmourTile(cr, cx, cy, cell);
            else if (ground == 1) DrawBrickTile(cr, cx, cy, cell);
            else {
                cairo_rectangle(cr, cx, cy, cell, cell);
                SetColour(cr, Hex(0x2C1E15), 0.92);
                cairo_fill(cr);
            }
            cairo_rectangle(cr, cx, cy, cell, 1);
            cairo_rectangle(cr, cx, cy, 1, cell);
            SetColour(cr, Hex(0x24140A), 0.5);
            cairo_fill(cr);
            const int g = d.gems ? d.gems[i] : 0;
            const int colour = std::abs(g);
            if (colour >= 1 && colour <= 7) DrawGem(cr, colour - 1, cx + cell / 2, cy + cell / 2, cell * 0.84);
            else if (g >= 8) DrawBonusItem(cr, g, cx + cell / 2, cy + cell / 2, cell * 0.88, 0);
            if (g < 0) {
                DrawChain(cr, colour - 1, cx, cy, cell);
                DrawCornerPadlock(cr, cx, cy, cell);
            }
        }
}

// A burst where a gem was destroyed: short rays and a soft flash.
void Burst(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(g, 0, Hex(0xFFF8D8), 0.9);
    AddStop(g, 1, Hex(0xFFC040), 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kTau / 8 + 0.2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.35, cy + std::sin(a) * r * 0.35);
        cairo_line_to(cr, cx + std::cos(a) * r * (i % 2 ? 0.7 : 0.9), cy + std::sin(a) * r * (i % 2 ? 0.7 : 0.9));
    }
    SetColour(cr, Hex(0xFFF4C0), 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A bold ink arrow from (x0, y0) to (x1, y1); `both` puts a head at each end.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width, bool both = false) {
    const double a = std::atan2(y1 - y0, x1 - x0), head = width * 2.6;
    auto tip = [&](double x, double y, double dir) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(dir - 0.5) * head, y - std::sin(dir - 0.5) * head);
        cairo_line_to(cr, x - std::cos(dir + 0.5) * head, y - std::sin(dir + 0.5) * head);
        cairo_close_path(cr);
    };
    const double inset = head * 0.7;
    cairo_move_to(cr, x0 + (both ? std::cos(a) * inset : 0), y0 + (both ? std::sin(a) * inset : 0));
    cairo_line_to(cr, x1 - std::cos(a) * inset, y1 - std::sin(a) * inset);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2.4);
    SetColour(cr, Hex(0x3A1E08), 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    cairo_stroke(cr);
    tip(x1, y1, a);
    if (both) tip(x0, y0, a + kPi);
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x3A1E08), 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// "Before -> after": the parchment arrow between two diagrams.
void ThenArrow(cairo_t* cr, double x, double y) { Arrow(cr, x - 13, y, x + 13, y, Hex(0xE8B040), 6); }

constexpr double kClickOffset = 6;

// A click marker: the game's golden pointer with a numbered badge when the order matters.
void Click(cairo_t* cr, double x, double y, int number) {
    // Aimed at the lower right of the cell, so the item clicked stays in view.
    x += kClickOffset;
    y += kClickOffset;
    cairo_arc(cr, x, y, 7, 0, kTau);
    SetColour(cr, Hex(0xFFF4C0), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double pts[] = {0, 0, 0, 17, 4.5, 13, 7.5, 20, 10.5, 18.8, 7.7, 12, 13, 12};
    double moved[14];
    for (int i = 0; i < 14; i += 2) {
        moved[i] = x + 2 + pts[i];
        moved[i + 1] = y + 2 + pts[i + 1];
    }
    PolygonPath(cr, moved, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + 12, y + 20);
    AddStop(g, 0, Hex(0xFFF6D0));
    AddStop(g, 0.5, Hex(0xF6C040));
    AddStop(g, 1, Hex(0xC07818));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x3E2008));
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (number > 0) {
        const double bx = x + 17, by = y + 21;
        cairo_arc(cr, bx, by, 7.5, 0, kTau);
        SetColour(cr, Hex(0x7A2E1A));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xFFE9A3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        TextStyle badge = LabelStyle(11);
        badge.outlineWidth = 0;
        badge.shadowAlpha = 0;
        DrawTextCentred(cr, std::to_string(number), bx, by, badge);
    }
}

// Centres of cells in a diagram placed at (x, y).
double CellX(double x, double cell, int c) { return x + (c + 0.5) * cell; }
double CellY(double y, double cell, int r) { return y + (r + 0.5) * cell; }

// Diagram area: a 3 x 3 "before" board on the left, the arrow, the "after" board on the right.
constexpr double kCell = 34, kTop = 76, kLeft = 200 - 20 - 3 * kCell, kRight = 220;

void Pair(cairo_t* cr, const Diagram& before, const Diagram& after, double cell = kCell, double top = kTop) {
    const double wb = before.cols * cell, wa = after.cols * cell;
    DrawDiagram(cr, 200 - 20 - wb, top, cell, before);
    DrawDiagram(cr, 220, top, cell, after);
    (void)wa;
    ThenArrow(cr, 200, top + before.rows * cell / 2);
}

void HintDiagram(cairo_t* cr, int hint, const std::string& matchWord, const std::string& hintWord) {
    const double c = kCell, t = kTop, l = kLeft, r = kRight;
    switch (hint) {
        case 0: {  // the lion's roar clears the eight gems round it; the bricks stay
            const int gems[] = {1, 4, 2, 6, 8, 3, 5, 7, 1}, after[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            const int ground[] = {1, 1, 0, 1, 1, 1, 0, 1, 1};
            Pair(cr, {3, 3, gems, ground}, {3, 3, after, ground});
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 0);
            for (int i = 0; i < 9; ++i)
                if (i != 4) Burst(cr, CellX(r, c, i % 3), CellY(t, c, i / 3), 13);
            break;
        }
        case 1: {  // the key opens one padlock
            const int gems[] = {3, 4, 14, 5, -2, 6, 1, 7, 3}, after[] = {3, 4, 0, 5, 2, 6, 1, 7, 3};
            Pair(cr, {3, 3, gems, nullptr}, {3, 3, after, nullptr});
            Click(cr, CellX(l, c, 2), CellY(t, c, 0), 1);
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 2);
            Burst(cr, CellX(r, c, 1), CellY(t, c, 1), 16);
            break;
        }
        case 2: {  // the fireball clears its whole row
            const int gems[] = {2, 5, 1, 6, 9, 3, 4, 1, 7}, after[] = {2, 5, 1, 0, 0, 0, 4, 1, 7};
            Pair(cr, {3, 3, gems, nullptr}, {3, 3, after, nullptr});
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 0);
            Arrow(cr, CellX(r, c, 1), CellY(t, c, 1), r + 3 * c + 4, CellY(t, c, 1), Hex(0xFF9A30), 5);
            Arrow(cr, CellX(r, c, 1), CellY(t, c, 1), r - 4, CellY(t, c, 1), Hex(0xFF9A30), 5);
            break;
        }
        case 3: {  // the axe takes one layer off the cell clicked
            const int gems[] = {2, 13, 4, 6, 1, 5, 3, 7, 2}, after[] = {2, 0, 4, 6, 1, 5, 3, 7, 2};
            const int ground[] = {0, 0, 1, 1, 1, 1, 0, 2, 0}, groundAfter[] = {0, 0, 1, 1, 0, 1, 0, 2, 0};
            Pair(cr, {3, 3, gems, ground}, {3, 3, after, groundAfter});
            Click(cr, CellX(l, c, 1), CellY(t, c, 0), 1);
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 2);
            Burst(cr, CellX(r, c, 1), CellY(t, c, 1), 12);
            break;
        }
        case 4: {  // the tornado spins down its column from the top of the board
            const int gems[] = {3, 10, 5, 7, 2, 1, 4, 6, 3}, after[] = {3, 0, 5, 7, 0, 1, 4, 0, 3};
            Pair(cr, {3, 3, gems, nullptr}, {3, 3, after, nullptr});
            Click(cr, CellX(l, c, 1), CellY(t, c, 0), 0);
            Arrow(cr, CellX(r, c, 1), t + 2, CellX(r, c, 1), t + 3 * c + 10, Hex(0xB8E0F0), 5);
            DrawBonusItem(cr, 10, CellX(r, c, 1), t + 1.5 * c, c * 0.9, 0.3);
            break;
        }
        case 5: {  // the double axe takes a layer off its cell and the eight round it, padlocks spared
            const int gems[] = {1, 3, 4, 5, 12, 6, -2, 7, 3}, after[] = {1, 3, 4, 5, 0, 6, -2, 7, 3};
            const int ground[] = {1, 1, 2, 1, 1, 1, 1, 1, 0}, groundAfter[] = {0, 0, 1, 0, 0, 0, 1, 0, 0};
            Pair(cr, {3, 3, gems, ground}, {3, 3, after, groundAfter});
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 0);
            break;
        }
        case 6: {  // the star destroys the gem clicked, even a padlocked one
            const int gems[] = {1, 11, 3, 4, -5, 6, 2, 7, 1}, after[] = {1, 0, 3, 4, 0, 6, 2, 7, 1};
            Pair(cr, {3, 3, gems, nullptr}, {3, 3, after, nullptr});
            Click(cr, CellX(l, c, 1), CellY(t, c, 0), 1);
            Click(cr, CellX(l, c, 1), CellY(t, c, 1), 2);
            Burst(cr, CellX(r, c, 1), CellY(t, c, 1), 17);
            break;
        }
        case 7: {  // vines: the first match cuts them, the next breaks the brick
            const double cell = 44, y = t + 6;
            const int gem[] = {4};
            const int vines[] = {2}, brick[] = {1}, bare[] = {0};
            const double xs[] = {58, 178, 298};
            DrawDiagram(cr, xs[0], y, cell, {1, 1, gem, vines});
            DrawDiagram(cr, xs[1], y, cell, {1, 1, gem, brick});
            DrawDiagram(cr, xs[2], y, cell, {1, 1, gem, bare});
            for (int i = 0; i < 2; ++i) {
                const double ax = (xs[i] + cell + xs[i + 1]) / 2;
                ThenArrow(cr, ax, y + cell / 2);
                TextStyle note = LabelStyle(13);
                note.outlineWidth = 1.5;
                DrawTextCentred(cr, matchWord, ax, y + cell / 2 + 22, note);
            }
            break;
        }
        case 8: {  // a full gauge allows one diagonal swap that makes a line
            const int gems[] = {1, 1, 5, 4, 1, 3, 6, 2, 7}, after[] = {0, 0, 0, 4, 5, 3, 6, 2, 7};
            const double cell = 32, left = 200 - 20 - 3 * cell;
            Pair(cr, {3, 3, gems, nullptr}, {3, 3, after, nullptr}, cell);
            Arrow(cr, CellX(left, cell, 2), CellY(t, cell, 0), CellX(left, cell, 1), CellY(t, cell, 1), Hex(0xFFF4C0), 3.5,
                  true);
            for (int i = 0; i < 3; ++i) Burst(cr, CellX(r, cell, i), CellY(t, cell, 0), 12);
            cairo_save(cr);
            cairo_translate(cr, 32, t + 26);
            cairo_scale(cr, 0.95, 0.95);
            DrawGauge(cr, true, true);
            cairo_restore(cr);
            break;
        }
        case 9: {  // the last bricks: aim the matches at them
            const int gems[] = {2, 4, 6, 1, 6, 6, 5, 3, 7, 2, 4, 5};
            const int ground[] = {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0};
            const double cell = 36, x = 200 - 2 * cell;
            DrawDiagram(cr, x, t, cell, {4, 3, gems, ground});
            for (int i : {6, 8}) {
                cairo_arc(cr, CellX(x, cell, i % 4), CellY(t, cell, i / 4), cell * 0.6, 0, kTau);
                SetColour(cr, Hex(0xFFD860), 0.9);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // The swap that lines up three purples over the brick in the middle row.
            Arrow(cr, CellX(x, cell, 2) + 12, CellY(t, cell, 0), CellX(x, cell, 2) + 12, CellY(t, cell, 1), Hex(0xFFF4C0),
                  3.5, true);
            break;
        }
        case 11: {  // the goal: matches break the bricks under them; no brick left wins
            const int gems[] = {2, 5, 6, 4, 1, 3, 1, 3, 1}, after[] = {2, 5, 6, 4, 0, 3, 0, 0, 0};
            const int ground[] = {1, 0, 1, 0, 0, 0, 1, 1, 1}, groundAfter[] = {1, 0, 1, 0, 0, 0, 0, 0, 0};
            Pair(cr, {3, 3, gems, ground}, {3, 3, after, groundAfter});
            Arrow(cr, CellX(l, c, 1) + 11, CellY(t, c, 1) + 4, CellX(l, c, 1) + 11, CellY(t, c, 2) - 4, Hex(0xFFF4C0), 3.5,
                  true);
            for (int i = 6; i < 9; ++i) Burst(cr, CellX(r, c, i % 3), CellY(t, c, i / 3), 13);
            break;
        }
        default: {  // the Hint button lights a move on the board
            ButtonLook look = GoldButton();
            cairo_save(cr);
            cairo_translate(cr, 56, t + 30);
            DrawButton(cr, 100, 40, hintWord, ButtonState::Over, look, 20);
            cairo_restore(cr);
            Click(cr, 126, t + 52, 0);
            const int gems[] = {4, 4, 1, 3, 5, 4, 2, 6, 7};
            const double x = 220;
            DrawDiagram(cr, x, t, kCell, {3, 3, gems, nullptr});
            for (int i : {2, 5}) {
                cairo_pattern_t* g = cairo_pattern_create_radial(CellX(x, kCell, i % 3), CellY(t, kCell, i / 3), 4,
                                                                 CellX(x, kCell, i % 3), CellY(t, kCell, i / 3), kCell * 0.7);
                AddStop(g, 0, Hex(0xFFF4C0), 0.0);
                AddStop(g, 0.6, Hex(0xFFE080), 0.75);
                AddStop(g, 1, Hex(0xFFC040), 0);
                cairo_set_source(cr, g);
                cairo_arc(cr, CellX(x, kCell, i % 3), CellY(t, kCell, i / 3), kCell * 0.7, 0, kTau);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            ThenArrow(cr, 190, t + 50);
            break;
        }
    }
}

// Small painted sprigs in the two lower corners, beside the game's OK button.
void CornerSprigs(cairo_t* cr, int w, int h) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side < 0 ? 46 : w - 46, h - 38);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, 10, 4, 26, 0, 44, 2);
        SetColour(cr, Hex(0x6A4A1A), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            const double x = 8 + i * 10, y = 8 - i * 1.8;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.9 + (i % 2) * 1.7);
            cairo_scale(cr, 6.5, 2.6);
            cairo_arc(cr, 0.8, 0, 1, 0, kTau);
            cairo_restore(cr);
            SetColour(cr, Mix(Hex(0x5E8A2E), Hex(0x9AB84A), i / 3.0), 0.85);
            cairo_fill(cr);
        }
        DrawGem(cr, side < 0 ? 0 : 4, 50, 2, 13);
        cairo_restore(cr);
    }
}

const char* const kHintFiles[] = {"hints/hint_lion", "hints/hint_key", "hints/hint_fireball", "hints/hint_axe",
                                  "hints/hint_tornado", "hints/hint_doubleaxe", "hints/hint_star", "hints/hint_vines",
                                  "hints/hint_gaugefull", "hints/hint_removebricks", "localised/hint_hint",
                                  "hints/hint_goal"};
}  // namespace

void RegisterHints(Registry& r, const PictureWords& words) {
    for (int hint = 0; hint < static_cast<int>(std::size(kHintFiles)); ++hint) {
        r.Add(std::string("graphics/") + kHintFiles[hint] + ".png",
              [hint, matchWord = words("picture hint match"), hintWord = words("button Hint")](const PictureEntry& e) {
                  return DrawSingle(e, [&](cairo_t* cr) {
                      // The game writes the title under the top roller and the text between
                      // the diagram and its OK button.
                      ScrollSheet(cr, e.width, e.height, 60 + hint);
                      HintDiagram(cr, hint, matchWord, hintWord);
                      CornerSprigs(cr, e.width, e.height);
                  });
              });
    }
}
