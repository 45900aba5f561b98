// quellmarch-sfxgen OUTPUT_DIR [NAME...]
// Synthesises every sound effect of the game into the data folder, levelled so that none
// is startling and none clips. With names, writes only the sounds whose file name contains
// one of them (for listening to a few while designing).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Effects.h"
#include "Filters.h"
#include "Oscillators.h"
#include "media/Loudness.h"
#include "media/SoundData.h"

namespace {

struct Output {
    const char* path;          // relative to the data folder
    std::function<Signal()> make;
    double loudness;           // loudest 400 ms window, LUFS
    bool looped = false;       // made to repeat seamlessly: no filtering that would break the seam
};

// Interface ticks sit well under the music; the bonus items and fanfares stand out a little.
const std::vector<Output>& Outputs() {
    static const std::vector<Output> outputs = {
        {"sound/buttonclick.wav", ButtonClick, -23},
        {"sound/buttonClick.wav", ButtonClick, -23},
        {"sound/buttonMO.wav", ButtonHover, -27},
        {"sound/click.wav", GemClick, -23},
        {"sound/clickrev.wav", GemClickReverse, -23},
        {"sound/invalid.wav", Refusal, -22},
        {"sound/swap.wav", SwapWhoosh, -22},
        {"sound/failed.wav", SwapFailed, -22},
        {"sound/matchbrick.wav", MatchBrickChime, -19},
        {"sound/matchnobrick.wav", MatchChime, -20},
        {"sound/lockedclick.wav", LockedClick, -21},
        {"sound/unlock.wav", PadlockOpen, -19},
        {"sound/land.wav", GemsLand, -25},
        {"sound/hint.wav", HintDing, -20},
        {"sound/lion.wav", LionRoar, -16},
        {"sound/horn.wav", FireWhoosh, -17},
        {"sound/tornado.wav", TornadoRush, -17},
        {"sound/star.wav", StarTwinkle, -18},
        {"sound/paintpot.wav", HeavyChop, -17},
        {"sound/axebrick.wav", AxeChopBrick, -18},
        {"sound/axenobrick.wav", AxeChop, -19},
        {"sound/alarm.wav", Alarm, -19},
        {"sound/echopop.wav", EchoPop, -17},
        {"sound/wuzzet1.wav", [] { return CreatureVoice(1); }, -20},
        {"sound/wuzzet2.wav", [] { return CreatureVoice(2); }, -20},
        {"sound/wuzzet3.wav", [] { return CreatureVoice(3); }, -20},
        {"sound/wuzzet4.wav", [] { return CreatureVoice(4); }, -20},
        {"sound/wuzzet5.wav", [] { return CreatureVoice(5); }, -20},
        {"sound/wuzzet6.wav", [] { return CreatureVoice(6); }, -20},
        {"sound/wuzzet7.wav", [] { return CreatureVoice(7); }, -20},
        {"sound/levelstart.wav", LevelStartFanfare, -18},
        {"sound/levelend.wav", LevelEndFanfare, -17},
        {"sound/gaugefull1.wav", GaugeFull, -18},
        {"sound/gaugeempty.wav", GaugeEmpty, -20},
        {"sound/tornadomap.wav", MapWhoosh, -21},
        {"sound/scroll.wav", ScrollRustle, -22},
        {"SplashSound.wav", MakerSplashLoop, -21, true},
        {"tandrysound.wav", PublisherJingle, -18},
    };
    return outputs;
}

constexpr double kPeakCeilingDb = -1.5;  // below the -1 dBFS limit with room for rounding

struct Levelled {
    SoundData sound;
    double loudness, peakDb;
};

Levelled Level(Signal signal, double targetLufs, bool looped, unsigned seed) {
    // Offset and inaudible rumble only waste headroom.
    if (!looped) signal = OnePoleHighPass(signal, 25.0);
    double gain = DbToLinear(targetLufs - MaxMomentaryLoudness(signal, 1, kRate));
    const double peak = TruePeak(signal, 1) * gain;
    if (LinearToDb(peak) > kPeakCeilingDb) gain *= DbToLinear(kPeakCeilingDb) / peak;
    signal *= gain;
    // Triangular dither keeps quiet tails smooth in 16 bits; seeded, so builds repeat.
    Noise dither(seed);
    SoundData sound;
    sound.channels = 1;
    sound.sampleRate = kRate;
    sound.samples.reserve(signal.size());
    for (float v : signal) {
        const double s = v * 32767.0 + 0.5 * (dither.Next() + dither.Next());
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -32768.0, 32767.0))));
    }
    return {std::move(sound), MaxMomentaryLoudness(signal, 1, kRate), LinearToDb(TruePeak(signal, 1))};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<std::string> only(argv + 2, argv + argc);
    unsigned seed = 1000;
    for (const Output& output : Outputs()) {
        ++seed;
        const std::string path = output.path;
        bool wanted = only.empty();
        for (const std::string& name : only) wanted = wanted || path.find(name) != std::string::npos;
        if (!wanted) continue;
        const Levelled result = Level(output.make(), output.loudness, output.looped, seed);
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        if (!SaveWav(result.sound, file.string())) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%-24s %5.2f s  %6.1f LUFS max  peak %5.1f dBTP\n", path.c_str(),
                    static_cast<double>(result.sound.Frames()) / kRate, result.loudness, result.peakDb);
    }
    return 0;
}
