/*
 * Turns a cascade step or a landing count into a playback pitch multiplier for the board's sounds.
 */
#include "board/SoundPitch.h"

#include <algorithm>
#include <cmath>

float ClearingPitch(int cascadeStep, double wobble) {
    const int step = std::clamp(cascadeStep, 0, 6);
    return static_cast<float>(std::exp2(step * 2 / 12.0) * (1.0 + 0.25 * wobble));
}

float LandingPitch(int landing) {
    static const float kPitches[] = {1.0f, 1.12f, 0.94f, 1.06f};
    return kPitches[((landing % 4) + 4) % 4];
}
