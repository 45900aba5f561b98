/*
 * Turns an animation clock into a frame index or into an eased ratio; a zero length counts as
 * ratio 0.
 */
#include "sprites/AnimMath.h"

#include <cmath>

#include "media/Degrees.h"
#include "resources/LogicClock.h"

int AnimFrame(float clock, float length, int frames, int direction) {
    if (frames < 1) return 0;
    const float ratio = length != 0.0f ? clock / length : 0.0f;
    // With 4 frames and clock 30 of 100, direction 1 gives 1.2, so frame 1; the other direction
    // gives 2.8, so frame 2.
    const float raw = direction == 1 ? ratio * frames : frames * (1.0f - ratio);
    int frame = static_cast<int>(std::floor(raw));
    if (frame < 0) frame = 0;
    if (frame > frames - 1) frame = frames - 1;
    return frame;
}

float Smooth(float ratio) { return 0.5f + static_cast<float>(SinDeg((ratio - 0.5) * 180.0)) / 2.0f; }
