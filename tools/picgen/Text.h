#pragma once
#include <cairo.h>

#include <string>

#include "Paint.h"

// Text on pictures, rendered from the installed font files through cairo's FreeType backend.
enum class Font {
    Display,  // rounded hand-lettered display face for the logo and big call-outs
    Bold,     // warm serif, bold: buttons, headers, labels
    Regular,  // the same serif for body text painted into pictures
    Fallback, // a plain bold sans with every Latin letter, for words the others cannot spell
};

// `font`, or the fallback when `font` lacks a letter of `text` (Polish ą, ł, ś, ż in the
// display and serif faces): a whole word in another face reads better than a gap.
Font FontFor(Font font, const std::string& text);

struct TextStyle {
    Font font = Font::Bold;
    double size = 24;
    Rgb top = Hex(0xFFF6D8);     // fill gradient, top to bottom of the ink
    Rgb bottom = Hex(0xF2C14E);
    Rgb outline = Hex(0x5A2E0E);
    double outlineWidth = 3;     // 0 for none
    double shadowAlpha = 0.45;   // soft drop shadow towards the bottom right (light from the top left)
    double shadowOffset = 2;
};

// Uses the font in `cr` at `size`; returns the ink width.
double TextWidth(cairo_t* cr, const std::string& text, Font font, double size);
// Draws one line centred on (cx, cy) by its ink box; shrinks the size until it fits `maxWidth`.
// Returns the size used.
double DrawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style,
                       double maxWidth = 1e9);
// Left-aligned plain text with its baseline at (x, y), one colour, no outline.
void DrawTextPlain(cairo_t* cr, const std::string& text, double x, double y, Font font, double size, Rgb colour,
                   double alpha = 1.0);
// Word-wrapped paragraph centred on cx, lines `lineHeight` apart from the first baseline y.
// Returns the y below the last line.
double DrawParagraph(cairo_t* cr, const std::string& text, double cx, double y, double maxWidth, Font font,
                     double size, double lineHeight, Rgb colour);
void SelectFont(cairo_t* cr, Font font, double size);
// Opens every font once up front, before pictures are drawn on several threads.
void PrepareFonts();
// The font files used, so the build can re-run the generator when they change.
const char* FontFile(Font font);
