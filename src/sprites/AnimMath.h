#pragma once

// Frame of an animation of `frames` frames for a clock running over `length` ticks.
// Direction 1: frames run first to last as the clock rises; direction 0: as it falls.
// The result is clamped to the valid frames.
int AnimFrame(float clock, float length, int frames, int direction);

// Ease in and out: 0 -> 0, 0.5 -> 0.5, 1 -> 1, slow at both ends.
float Smooth(float ratio);
