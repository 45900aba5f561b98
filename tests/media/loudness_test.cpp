#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/Loudness.h"

namespace {

std::vector<float> StereoSine(double hz, double amplitude, double seconds, double phase = 0) {
    const int rate = 44100;
    std::vector<float> out;
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i) {
        const float v = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / rate + phase));
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

}  // namespace

// The reference case of the loudness standard: a stereo 1 kHz tone at -23 dBFS reads -23 LUFS.
TEST(Loudness, ReferenceToneAndGating) {
    const std::vector<float> tone = StereoSine(997, DbToLinear(-23), 5);
    EXPECT_NEAR(IntegratedLoudness(tone, 2, 44100), -23.0, 0.1);
    EXPECT_NEAR(MaxMomentaryLoudness(tone, 2, 44100), -23.0, 0.1);

    // Silence and a much quieter passage are gated out of the integrated figure.
    std::vector<float> mixed(44100 * 2 * 5, 0.0f);
    const std::vector<float> quiet = StereoSine(997, DbToLinear(-50), 5);
    mixed.insert(mixed.end(), quiet.begin(), quiet.end());
    mixed.insert(mixed.end(), tone.begin(), tone.end());
    EXPECT_NEAR(IntegratedLoudness(mixed, 2, 44100), -23.0, 0.2);
    EXPECT_LT(IntegratedLoudness(std::vector<float>(44100, 0.0f), 1, 44100), -70.0);

    // Low rumble counts for less than the same level at 1 kHz.
    EXPECT_LT(IntegratedLoudness(StereoSine(30, DbToLinear(-23), 5), 2, 44100), -25.0);
}

TEST(Loudness, TruePeakSeesBetweenSamples) {
    // A quarter-rate sine sampled at 45 degrees never shows its crest in the samples.
    const std::vector<float> tone = StereoSine(11025, 0.9, 0.1, M_PI / 4);
    float samplePeak = 0;
    for (float v : tone) samplePeak = std::max(samplePeak, std::abs(v));
    EXPECT_NEAR(samplePeak, 0.9 * std::sqrt(0.5), 0.001);
    EXPECT_NEAR(TruePeak(tone, 2), 0.9, 0.03);
}

TEST(Loudness, LoopSeamRatioFindsClicks) {
    // Exactly 100 periods of a sine loop perfectly; cutting it mid-period leaves a step.
    std::vector<float> whole, cut;
    for (int i = 0; i < 44100; ++i) whole.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * 100 * i / 44100.0)));
    for (int i = 0; i < 44100 - 110; ++i) cut.push_back(whole[i]);
    EXPECT_LT(LoopSeamRatio(whole, 1), 1.1);
    EXPECT_GT(LoopSeamRatio(cut, 1), 10.0);
}

// Short-term loudness follows a piece through time, and its range tells a piece that builds
// and releases from one that stays at one level.
TEST(Loudness, ShortTermLoudnessAndRange) {
    const std::vector<float> steady = StereoSine(997, DbToLinear(-23), 12);
    const auto steadyProfile = ShortTermLoudness(steady, 2, 44100, false);
    ASSERT_EQ(steadyProfile.size(), 120u - 30 + 1);  // 3 s windows every 100 ms
    for (double l : steadyProfile) EXPECT_NEAR(l, -23.0, 0.1);
    EXPECT_LT(LoudnessRange(steadyProfile), 0.2);

    // Quiet verse, loud chorus: about 10 LU apart, whichever half comes first.
    std::vector<float> arc = StereoSine(997, DbToLinear(-33), 10);
    const std::vector<float> loud = StereoSine(997, DbToLinear(-23), 10);
    arc.insert(arc.end(), loud.begin(), loud.end());
    const auto looped = ShortTermLoudness(arc, 2, 44100, true);
    EXPECT_EQ(looped.size(), 200u);  // a looped piece has a window starting at every step
    EXPECT_NEAR(LoudnessRange(looped), 10.0, 0.5);
    // A window starting 1.5 s before the end hears half of the loud end and half of the
    // quiet start: the mean of the two powers.
    EXPECT_NEAR(looped[185], -33.0 + 10 * std::log10(5.5), 0.1);

    // Silence and a faint passage far under the rest do not count as range.
    std::vector<float> withSilence(44100 * 2 * 6, 0.0f);
    const std::vector<float> faint = StereoSine(997, DbToLinear(-60), 6);
    const std::vector<float> longSteady = StereoSine(997, DbToLinear(-23), 40);
    withSilence.insert(withSilence.end(), faint.begin(), faint.end());
    withSilence.insert(withSilence.end(), longSteady.begin(), longSteady.end());
    EXPECT_LT(LoudnessRange(ShortTermLoudness(withSilence, 2, 44100, false)), 1.0);
    EXPECT_EQ(LoudnessRange({}), 0.0);
}
