#pragma once
#include <cairo.h>

#include <cstdint>

// The parchment sheet of the scrolls (w x h): ragged left and right edges, browned rims and a
// faint ruled border. The hint pictures are drawn on it.
void ScrollSheet(cairo_t* cr, int w, int h, std::uint32_t seed);
