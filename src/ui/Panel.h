#pragma once
#include <memory>

struct TImage;

// Draws `image` stretched over the box (x, y, w, h) in nine parts: the four corners keep
// their size, the edges stretch along their length and the middle both ways, so a framed
// picture keeps an even frame on a box of any size. `edge` is the frame's width in the
// picture's pixels; a box narrower than two edges shrinks the corners to fit.
void DrawPanel(const std::shared_ptr<TImage>& image, float x, float y, float w, float h, float edge);
