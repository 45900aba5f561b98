/*
 * Composes review images from already generated pictures. MakeGameMock assembles an 800x600 game
 * screen, and MakeSurfaceSheet shows each gem, creature, bonus and locked gem over every kind of
 * cell. Both look pictures up through Pictures, which keeps pointers into the caller's vector. It
 * builds a cairo surface for a picture only the first time it is drawn and destroys them all when
 * it goes out of scope. Each function returns an empty TPixmap when one of its checked pictures is
 * absent; other absent pictures are simply skipped.
 */
#include "GameMock.h"

#include <map>
#include <string>

#include "Noise.h"
#include "Paint.h"
#include "Text.h"

namespace {
class Pictures {
public:
    explicit Pictures(const std::vector<GeneratedPicture>& pictures) {
        for (const auto& p : pictures) byPath_[p.entry.path] = &p;
    }
    ~Pictures() {
        for (auto& [path, s] : surfaces_) cairo_surface_destroy(s);
    }
    bool Has(const std::string& path) const { return byPath_.count(path) > 0; }
    // Draws frame `frame` of a picture with its top left at (x, y).
    void Draw(cairo_t* cr, const std::string& path, double x, double y, int frame = 0, double alpha = 1) {
        auto it = byPath_.find(path);
        if (it == byPath_.end()) return;  // a partial run (--only) may lack some pieces
        const GeneratedPicture* p = it->second;
        // operator[] inserts a null entry on first use, so each picture's surface is made once and
        // reused until the destructor frees it.
        cairo_surface_t*& s = surfaces_[path];
        if (!s) s = PixmapToSurface(p->pixmap);
        cairo_save(cr);
        // Clips to one frame's size and shifts the strip left by frame widths, so only that frame
        // of a horizontal strip shows.
        cairo_rectangle(cr, x, y, p->entry.width, p->entry.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, s, x - frame * p->entry.width, y);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    int Width(const std::string& path) const {
        auto it = byPath_.find(path);
        return it == byPath_.end() ? 0 : it->second->entry.width;
    }

private:
    std::map<std::string, const GeneratedPicture*> byPath_;
    std::map<std::string, cairo_surface_t*> surfaces_;
};

// Board shape, one string per row, with '#' marking a cell; kCols and kRows must match these
// strings.
const char* const kLayout[] = {
    "..######..",
    ".########.",
    "####..####",
    "###....###",
    "####..####",
    ".########.",
    "..######..",
};
constexpr int kCols = 10, kRows = 7;
}  // namespace

TPixmap MakeGameMock(const std::vector<GeneratedPicture>& pictures, int chapter) {
    Pictures pic(pictures);
    const std::string bg = "graphics/bg" + std::to_string(chapter) + ".jpg";
    for (const char* needed : {"graphics/Brick.png", "graphics/gems.png", "graphics/UI.png", "graphics/wuzzet1.png"})
        if (!pic.Has(needed)) return TPixmap{};
    if (!pic.Has(bg)) return TPixmap{};
    Surface s(800, 600);
    cairo_t* cr = s.cr();
    pic.Draw(cr, bg, 0, 0);
    auto active = [](int x, int y) {
        return x >= 0 && y >= 0 && x < kCols && y < kRows && kLayout[y][x] == '#';
    };
    // Cells are 50 pixels, so ox = 400 − 250 = 150 centres the ten-column board on the 800-wide
    // screen.
    const double ox = 400 - kCols * 25, oy = 110;
    // Border flags as the board computes them.
    struct Flags { bool l, r, t, b, corner, tl, tr, br, bl; };
    Flags f[kRows][kCols] = {};
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) {
            if (!active(x, y)) continue;
            Flags& c = f[y][x];
            c.l = !active(x - 1, y);
            c.r = !active(x + 1, y);
            c.t = !active(x, y - 1);
            c.b = !active(x, y + 1);
            // corner marks where the right and bottom pieces meet, and is forced on for the grid's
            // last cell. An outer corner needs both of its edges plus an empty diagonal or the
            // grid edge. For example, cell (2,0) has an empty left neighbour and y == 0, so it
            // gets tl.
            c.corner = c.r && c.b;
            if (x == kCols - 1 && y == kRows - 1) c.corner = true;
            c.tl = c.t && c.l && (x == 0 || y == 0 || !active(x - 1, y - 1));
            c.tr = c.t && c.r && (y == 0 || x == kCols - 1 || !active(x + 1, y - 1));
            c.br = c.b && c.r && (x == kCols - 1 || y == kRows - 1 || !active(x + 1, y + 1));
            c.bl = c.b && c.l && (x == 0 || y == kRows - 1 || !active(x - 1, y + 1));
        }
    auto rect = [&](double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); cairo_fill(cr); };
    for (int x = 0; x < kCols; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (!active(x, y)) continue;
            const Flags& c = f[y][x];
            const double sx = ox + x * 50, sy = oy + y * 50;
            // This first pass draws half-transparent dark shadows offset right and below; the
            // light borders are then drawn over them.
            cairo_set_source_rgba(cr, 50 / 255.0, 50 / 255.0, 50 / 255.0, 0.5);
            if (c.b) {
                // When the down-left cell has a right border, its right shadow already spans x
                // from sx+4 to sx+8 in this bottom shadow's band. This shadow therefore starts at
                // sx+8, so the half-transparent dark is not doubled there.
                if (y < kRows - 1 && x > 0 && active(x - 1, y + 1) && f[y + 1][x - 1].r) rect(sx + 8, sy + 54, 42, 4);
                else rect(sx, sy + 54, 50, 4);
            }
            if (c.r) rect(sx + 54, sy, 4, 50);
            if (c.br) rect(sx + 50, sy + 50, 8, 8);
            cairo_set_source_rgba(cr, 220 / 255.0, 220 / 255.0, 220 / 255.0, 1);
            if (c.l) rect(sx - 4, sy, 4, 50);
            if (c.b) rect(sx, sy + 49, 50, 5);
            if (c.t) rect(sx, sy - 4, 50, 4);
            if (c.r) rect(sx + 49, sy, 5, 50);
            if (c.tl) rect(sx - 4, sy - 4, 4, 4);
            if (c.tr) rect(sx + 49, sy - 4, 5, 4);
            if (c.br) rect(sx + 49, sy + 49, 5, 5);
            if (c.bl) rect(sx - 4, sy + 49, 4, 5);
        }
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) {
            if (!active(x, y)) continue;
            const Flags& c = f[y][x];
            const double sx = ox + x * 50, sy = oy + y * 50;
            // Gives a fixed spread of cell floors: kind 0 is armour, 1 to 3 are brick, and 4 to 6
            // are a pane drawn one pixel up and left. Cell (2,0) gives kind 6, a pane.
            const int kind = (x * 3 + y * 5) % 7;
            if (kind == 0) pic.Draw(cr, "graphics/armour.png", sx, sy);
            else if (kind < 4) pic.Draw(cr, "graphics/Brick.png", sx, sy);
            else pic.Draw(cr, "graphics/CellPane.png", sx - 1, sy - 1);
            pic.Draw(cr, "graphics/Cell.png", sx - 1, sy - 1);
            // The side, bottom and corner pieces sit at the Cell picture's width minus 2 from its
            // origin; if Cell is absent, that width is 0.
            const int cw = pic.Width("graphics/Cell.png");
            if (c.r) pic.Draw(cr, "graphics/CellRightSide.png", sx - 1 + cw - 2, sy - 1);
            if (c.b) pic.Draw(cr, "graphics/CellBottom.png", sx - 1, sy - 1 + cw - 2);
            if (c.corner) pic.Draw(cr, "graphics/CellCorner.png", sx - 1 + cw - 2, sy - 1 + cw - 2);
        }
    // Gems: a few locked, one creature, two bonuses with their highlights.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) {
            if (!active(x, y)) continue;
            const double sx = ox + x * 50, sy = oy + y * 50;
            // The colour is also the frame index into the gems and chain strips.
            const int colour = Hash(x, y, 3) % 7;
            // These are fixed showcase cells, all active in kLayout.
            if (x == 4 && y == 1) {
                pic.Draw(cr, "graphics/BonusHighlight.png", sx, sy);
                pic.Draw(cr, "graphics/BonusHighlightMid.png", sx + 3, sy + 3);
                pic.Draw(cr, "graphics/Bonus11Idle.png", sx, sy, 3);
            } else if (x == 7 && y == 4) {
                pic.Draw(cr, "graphics/BonusHighlight.png", sx, sy);
                pic.Draw(cr, "graphics/BonusHighlightMid.png", sx + 3, sy + 3);
                pic.Draw(cr, "graphics/Bonus8Idle.png", sx, sy, 5);
            } else if (x == 2 && y == 3) {
                pic.Draw(cr, "graphics/wuzzet" + std::to_string(colour + 1) + ".png", sx, sy, 2);
            } else {
                pic.Draw(cr, "graphics/gems.png", sx, sy, colour);
                if ((x == 6 && y == 5) || (x == 1 && y == 2)) {
                    pic.Draw(cr, "graphics/chainstrip.png", sx, sy, colour);
                    pic.Draw(cr, "graphics/lock.png", sx, sy);
                }
            }
        }
    // Cursor on a cell, centred by its handle, with its pulsing light copy.
    const int cursorW = pic.Width("graphics/cursor.png");
    // Centres the cursor over cell (3,5), using its width for both axes: a 70-wide cursor shifts
    // 10 left and up. The copy drawn with ADD at 0.4 brightens it, and restore resets the
    // operator.
    const double cx = ox + 3 * 50 - (cursorW - 50) / 2.0, cy = oy + 5 * 50 - (cursorW - 50) / 2.0;
    pic.Draw(cr, "graphics/cursor.png", cx, cy);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    pic.Draw(cr, "graphics/cursor.png", cx, cy, 0, 0.4);
    cairo_restore(cr);
    pic.Draw(cr, "graphics/BrickRoad.png", 0, 600 - 48);
    pic.Draw(cr, "graphics/wuzzet3running.png", 560, 500 - 30, 4);
    // The UI and its buttons come last so they cover the board, road and runner.
    pic.Draw(cr, "graphics/UI.png", 0, 0);
    pic.Draw(cr, "graphics/XInactive.png", 330 - 23, 27 - 23);
    pic.Draw(cr, "graphics/Level.png", 420, 26 - 18);
    pic.Draw(cr, "graphics/Time.png", 590, 26 - 18);
    pic.Draw(cr, "menus/Menu.png", 656, 8);
    pic.Draw(cr, "menus/Hint.png", 728, 8);
    pic.Draw(cr, "graphics/score30.png", ox + 260, oy + 300);
    return s.ToPixmap();
}

