#include "screens/SoftBand.h"

#include <cmath>

#include "media/Graphics.h"

void DrawSoftBand(const TSoftBand& b) {
    // Nested boxes of one faint dark build up to the wanted darkness in the middle and thin
    // out over the feather.
    constexpr int steps = 4;
    const float stepAlpha = 1.0f - static_cast<float>(std::pow(1.0 - b.alpha, 1.0 / steps));
    SetColor(0, 0, 0);
    SetAlpha(stepAlpha);
    for (int i = 0; i < steps; ++i) {
        const float out = b.feather * static_cast<float>(steps - 1 - i) / (steps - 1);
        DrawRect(b.x - out, b.y - out * 0.5f, b.w + 2 * out, b.h + out);
    }
    SetAlpha(1);
    SetColor(255, 255, 255);
}
