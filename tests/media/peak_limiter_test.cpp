#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/PeakLimiter.h"

namespace {

constexpr int kRate = 44100;

// One second of a stereo tone at 0.3, with a loud burst just after the loop's start.
std::vector<float> ToneWithBurst(std::size_t burstFrom, std::size_t burstFrames) {
    std::vector<float> out;
    for (int i = 0; i < kRate; ++i) {
        double v = 0.3 * std::sin(2 * M_PI * 441 * i / kRate);
        if (static_cast<std::size_t>(i) >= burstFrom && static_cast<std::size_t>(i) < burstFrom + burstFrames)
            v *= 3.0;
        out.push_back(static_cast<float>(v));
        out.push_back(static_cast<float>(-v));
    }
    return out;
}

}  // namespace

TEST(PeakLimiter, HoldsPeaksUnderTheCeilingSmoothlyAndRoundTheSeam) {
    const std::vector<float> original = ToneWithBurst(100, 200);
    std::vector<float> limited = original;
    LimitLoopPeaks(limited, 2, kRate, 0.5);

    // The gain, read where the tone is far from zero, changes by a small step per frame.
    double peak = 0, steepest = 0, previousGain = -1;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < limited.size(); i += 2) {
        peak = std::max(peak, double(std::abs(limited[i])));
        if (std::abs(original[i]) > 0.1) {
            const double gain = limited[i] / original[i];
            if (previousGain >= 0) steepest = std::max(steepest, std::abs(gain - previousGain) / ((i - previous) / 2));
            previousGain = gain;
            previous = i;
        }
    }
    EXPECT_LE(peak, 0.5 + 1e-6);
    EXPECT_LT(steepest, 0.005) << "the gain jumps: that is a click";
    // The burst sits 2 ms after the start: the end of the loop already leans into it.
    EXPECT_LT(std::abs(limited[limited.size() - 2]), std::abs(original[original.size() - 2]) * 0.95 + 1e-6);
    // Half a second away nothing changes, and both channels get the same gain.
    for (std::size_t i = kRate; i < kRate + 400; ++i) EXPECT_EQ(limited[i], original[i]);
    for (std::size_t i = 0; i < limited.size(); i += 2) ASSERT_FLOAT_EQ(limited[i], -limited[i + 1]);
}

TEST(PeakLimiter, LeavesMusicUnderTheCeilingAlone) {
    const std::vector<float> original = ToneWithBurst(0, 0);
    for (double ceiling : {0.3001, 0.9}) {
        std::vector<float> same = original;
        LimitLoopPeaks(same, 2, kRate, ceiling);
        EXPECT_EQ(same, original) << ceiling;
    }
    std::vector<float> empty;
    LimitLoopPeaks(empty, 2, kRate, 0.5);
    EXPECT_TRUE(empty.empty());
}
