/*
 * Measures loudness after the BS.1770 scheme: each channel passes through a freshly reset pair of
 * K-weighting biquads, its squared output is summed into 100 ms steps, and those steps are grouped
 * into 400 ms blocks or 3 s windows before conversion to LUFS. Integrated loudness gates the
 * blocks twice, loudness range gates and ranks short-term values, and the peak and seam measures
 * work directly on the samples. A channel count under 1 or a sample rate under 10 gives no steps
 * at all, and silence, padding included, measures as -200 LUFS.
 */
#include "media/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    // Transposed direct form II with a0 normalised to 1; z1 and z2 carry state between calls, so
    // each independent signal needs its own fresh Biquad.
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a high shelf modelling the head, then a high pass), derived
// from their analogue prototypes so that any sample rate works, not only 48 kHz.
std::pair<Biquad, Biquad> KWeighting(int sampleRate) {
    Biquad shelf, highPass;
    {
        const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
        // Bilinear-transform prewarping: tan(pi f0 / fs) makes the digital response reach f0
        // exactly at the given rate.
        const double k = std::tan(kPi * f0 / sampleRate);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(kPi * f0 / sampleRate);
        const double a0 = 1.0 + k / q + k * k;
        highPass.b0 = 1.0;
        highPass.b1 = -2.0;
        highPass.b2 = 1.0;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
    return {shelf, highPass};
}

// Squared K-weighted signal summed over channels, per 100 ms step (the last step may be
// partial). Short sounds are padded with silence up to `minSteps` steps.
std::vector<double> StepSums(std::span<const float> samples, int channels, int sampleRate, std::size_t minSteps) {
    std::vector<double> sums;
    if (channels < 1 || sampleRate < 10) return sums;
    const std::size_t frames = samples.size() / channels;
    // Integer step, e.g. 4410 frames at 44100 Hz; below 10 Hz it would be 0, which the early
    // return prevents.
    const std::size_t step = static_cast<std::size_t>(sampleRate) / 10;
    // Ceiling division keeps a final partial step: 12000 frames at 48000 Hz give 3 steps, raised
    // to 4 when minSteps is 4, the last left at zero.
    sums.assign(std::max((frames + step - 1) / step, minSteps), 0.0);
    for (int c = 0; c < channels; ++c) {
        // Fresh filters per channel keep one channel's state out of the next, while all channels
        // add into the same sums.
        auto [shelf, highPass] = KWeighting(sampleRate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = highPass.Run(shelf.Run(samples[i * channels + c]));
            sums[i / step] += y * y;
        }
    }
    return sums;
}

// Mean square of the K-weighted signal summed over channels, for every 400 ms block with
// 75 % overlap. Short sounds are padded with silence up to one block.
std::vector<double> BlockPowers(std::span<const float> samples, int channels, int sampleRate) {
    std::vector<double> powers;
    const std::vector<double> stepSums = StepSums(samples, channels, sampleRate, 4);
    // Four steps of sampleRate/10 frames each, the frame count of one 400 ms block.
    const double block = 4.0 * (sampleRate / 10);
    // A block starts at every step, so each shares three steps with the next and n steps give n -
    // 3 blocks.
    for (std::size_t s = 0; s + 4 <= stepSums.size(); ++s) {
        const double sum = stepSums[s] + stepSums[s + 1] + stepSums[s + 2] + stepSums[s + 3];
        powers.push_back(sum / block);
    }
    return powers;
}

// Zero power, i.e. silence, gives -200 rather than the log of zero.
double PowerToLufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : -200.0; }

}  // namespace

double LinearToDb(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -200.0; }
double DbToLinear(double db) { return std::pow(10.0, db / 20.0); }

double IntegratedLoudness(std::span<const float> samples, int channels, int sampleRate) {
    const std::vector<double> powers = BlockPowers(samples, channels, sampleRate);
    auto gatedMean = [&powers](double thresholdLufs) {
        double sum = 0;
        int count = 0;
        for (const double p : powers)
            if (PowerToLufs(p) > thresholdLufs) sum += p, ++count;
        return count > 0 ? sum / count : 0.0;
    };
    // Blocks at -20 and -40 LUFS both pass -70; their mean power is about -23 LUFS, so the
    // relative gate sits near -33, drops the -40 block, and the result is -20.
    const double absoluteGated = gatedMean(-70.0);
    // Nothing above -70 leaves nothing to average.
    if (absoluteGated <= 0) return -200.0;
    return PowerToLufs(gatedMean(PowerToLufs(absoluteGated) - 10.0));
}

double MaxMomentaryLoudness(std::span<const float> samples, int channels, int sampleRate) {
    // Starting from zero power makes a sound with no blocks read as -200.
    double best = 0;
    for (const double p : BlockPowers(samples, channels, sampleRate)) best = std::max(best, p);
    return PowerToLufs(best);
}

