/*
 * Draws a framed picture over a box of any size as a three-by-three grid: corners at the frame's
 * size, edges stretched along their length, middle both ways.
 */
#include "ui/Panel.h"

#include <algorithm>

#include "media/Graphics.h"

void DrawPanel(const std::shared_ptr<TImage>& image, float x, float y, float w, float h, float edge) {
    if (!image || w <= 0 || h <= 0) return;
    const float iw = static_cast<float>(ImageWidth(image)), ih = static_cast<float>(ImageHeight(image));
    // The frame can be at most half the picture, so the middle source strip never has a negative
    // size.
    const float e = std::min({edge, iw / 2.0f, ih / 2.0f});
    // On the screen the corners give way on a box smaller than the picture's own frame.
    const float ex = std::min(e, w / 2.0f), ey = std::min(e, h / 2.0f);
    const float srcX[3] = {0, e, iw - e}, srcW[3] = {e, iw - 2 * e, e};
    const float srcY[3] = {0, e, ih - e}, srcH[3] = {e, ih - 2 * e, e};
    const float dstX[3] = {x, x + ex, x + w - ex}, dstW[3] = {ex, w - 2 * ex, ex};
    const float dstY[3] = {y, y + ey, y + h - ey}, dstH[3] = {ey, h - 2 * ey, ey};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A box exactly two edges wide or high has an empty middle strip, which is skipped.
            if (dstW[col] <= 0 || dstH[row] <= 0) continue;
            DrawSubImageRect(image, dstX[col], dstY[row], dstW[col], dstH[row], srcX[col], srcY[row], srcW[col],
                             srcH[row]);
        }
}
