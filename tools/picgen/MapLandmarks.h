#pragma once
#include <cairo.h>

#include <cstdint>

// The landmark of each chapter on the campaign map (chapter 1..10), standing on (x, y):
// the village where the road begins, the whispering oak, the padlocked orchard, the
// fireflower field, the windmill, the falls, the thorny thicket, the storm-crowned peak,
// the sunken ruins, and the castle with its keep beside the glowing heart at the road's end.
void DrawLandmark(cairo_surface_t* surface, cairo_t* cr, int chapter, double x, double y);

// A mountain `size` pixels high standing on (x, y) with two lower shoulders: craggy
// ridges, lit west faces, shaded east faces and snow along the ridges.
void DrawMountain(cairo_t* cr, double x, double y, double size, std::uint32_t seed);
