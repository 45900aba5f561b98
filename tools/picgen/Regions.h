#pragma once
#include <cairo.h>

// The ten chapter regions of the borderland as painted backdrops: layered land fading
// into the haze, noise-shaped clouds with shaded bases and foliage built from many small
// brush dabs, all lit from the top left. Works at any size (coordinates are fractions).
void PaintRegion(cairo_surface_t* surface, int chapter);

// Calms the rectangle where the board sits: softer detail, lower contrast and a light
// wash that fades out towards the rectangle's edge, so gems stay easy to read on top.
void CalmBoardArea(cairo_surface_t* surface, double x0, double y0, double x1, double y1, double strength);
