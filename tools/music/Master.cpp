// quellmarch-musicmaster RENDER.f32 SCORE.mid SCORE.abc OUTPUT.ogg
// Turns a synthesiser render of a score into a finished looping music file:
//  - folds the render onto one loop length (the score's, checked against its MIDI file), so every note's tail
//    that rings past the loop's end sounds over its start, exactly as when it repeats;
//  - keeps the bass in the centre (no stereo difference below about 140 Hz) and lifts the
//    air above about 7 kHz a little, which the sampled instruments lack;
//  - levels it to -18 LUFS integrated, a limiter holding the true peak at most -1 dBTP;
//  - encodes Ogg Vorbis and checks the decoded file again;
//  - prints the loop's loudness range and writes its profile over time beside the render.
// The render is raw 32-bit float stereo at 44.1 kHz (the synthesiser's file output).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Filters.h"
#include "Report.h"
#include "media/Loudness.h"
#include "media/PeakLimiter.h"
#include "media/SoundData.h"

namespace {

using music::Biquad;
using music::kRate;
constexpr int kChannels = 2;
constexpr double kTargetLufs = -18.0;
constexpr double kPeakCeilingDb = -1.5;  // leaves room for the codec's own overshoot
constexpr double kTruePeakMarginDb = 0.5;  // the limiter sees samples; peaks between them run a little higher
constexpr float kQuality = 0.4f;

struct DeclaredLoop {
    double quartersPerMinute = 0;
    double quarters = 0;
};

// Tempo from "Q:1/4=N" and the loop length from a "% loop-quarters: N" line.
std::optional<DeclaredLoop> ReadDeclaredLoop(const std::string& scorePath) {
    std::ifstream in(scorePath);
    if (!in) return std::nullopt;
    DeclaredLoop declared;
    const std::regex tempo(R"(^Q:\s*1/4\s*=\s*([0-9.]+))"), loop(R"(^%\s*loop-quarters:\s*([0-9.]+))");
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (declared.quartersPerMinute == 0 && std::regex_search(line, m, tempo)) declared.quartersPerMinute = std::stod(m[1]);
        if (std::regex_search(line, m, loop)) declared.quarters = std::stod(m[1]);
    }
    if (declared.quartersPerMinute <= 0 || declared.quarters <= 0) return std::nullopt;
    return declared;
}

struct MidiLength {
    double quarters = 0;       // the latest end of any track
    double shortestVoice = 0;  // the earliest end of a track that plays notes
};

// Length of a MIDI file in quarter notes, at the division given in its header.
// std::nullopt when it is not a MIDI file we understand.
std::optional<MidiLength> MidiQuarters(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&b](std::size_t at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd") return std::nullopt;
    const int division = b[12] << 8 | b[13];
    if (division <= 0 || division >= 0x8000) return std::nullopt;
    std::uint64_t latest = 0, shortestVoice = UINT64_MAX;
    std::size_t pos = 8 + u32(4);
    while (pos + 8 <= b.size()) {
        const std::size_t end = std::min(b.size(), pos + 8 + u32(pos + 4));
        const bool track = std::string(b.begin() + pos, b.begin() + pos + 4) == "MTrk";
        std::size_t p = pos + 8;
        std::uint64_t ticks = 0;
        unsigned char status = 0;
        bool notes = false;
        auto varLen = [&]() {
            std::uint64_t v = 0;
            while (p < end) {
                const unsigned char c = b[p++];
                v = v << 7 | (c & 0x7F);
                if (!(c & 0x80)) break;
            }
            return v;
        };
        while (track && p < end) {
            ticks += varLen();
            if (p >= end) break;
            if (b[p] & 0x80) status = b[p++];
            if (status == 0xFF) {
                ++p;  // meta type
                p += varLen();
            } else if (status == 0xF0 || status == 0xF7) {
                p += varLen();
            } else {
                const int high = status & 0xF0;
                notes = notes || high == 0x90;
                p += (high == 0xC0 || high == 0xD0) ? 1 : 2;
            }
        }
        if (track) latest = std::max(latest, ticks);
        if (track && notes) shortestVoice = std::min(shortestVoice, ticks);
        pos = end;
    }
    if (shortestVoice == UINT64_MAX) shortestVoice = latest;
    return MidiLength{static_cast<double>(latest) / division, static_cast<double>(shortestVoice) / division};
}

