#pragma once
// What the mastering step tells about a finished loop, to read a render without a
// loudspeaker: how its loudness moves and where its energy sits over time.
#include <string>
#include <vector>

namespace music {

struct LoopLoudness {
    double range = 0;  // LU, loudness range of the short-term loudness round the loop
    double quietest = 0, loudest = 0;  // LUFS, short-term
};

LoopLoudness MeasureLoopLoudness(const std::vector<float>& stereo);

// Writes a plain-text profile: every 5 s the short-term loudness with a bar to see the
// arc at a glance, and the level of five bands (bass, low mid, mid, presence, air) in dB.
bool WriteProfile(const std::vector<float>& stereo, const std::string& path);

}  // namespace music
