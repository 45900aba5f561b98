#pragma once
#include <cairo.h>

#include <vector>

#include "Paint.h"

// Pieces of art that several groups of pictures share: the gems, the creatures and the
// bonus items appear on the board, on hint pictures, the instructions and the title.

struct Pt {
    double x, y;
};

// The seven gem colours (index 0..6 = gem colours 1..7). Each differs in hue, in
// brightness and in silhouette, so that no two rely on colour alone.
struct GemColour {
    Rgb base, light, dark;
    const char* name;
};
const GemColour& GemPalette(int colour);

// The outline of gem `colour` centred on (cx, cy), fitting a box of `size` pixels.
std::vector<Pt> GemOutline(int colour, double cx, double cy, double size);
void OutlinePath(cairo_t* cr, const std::vector<Pt>& outline);

enum class GemLayer { Whole, Back, Front };
// A faceted gem lit from the top left. `Back` and `Front` split it into the tinted glass
// behind a trapped creature and the highlights over it.
void DrawGem(cairo_t* cr, int colour, double cx, double cy, double size, GemLayer layer = GemLayer::Whole);

// A creature of gem colour `colour`. `t` runs 0..1 over a loop.
enum class CreaturePose { Inside, Falling, Running };
void DrawCreature(cairo_t* cr, int colour, double cx, double cy, double size, CreaturePose pose, int frame,
                  int frames);

// Bonus item of type 8..14 at rest (phase 0) or at phase 0..1 of its idle loop.
void DrawBonusItem(cairo_t* cr, int type, double cx, double cy, double size, double phase);

// A faceted five-pointed star, golden or (grey) stone.
void DrawStarShape(cairo_t* cr, double cx, double cy, double r, double spin, bool grey);

// The diagonal gauge medallion (46 x 46, centred at 23, 23): dim, lit or full and glowing.
void DrawGauge(cairo_t* cr, bool lit, bool full);

// The brick and the vines over a brick ("armour") that cover board cells (used on hints too).
void DrawBrickTile(cairo_t* cr, double x, double y, double size);
void DrawArmourTile(cairo_t* cr, double x, double y, double size);
// A vine leaf with its base at (x, y) pointing along `angle`; `shade` picks one of three greens.
void DrawLeaf(cairo_t* cr, double x, double y, double length, double angle, int shade);
// Short chains over the four corners of a cell, and a padlock.
void DrawChain(cairo_t* cr, int colour, double x, double y, double size);
void DrawPadlock(cairo_t* cr, double cx, double cy, double size, double open = 0);
// The padlock of a locked gem, small in the bottom right corner of its cell.
void DrawCornerPadlock(cairo_t* cr, double x, double y, double size);

// Warm golden highlight colours used for shine across all groups.
inline Rgb Gold() { return Hex(0xF2B634); }
inline Rgb GoldLight() { return Hex(0xFFE9A3); }
inline Rgb GoldDark() { return Hex(0x8A5A12); }
inline Rgb InkBrown() { return Hex(0x4A2A10); }