std::vector<float> ReadRender(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples;
    if (!in) return samples;
    in.seekg(0, std::ios::end);
    samples.resize(static_cast<std::size_t>(in.tellg()) / sizeof(float));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    samples.resize(samples.size() / kChannels * kChannels);
    return samples;
}

// Filters one channel of an interleaved loop as the loop repeats: a first pass round the
// loop settles the filter, the second writes, so the end flows into the start with no seam.
void FilterLoop(std::vector<float>& loop, int channel, const Biquad& f) {
    const std::size_t frames = loop.size() / kChannels;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            float& v = loop[i * kChannels + channel];
            const double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            if (pass == 1) v = static_cast<float>(y);
        }
}

// Bass in the middle: the difference of the two sides loses everything below `hz`.
void CentreBass(std::vector<float>& loop, double hz) {
    std::vector<float> side(loop.size() / kChannels);
    for (std::size_t i = 0; i < side.size(); ++i) side[i] = (loop[i * 2] - loop[i * 2 + 1]) / 2;
    std::vector<float> filtered(side.size() * kChannels);
    for (std::size_t i = 0; i < side.size(); ++i) filtered[i * kChannels] = side[i];
    const Biquad hp = music::HighPass(hz, 0.7071);
    FilterLoop(filtered, 0, hp);
    FilterLoop(filtered, 0, hp);  // fourth order: a steep edge keeps the stereo image above it
    for (std::size_t i = 0; i < side.size(); ++i) {
        const float mid = (loop[i * 2] + loop[i * 2 + 1]) / 2, s = filtered[i * kChannels];
        loop[i * 2] = mid + s;
        loop[i * 2 + 1] = mid - s;
    }
}