TPixmap MakeSurfaceSheet(const std::vector<GeneratedPicture>& pictures) {
    Pictures pic(pictures);
    for (const char* needed : {"graphics/Brick.png", "graphics/armour.png", "graphics/CellPane.png", "graphics/gems.png"})
        if (!pic.Has(needed)) return TPixmap{};
    // Every row is one surface a gem can sit on: bare cells over four chapters' backgrounds
    // (day, dusk, mountains, night), the brick and the vines over a brick. Columns: the seven gems, the
    // seven trapped creatures, the seven bonus items and a locked gem of each colour.
    const int chapters[] = {1, 6, 8, 9};
    // Lays out 6 rows of 28 fifty-pixel cells after a 110-pixel label margin.
    const int rows = 6, cols = 28, cell = 50, left = 110, top = 8;
    Surface s(left + cols * cell + 8, top + rows * cell + 8);
    cairo_t* cr = s.cr();
    SetColour(cr, Hex(0x2E3440));
    cairo_paint(cr);
    for (int row = 0; row < rows; ++row) {
        const double y = top + row * cell;
        std::string label;
        for (int col = 0; col < cols; ++col) {
            const double x = left + col * cell;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, cell, cell);
            // The clip holds only for the floor and the Cell overlay; gems are drawn after
            // restore, unclipped.
            cairo_clip(cr);
            if (row < 4) {
                const std::string bg = "graphics/bg" + std::to_string(chapters[row]) + ".jpg";
                // Each column samples a different spot, for example column 8 shows the background
                // from (294, 180). A missing background leaves the sheet colour showing.
                label = "cell, bg" + std::to_string(chapters[row]);
                // The board sits in the middle of the screen: take the background from there.
                pic.Draw(cr, bg, x - (150 + col * 18), y - (140 + (col % 7) * 40));
                pic.Draw(cr, "graphics/CellPane.png", x - 1, y - 1);
            } else {
                label = row == 4 ? "brick" : "vines";
                pic.Draw(cr, row == 4 ? "graphics/Brick.png" : "graphics/armour.png", x, y);
            }
            pic.Draw(cr, "graphics/Cell.png", x - 1, y - 1);
            cairo_restore(cr);
            const int colour = col % 7;
            if (col < 7) {
                pic.Draw(cr, "graphics/gems.png", x, y, colour);
            } else if (col < 14) {
                pic.Draw(cr, "graphics/wuzzet" + std::to_string(colour + 1) + ".png", x, y, 2);
            } else if (col < 21) {
                pic.Draw(cr, "graphics/BonusHighlight.png", x, y);
                pic.Draw(cr, "graphics/BonusHighlightMid.png", x + 3, y + 3);
                // The bonus numbers run from 8 to 14 across these columns.
                pic.Draw(cr, "graphics/Bonus" + std::to_string(colour + 8) + "Idle.png", x, y);
            } else {
                pic.Draw(cr, "graphics/gems.png", x, y, colour);
                pic.Draw(cr, "graphics/chainstrip.png", x, y, colour);
                pic.Draw(cr, "graphics/lock.png", x, y);
            }
        }
        // The label keeps the row's last value and is drawn once, after all its columns.
        DrawTextPlain(cr, label, 8, y + 30, Font::Regular, 14, Hex(0xE5E9F0));
    }
    return s.ToPixmap();
}
