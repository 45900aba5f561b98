#pragma once
#include <cairo.h>

#include <cstdint>

#include "Paint.h"

// Shared finishing touches for painted scenes (the regions themselves are in Regions.h).

// Darkens the corners warmly so the eye rests on the middle.
void Vignette(cairo_t* cr, int w, int h, double strength);
// A single cloud centred on (cx, cy) within width x height: shaped by noise, lit from the
// top left, with a shaded, irregular base; drawn with `alpha` over what is there.
// `shape` 0..5 picks the skyline: a rounded heap, a tower on the left, a long streak, two
// humps, a tower on the right, a small tuft.
void PaintCloud(cairo_t* cr, double cx, double cy, double width, double height, std::uint32_t seed, double alpha,
                int shape = 0);
