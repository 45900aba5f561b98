/*
 * Reports on a finished stereo loop at `kRate`. `MeasureLoopLoudness` condenses the short-term
 * loudness series into a range and its extremes. `WriteProfile` pairs that series with the mean
 * power of five bands, one row per 5 s step.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Filters.h"
#include "media/Loudness.h"

namespace music {

LoopLoudness MeasureLoopLoudness(const std::vector<float>& stereo) {
    const std::vector<double> shortTerm = ShortTermLoudness(stereo, 2, kRate, true);
    LoopLoudness out;
    // An empty series leaves every field at zero.
    if (shortTerm.empty()) return out;
    out.range = LoudnessRange(shortTerm);
    const auto [low, high] = std::minmax_element(shortTerm.begin(), shortTerm.end());
    out.quietest = *low;
    out.loudest = *high;
    return out;
}

namespace {

// Mean power of the mono sum in five bands, per `step` frames. The bands are split by
// cascaded second-order sections: crude edges, but enough to see where energy moves.
std::vector<std::vector<double>> BandPowers(const std::vector<float>& stereo, std::size_t step) {
    const double edges[] = {160, 800, 3000, 7000};
    constexpr int kBands = 5;
    const std::size_t frames = stereo.size() / 2;
    // Rounds up: a 12 s loop gives three steps. The last step is partial but is still divided by
    // the full step, so it reads lower.
    std::vector<std::vector<double>> out(kBands, std::vector<double>((frames + step - 1) / step, 0.0));
    for (int b = 0; b < kBands; ++b) {
        std::vector<FilterState> chain;
        // Each edge gets two sections for a steeper slope. The lowest band has only the low-pass
        // at 160 Hz and the highest only the high-pass at 7000 Hz.
        if (b > 0) chain.push_back({HighPass(edges[b - 1], 0.7071)}), chain.push_back({HighPass(edges[b - 1], 0.7071)});
        if (b < kBands - 1) chain.push_back({LowPass(edges[b], 0.7071)}), chain.push_back({LowPass(edges[b], 0.7071)});
        for (std::size_t i = 0; i < frames; ++i) {
            double v = (stereo[i * 2] + stereo[i * 2 + 1]) / 2;
            for (FilterState& f : chain) v = f.Run(v);
            out[b][i / step] += v * v / step;
        }
    }
    return out;
}

}  // namespace

bool WriteProfile(const std::vector<float>& stereo, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    const std::size_t step = 5 * kRate;
    const std::vector<double> shortTerm = ShortTermLoudness(stereo, 2, kRate, true);
    const auto bands = BandPowers(stereo, step);
    std::fprintf(file, "  time  short-term LUFS                       bass  lowmid   mid  pres   air (dB)\n");
    for (std::size_t s = 0; s < bands[0].size(); ++s) {
        // The short-term window centred on this 5 s step (windows start every 100 ms).
        const std::size_t centre = s * 50 + 10;
        // The modulo wraps an index past the end back round the loop.
        const double loudness = shortTerm.empty() ? -70 : shortTerm[centre % shortTerm.size()];
        // One '#' per LU above -40: -18 LUFS gives 22, capped at 30.
        const int bar = std::clamp(static_cast<int>(std::lround(loudness + 40)), 0, 30);
        std::fprintf(file, "%4zu:%02zu  %6.1f %-30s", s * 5 / 60, s * 5 % 60, loudness, std::string(bar, '#').c_str());
        // The square root turns mean power into an amplitude before conversion to dB.
        for (const auto& band : bands) std::fprintf(file, " %5.1f", LinearToDb(std::sqrt(band[s])));
        std::fprintf(file, "\n");
    }
    return std::fclose(file) == 0;
}

}  // namespace music