SoundData ToSound(const std::vector<float>& samples) {
    SoundData sound;
    sound.channels = kChannels;
    sound.sampleRate = kRate;
    sound.samples.reserve(samples.size());
    for (float v : samples)
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * 32767.0f, -32768.0f, 32767.0f))));
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RENDER.f32 SCORE.mid SCORE.abc OUTPUT.ogg\n", argv[0]);
        return 2;
    }
    const char* outputPath = argv[4];
    const auto declared = ReadDeclaredLoop(argv[3]);
    if (!declared) {
        std::fprintf(stderr, "%s: needs Q:1/4=N and a '%% loop-quarters: N' line\n", argv[3]);
        return 1;
    }
    // A miscounted bar would make the loop stumble: the score must say what it plays.
    // (abc2midi ends its tracks a few ticks after the last bar line.)
    const auto midi = MidiQuarters(argv[2]);
    if (!midi || std::abs(midi->quarters - declared->quarters) > 0.2) {
        std::fprintf(stderr, "%s: loop-quarters says %.2f but the music lasts %.2f quarters\n", argv[3],
                     declared->quarters, midi ? midi->quarters : -1.0);
        return 1;
    }
    // Every voice runs the whole loop: one that stops short has lost bars somewhere, and
    // whatever it plays after them sounds early against the others.
    if (midi->quarters - midi->shortestVoice > 0.2) {
        std::fprintf(stderr, "%s: a voice ends after %.2f quarters, the loop lasts %.2f: check its bars\n",
                     argv[3], midi->shortestVoice, midi->quarters);
        return 1;
    }
    const std::vector<float> render = ReadRender(argv[1]);
    const double exactFrames = declared->quarters * 60.0 / declared->quartersPerMinute * kRate;
    const std::size_t loopFrames = static_cast<std::size_t>(std::llround(exactFrames));
    if (std::abs(exactFrames - loopFrames) > 0.01)
        std::fprintf(stderr, "%s: warning: loop is not a whole number of samples (%.3f)\n", argv[3], exactFrames);
    // The render is the loop plus the ring-out of its last notes: anything else means the
    // score's loop length does not match its bars.
    const std::size_t renderFrames = render.size() / kChannels;
    if (renderFrames < loopFrames || renderFrames > loopFrames + 12 * kRate) {
        std::fprintf(stderr, "%s: the render lasts %.1f s but the loop %.1f s: check loop-quarters\n", argv[3],
                     static_cast<double>(renderFrames) / kRate, static_cast<double>(loopFrames) / kRate);
        return 1;
    }

    // Fold: frame j of the render sounds at frame j mod L of every pass of the loop.
    std::vector<float> loop(loopFrames * kChannels, 0.0f);
    for (std::size_t j = 0; j < render.size(); ++j) loop[j % loop.size()] += render[j];
    CentreBass(loop, 160);
    for (int c = 0; c < kChannels; ++c) FilterLoop(loop, c, music::HighShelf(7000, 3));

    const double measured = IntegratedLoudness(loop, kChannels, kRate);
    // A silent or broken render (no notes, a filter gone wrong) must fail the build, not
    // ship as a quiet file.
    if (!std::isfinite(measured) || measured < -60) {
        std::fprintf(stderr, "%s: the music is silent or broken (%.1f LUFS)\n", argv[3], measured);
        return 1;
    }
    // Level, then hold the loudest moments of the climaxes under the ceiling, so that a
    // piece with a real build is not turned down as a whole for a few accented chords.
    const double gain = DbToLinear(kTargetLufs - measured);
    for (float& v : loop) v = static_cast<float>(v * gain);
    LimitLoopPeaks(loop, kChannels, kRate, DbToLinear(kPeakCeilingDb - kTruePeakMarginDb));
    const double peak = TruePeak(loop, kChannels);
    if (LinearToDb(peak) > kPeakCeilingDb) {
        const double trim = DbToLinear(kPeakCeilingDb) / peak;
        for (float& v : loop) v = static_cast<float>(v * trim);
    }

    // The codec can add a little to the peaks: check the decoded file and trim if needed.
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!SaveOggVorbis(ToSound(loop), outputPath, kQuality)) {
            std::fprintf(stderr, "cannot write %s\n", outputPath);
            return 1;
        }
        const auto decoded = LoadSoundData(outputPath);
        if (!decoded || decoded->Frames() != loopFrames) {
            std::fprintf(stderr, "%s: decoded file is broken\n", outputPath);
            return 1;
        }
        const std::vector<float> check = ToFloat(*decoded);
        double samplePeak = 0;
        for (float v : check) samplePeak = std::max(samplePeak, double(std::abs(v)));
        if (LinearToDb(samplePeak) <= -1.05) {
            const music::LoopLoudness arc = music::MeasureLoopLoudness(check);
            std::printf("%-28s %6.1f s loop  %6.1f LUFS  true peak %5.1f dBTP  seam %.2f  range %4.1f LU"
                        " (short-term %.1f..%.1f)\n",
                        outputPath, static_cast<double>(loopFrames) / kRate,
                        IntegratedLoudness(check, kChannels, kRate), LinearToDb(TruePeak(check, kChannels)),
                        LoopSeamRatio(check, kChannels), arc.range, arc.quietest, arc.loudest);
            // Beside the render: the loudness and bands over time, to read what was made.
            std::string profile = argv[1];
            profile = profile.substr(0, profile.rfind('.')) + ".profile.txt";
            if (!music::WriteProfile(check, profile)) std::fprintf(stderr, "cannot write %s\n", profile.c_str());
            return 0;
        }
        for (float& v : loop) v *= 0.94f;
    }
    std::fprintf(stderr, "%s: cannot keep the peak under -1 dBFS\n", outputPath);
    return 1;
}
