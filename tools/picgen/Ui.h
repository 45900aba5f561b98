#pragma once
#include <cairo.h>

#include <string>

#include "Paint.h"
#include "Text.h"

// Building blocks of the interface pictures: wooden planks with gold trim, parchment,
// button bodies in their four states and lettered call-outs.

enum class ButtonState { Normal, Over, Down, Disabled };

struct ButtonLook {
    Rgb top = Hex(0xFFF0B8), bottom = Hex(0xE8A53A);  // body gradient
    Rgb rim = Hex(0x6A3A0E);
    Rgb text = Hex(0x4A2006);
};
ButtonLook GoldButton();
ButtonLook GreenButton();
ButtonLook RedButton();

// A rounded button filling (x, y, w, h) with room for its glow inside the picture.
void DrawButtonBody(cairo_t* cr, double x, double y, double w, double h, ButtonState state, const ButtonLook& look);
// A whole button picture: body plus centred caption.
void DrawButton(cairo_t* cr, int w, int h, const std::string& caption, ButtonState state, const ButtonLook& look,
                double textSize);

// A polished wooden plank with gold trim along its edges.
void DrawWoodPlank(cairo_t* cr, double x, double y, double w, double h, double radius, std::uint32_t seed);
// A sunken panel for numbers on the HUD.
void DrawInset(cairo_t* cr, double x, double y, double w, double h, double radius);
// Aged parchment filling a rectangle (with grain and darker edges).
void DrawParchment(cairo_t* cr, int w, int h, double x, double y, double pw, double ph, std::uint32_t seed);

// Big lettering for call-outs such as "Go!" and headers: Display font, golden fill, dark outline.
TextStyle HeadlineStyle(double size);
TextStyle LabelStyle(double size);
TextStyle InkLabelStyle(double size);
