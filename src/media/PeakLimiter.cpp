#include "media/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

void LimitLoopPeaks(std::vector<float>& samples, int channels, int sampleRate, double ceiling) {
    if (channels < 1 || sampleRate < 1 || ceiling <= 0) return;
    const std::size_t frames = samples.size() / channels;
    if (frames == 0) return;
    // The gain each frame needs on its own (1 for almost all of them).
    std::vector<double> need(frames, 1.0);
    bool any = false;
    for (std::size_t i = 0; i < frames; ++i) {
        double peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, double(std::abs(samples[i * channels + c])));
        if (peak > ceiling) need[i] = ceiling / peak, any = true;
    }
    if (!any) return;
    const std::size_t reach = std::min<std::size_t>(frames, static_cast<std::size_t>(sampleRate) / 200);  // 5 ms
    auto at = [&](std::ptrdiff_t i) {
        const auto n = static_cast<std::ptrdiff_t>(frames);
        return need[static_cast<std::size_t>(((i % n) + n) % n)];
    };
    // The lowest need within `reach` on either side (a sliding minimum, round the circle)...
    std::vector<double> low(frames);
    std::deque<std::ptrdiff_t> window;
    const auto r = static_cast<std::ptrdiff_t>(reach);
    for (std::ptrdiff_t i = -2 * r; i < static_cast<std::ptrdiff_t>(frames); ++i) {
        const std::ptrdiff_t incoming = i + r;
        while (!window.empty() && at(window.back()) >= at(incoming)) window.pop_back();
        window.push_back(incoming);
        while (window.front() < i - r) window.pop_front();
        if (i >= 0) low[static_cast<std::size_t>(i)] = at(window.front());
    }
    // ...averaged over `reach` frames: a ramp in and out of each dip that still meets every
    // frame's need, since each frame in the average lies within `reach` of the peak.
    std::vector<double> gain(frames);
    const std::size_t half = reach / 2;
    double sum = 0;
    for (std::size_t k = 0; k <= 2 * half; ++k) sum += low[(frames - half + k) % frames];
    for (std::size_t i = 0; i < frames; ++i) {
        gain[i] = sum / static_cast<double>(2 * half + 1);
        sum += low[(i + half + 1) % frames] - low[(i + frames - half) % frames];
    }
    // A slower, steady climb back after a dip (a full one would take 150 ms), so the
    // music does not pump and is left exactly as it was soon after; twice round the circle
    // so the end flows into the start.
    const double recover = 1.0 / (0.15 * sampleRate);
    double level = 1.0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            level = std::min(gain[i], std::min(1.0, level + recover));
            if (pass == 1) gain[i] = level;
        }
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            float& v = samples[i * channels + c];
            v = static_cast<float>(v * gain[i]);
        }
}
