#include "screens/MapCamera.h"

#include <algorithm>

namespace {
// v kept between lo and hi; a range turned over (the map narrower than the screen) gives
// its middle, so a small picture sits centred instead of jumping between the bounds.
float Between(float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2.0f; }
}  // namespace

float TMapCamera::OpeningScale() const {
    // A picture not much taller than the band keeps its size rather than growing.
    const float band = MapHeight - 250.0f;
    return band > ScreenH ? ScreenH / band : 1.0f;
}

float TMapCamera::ZoomInScale(float z) const { return z * (1.0f - OpeningScale()); }

float TMapCamera::ZoomOutScale(float z) const { return (1.0f - z) * (1.0f - OpeningScale()) * 2.0f; }

void TMapCamera::ZoomIn(float z, float mx, float my) {
    Scale = ZoomInScale(z);
    const float s = DrawScale();
    // The marker as far towards the middle as the picture's edges let it come.
    const float cx = Between(mx, ScreenW / 2, MapWidth - ScreenW / 2);
    const float cy = Between(my, ScreenH / 2, MapHeight - ScreenH / 2);
    ScrollX = -(MapWidth * s - ScreenW) / 2 + (1 - z) * s * (MapWidth / 2 - cx);
    ScrollY = -(MapHeight * s - ScreenH) / 2 + (1 - z) * s * (MapHeight / 2 - cy);
}

void TMapCamera::Settle(float mx, float my) {
    ZoomIn(0.0f, mx, my);
    Scale = 0.0f;
    Clamp();
}

void TMapCamera::ZoomOut(float z, float mx, float my, float lastX, float lastY) {
    Scale = ZoomOutScale(z);
    const float t = 1.0f - ZoomOutScale(0.0f);  // the scale the zoom ends at
    const float targetX = Between(ScreenW / 2 - mx * t, ScreenW - MapWidth * t, 0.0f);
    const float targetY = Between(ScreenH / 2 - my * t, ScreenH - MapHeight * t, 0.0f);
    ScrollX = lastX + (targetX - lastX) * (1 - z);
    ScrollY = lastY + (targetY - lastY) * (1 - z);
}

void TMapCamera::EdgeScroll(float px, float py, float delta) {
    const auto push = [](float distance) {
        return distance < EDGE_MARGIN ? EDGE_SPEED * (EDGE_MARGIN - std::max(distance, 0.0f)) / EDGE_MARGIN : 0.0f;
    };
    ScrollX += (push(px) - push(ScreenW - px)) * delta;
    ScrollY += (push(py) - push(ScreenH - py)) * delta;
    Clamp();
}

void TMapCamera::Clamp() {
    ScrollX = Between(ScrollX, ScreenW - MapWidth * DrawScale(), 0.0f);
    ScrollY = Between(ScrollY, ScreenH - MapHeight * DrawScale(), 0.0f);
}
