#pragma once
#include <cairo.h>

#include <cstdint>

#include "Paint.h"

// The ten chapter regions of the borderland as painted backdrops: layered land fading
// into the haze, noise-shaped clouds with shaded bases and foliage built from many small
// brush dabs, all lit from the top left. Works at any size (coordinates are fractions).
void PaintRegion(cairo_surface_t* surface, int chapter);

// Calms the rectangle where the board sits: softer detail, lower contrast and a light
// wash that fades out towards the rectangle's edge, so gems stay easy to read on top.
void CalmBoardArea(cairo_surface_t* surface, double x0, double y0, double x1, double y1, double strength);

enum class TreeKind { Broadleaf, Birch, Fir, Fruit, Bush, Windswept };
// One tree of the regions' kind standing on `ground`, `size` pixels tall, drawn with `cr`.
void PaintTree(cairo_surface_t* surface, cairo_t* cr, double x, double ground, double size, TreeKind kind, Rgb leaf,
               Rgb fruit, std::uint32_t seed);
// The path of one irregular, noise-shaped dab of paint (fill or stroke it afterwards).
void DabPath(cairo_t* cr, double x, double y, double r, double squash, double angle, std::uint32_t seed);
