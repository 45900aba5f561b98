#pragma once
#include <vector>

// Holds the peaks of a looping piece of music under a ceiling without touching the rest:
// the gain dips smoothly over a few milliseconds before a peak that would pass the ceiling
// (it looks ahead) and climbs back within 150 ms. The loop is treated as a circle, so a
// peak at its start is prepared for at its end and the seam stays smooth.
// `samples` are interleaved with `channels` channels; `ceiling` is a linear sample peak.
void LimitLoopPeaks(std::vector<float>& samples, int channels, int sampleRate, double ceiling);