std::vector<double> ShortTermLoudness(std::span<const float> samples, int channels, int sampleRate, bool looped) {
    constexpr std::size_t kWindowSteps = 30;  // 3 s
    std::vector<double> out;
    const std::vector<double> stepSums = StepSums(samples, channels, sampleRate, looped ? 0 : kWindowSteps);
    if (stepSums.empty()) return out;
    const double window = static_cast<double>(kWindowSteps) * (sampleRate / 10);
    const std::size_t n = stepSums.size();
    // A looping piece is heard round and round: its last windows run on into its start.
    const std::size_t count = looped ? n : n - kWindowSteps + 1;
    for (std::size_t s = 0; s < count; ++s) {
        double sum = 0;
        for (std::size_t k = 0; k < kWindowSteps; ++k) sum += stepSums[(s + k) % n];
        out.push_back(PowerToLufs(sum / window));
    }
    return out;
}

double LoudnessRange(const std::vector<double>& shortTerm) {
    std::vector<double> kept;
    double power = 0;
    for (const double l : shortTerm)
        if (l > -70.0) kept.push_back(l), power += std::pow(10.0, (l + 0.691) / 10.0);
    if (kept.empty()) return 0;
    const double relativeGate = PowerToLufs(power / kept.size()) - 20.0;
    std::erase_if(kept, [&](double l) { return l <= relativeGate; });
    std::sort(kept.begin(), kept.end());
    // Nearest rank via lround: with 11 kept values 0.95 picks index 10 (9.5 rounds up) and 0.10
    // picks index 1.
    auto percentile = [&](double p) { return kept[static_cast<std::size_t>(std::lround(p * (kept.size() - 1)))]; };
    return percentile(0.95) - percentile(0.10);
}

double TruePeak(std::span<const float> samples, int channels) {
    if (channels < 1) return 0;
    // Windowed-sinc interpolation at three points between each pair of samples.
    constexpr int kTaps = 8;  // samples on each side
    constexpr int kPhases = 4;
    double kernel[kPhases][2 * kTaps];
    // Phase 0 is the sample itself, read directly below, so only phases 1..3 (offsets 0.25, 0.5,
    // 0.75) need kernels.
    for (int p = 1; p < kPhases; ++p)
        for (int t = 0; t < 2 * kTaps; ++t) {
            // x is the distance from the tap's sample, i + t - 7, to the point i + p/4 being
            // interpolated, so the taps span samples i - 7 to i + 8.
            const double x = (t - kTaps + 1) - static_cast<double>(p) / kPhases;
            // A raised-cosine window that falls to zero at a distance of 9 samples.
            const double window = 0.5 + 0.5 * std::cos(kPi * x / (kTaps + 1));
            kernel[p][t] = (std::abs(x) < 1e-12 ? 1.0 : std::sin(kPi * x) / (kPi * x)) * window;
        }
    const std::size_t frames = samples.size() / channels;
    double peak = 0;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](std::ptrdiff_t i) {
            // Samples beyond either end read as 0, so the ends are not wrapped into each other.
            return (i < 0 || i >= static_cast<std::ptrdiff_t>(frames)) ? 0.0
                                                                       : double(samples[i * channels + c]);
        };
        for (std::size_t i = 0; i < frames; ++i) {
            peak = std::max(peak, std::abs(at(i)));
            for (int p = 1; p < kPhases; ++p) {
                double v = 0;
                for (int t = 0; t < 2 * kTaps; ++t)
                    v += kernel[p][t] * at(static_cast<std::ptrdiff_t>(i) + t - kTaps + 1);
                peak = std::max(peak, std::abs(v));
            }
        }
    }
    return peak;
}

double LoopSeamRatio(std::span<const float> samples, int channels) {
    if (channels < 1) return 0;
    const std::size_t frames = samples.size() / channels;
    if (frames < 16) return 0;
    double worst = 0;
    std::vector<float> inside;
    inside.reserve(frames);
    for (int c = 0; c < channels; ++c) {
        // Indices wrap modulo frames, so bend(frames - 2) and bend(frames - 1) are the two second
        // differences that straddle the end-to-start seam.
        auto at = [&](std::size_t i) { return double(samples[(i % frames) * channels + c]); };
        // Second difference: how far each sample strays from the line through its neighbours.
        auto bend = [&](std::size_t i) { return std::abs(at(i) - 2 * at(i + 1) + at(i + 2)); };
        inside.clear();
        // Stops before those two, so inside holds only bends lying wholly within the sound.
        for (std::size_t i = 0; i + 2 < frames; ++i) inside.push_back(static_cast<float>(bend(i)));
        // The 99.9th percentile position: 47998 values give rank 47997 - 47 = 47950.
        const std::size_t rank = inside.size() - 1 - inside.size() / 1000;
        std::nth_element(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(rank), inside.end());
        // The floor keeps a silent channel from dividing by zero.
        const double typical = std::max(1e-6, double(inside[rank]));
        const double seam = std::max(bend(frames - 2), bend(frames - 1));
        // The result is the ratio of the worst channel.
        worst = std::max(worst, seam / typical);
    }
    return worst;
}

std::vector<float> ToFloat(const SoundData& sound) {
    std::vector<float> out(sound.samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sound.samples[i] / 32768.0f;
    return out;
}
