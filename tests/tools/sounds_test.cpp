#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../support/WaveCapture.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Loudness.h"
#include "media/SoundData.h"

// Checks the built data folder against data/sounds.tsv: every sound and music file exists,
// decodes through our own decoders, is audible, never clips, is levelled (music with a
// loudness that moves, neither flat nor sinking out of hearing), and a looping one runs
// from its end into its start without a click. Then plays music and an effect
// through the real audio layer into OpenAL Soft's wave writer.

namespace {

struct Listed {
    std::string path, kind;
    bool looped = false;
    double minSeconds = 0;
};

std::vector<Listed> ReadList() {
    // The list lives in the source tree: <root>/data/sounds.tsv, two folders above this file.
    const auto root = std::filesystem::path(QUELLMARCH_SOURCE_DIR);
    std::ifstream in(root / "data" / "sounds.tsv");
    std::vector<Listed> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Listed l;
        std::string looped, seconds;
        std::getline(fields, l.path, '\t');
        std::getline(fields, l.kind, '\t');
        std::getline(fields, looped, '\t');
        std::getline(fields, seconds, '\t');
        l.looped = looped == "1";
        l.minSeconds = std::stod(seconds);
        out.push_back(l);
    }
    return out;
}

const std::filesystem::path kData = std::filesystem::path(QUELLMARCH_BUILD_DIR) / "Data";

bool DataGenerated() { return std::filesystem::exists(kData / "sound") || std::filesystem::exists(kData / "music"); }

std::string Magic(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return std::string(magic, 4);
}

}  // namespace

TEST(ShippedSounds, EveryListedSoundIsAudibleLevelledAndLoopsCleanly) {
    if (!DataGenerated()) GTEST_SKIP() << "no generated data folder in this build (data generation is off)";
    const auto list = ReadList();
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Listed& l) { return l.kind == "effect"; }), 38);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Listed& l) { return l.kind == "music"; }), 9);
    for (const Listed& l : list) {
        SCOPED_TRACE(l.path);
        const auto file = kData / l.path;
        ASSERT_TRUE(std::filesystem::exists(file));
        // The loader goes by the extension, so the contents must agree with it.
        EXPECT_EQ(Magic(file), l.path.ends_with(".ogg") ? "OggS" : "RIFF");
        const auto sound = LoadSoundData(file.string());
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->sampleRate, 44100);
        const std::vector<float> samples = ToFloat(*sound);
        const double seconds = static_cast<double>(sound->Frames()) / sound->sampleRate;
        EXPECT_GE(seconds, l.minSeconds);

        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        EXPECT_LE(LinearToDb(peak), -1.0) << "clips or comes too close to clipping";
        const double loudest = MaxMomentaryLoudness(samples, sound->channels, sound->sampleRate);
        EXPECT_GT(loudest, -35.0) << "practically silent";
        if (l.kind == "effect") {
            EXPECT_LE(loudest, -14.0) << "startlingly loud next to the music";
        } else {
            EXPECT_NEAR(IntegratedLoudness(samples, sound->channels, sound->sampleRate), -18.0, 1.0);
            // Heard for minutes on end, a piece must build and release, but its quiet
            // passages must not sink under the effects either.
            const double range = LoudnessRange(ShortTermLoudness(samples, sound->channels, sound->sampleRate, true));
            EXPECT_GE(range, 5.0) << "stays at one level all through";
            EXPECT_LE(range, 13.0) << "its quiet passages vanish";
        }
        if (l.looped) {
            EXPECT_LT(LoopSeamRatio(samples, sound->channels), 2.0) << "the loop clicks where it wraps round";
        }
    }
}

namespace {

constexpr const char* kChildVariable = "QUELLMARCH_SOUNDS_CHILD";
constexpr const char* kUnavailable = kOpenALUnavailable;

// Runs in a child process, which reads its own OpenAL configuration (the wave writer).
void PlayMusicAndAnEffect() {
    if (!EnableOpenALAudio()) {
        std::printf("%s\n", kUnavailable);
        return;
    }
    ASSERT_TRUE(SetAudioDriver("OpenAL"));
    ASSERT_TRUE(AudioDeviceOpen());
    // Spelled as the game spells them; the file layer finds them whatever the case.
    auto music = TSound::Load((kData / "music" / "title.ogg").string(), SOUND_LOOP);
    auto roar = TSound::Load((kData / "sound" / "lion.wav").string());
    ASSERT_TRUE(music && roar);
    // Music turned down as a player might, so that the roar clearly stands out above it.
    auto musicChannel = music->Cue();
    musicChannel->SetVolume(0.3f);
    musicChannel->SetPaused(false);
    Delay(600);
    auto roarChannel = roar->Play();
    Delay(1200);
    EXPECT_TRUE(musicChannel->Playing());
    ShutdownAudio();  // closing the device completes the file
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    to = std::min(to, samples.size());
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

}  // namespace

TEST(ShippedSounds, TitleMusicAndAnEffectComeOutOfTheSpeakers) {
    if (std::getenv(kChildVariable)) {
        PlayMusicAndAnEffect();
        return;
    }
    if (!DataGenerated()) GTEST_SKIP() << "no generated data folder in this build (data generation is off)";
    const auto dir = std::filesystem::temp_directory_path() / ("quellmarch-sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const WaveCapture capture = RunChildIntoWaveFile(dir, kChildVariable, "1", "ShippedSounds.TitleMusic*");
    const std::string& wav = capture.wavPath;
    const std::string& output = capture.output;
    const int status = capture.status;
    const auto recorded = LoadSoundData(wav);
    std::filesystem::remove_all(dir);
    if (output.find(kUnavailable) != std::string::npos) GTEST_SKIP() << kUnavailable;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    ASSERT_TRUE(recorded.has_value()) << "no readable wave file was written\n" << output;
    ASSERT_EQ(recorded->channels, 2);

    const std::vector<float> samples = ToFloat(*recorded);
    const std::size_t rate = static_cast<std::size_t>(recorded->sampleRate);
    // The recording starts when the device opens, before the music has loaded: measure from
    // the first sound on. The music plays 600 ms alone, then the roar joins it.
    std::size_t first = samples.size(), last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > 0.003f) first = std::min(first, i), last = i;
    ASSERT_LT(first, samples.size()) << "the recording is silent";
    EXPECT_GT(static_cast<double>(last - first) / 2 / rate, 1.5) << "only one of the two sounds came out";
    const double musicAlone = Rms(samples, first + 2 * rate / 20, first + 2 * rate * 5 / 10);
    const double withRoar = Rms(samples, first + 2 * rate * 7 / 10, first + 2 * rate * 14 / 10);
    EXPECT_GT(LinearToDb(musicAlone), -45.0) << "the music did not come out";
    EXPECT_GT(withRoar, musicAlone * 2.0) << "the roar added nothing";
}
