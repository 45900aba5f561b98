#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "../support/WaveCapture.h"
#include "media/Audio.h"
#include "media/AudioDevice.h"
#include "media/Clock.h"
#include "media/SoundData.h"

// Proves that sound really comes out: OpenAL Soft's wave writer records the mix to a file.
// The playing happens in a child copy of this test program, because OpenAL reads its
// configuration once per process and another test may have started it already.

namespace {

constexpr const char* kChildVariable = "QUELLMARCH_WAVE_CHILD";
constexpr const char* kUnavailable = kOpenALUnavailable;
constexpr double kToneHz = 440.0;

SoundData MonoTone(double hz, int ms, int rate) {
    SoundData data;
    data.sampleRate = rate;
    const int frames = rate * ms / 1000;
    for (int i = 0; i < frames; ++i)
        data.samples.push_back(static_cast<std::int16_t>(
            12000 * std::sin(2 * std::numbers::pi * hz * i / rate)));
    return data;
}

// Runs in the child: a tone panned hard left goes through a driver switch and a lost device,
// and each time its voice must be carried over to the next device. The tone is read from a
// file, so the device alone holds its samples and each new device gets them from the file.
void PlayThroughTheLayer() {
    if (!EnableOpenALAudio()) {
        std::printf("%s\n", kUnavailable);
        return;
    }
    ASSERT_TRUE(SetAudioDriver("FreeAudio"));
    ASSERT_TRUE(AudioDeviceOpen()) << "the wave writer did not open";
    const auto file = std::filesystem::temp_directory_path() / ("quellmarch-tone-" + std::to_string(getpid()) + ".wav");
    ASSERT_TRUE(SaveWav(MonoTone(kToneHz, 2000, 44100), file.string()));
    auto tone = TSound::Load(file.string());
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(tone->BufferId(), 0u);
    EXPECT_TRUE(tone->Data().samples.empty()) << "the samples stay only in the device";
    EXPECT_DOUBLE_EQ(tone->LengthMs(), 2000.0);
    auto channel = tone->Cue();
    channel->SetPan(-1.0f);
    channel->SetVolume(0.8f);
    channel->SetPaused(false);
    Delay(100);
    ASSERT_TRUE(SetAudioDriver("Null"));
    EXPECT_FALSE(AudioDeviceOpen());
    EXPECT_EQ(tone->BufferId(), 0u);
    EXPECT_TRUE(channel->Playing());
    ASSERT_TRUE(SetAudioDriver("OpenAL Default"));  // a new device and a new output file
    ASSERT_TRUE(AudioDeviceOpen());
    EXPECT_NE(tone->BufferId(), 0u);
    Delay(200);

    // The device goes away: the tone goes on silently by its clock, and selecting the
    // driver again brings it back where it has got to.
    AudioDevice::Get().LoseDevice();
    EXPECT_FALSE(AudioDeviceOpen());
    EXPECT_EQ(CurrentAudioDriver(), "OpenAL Default");
    EXPECT_TRUE(channel->Playing());
    EXPECT_FLOAT_EQ(channel->Pan(), -1.0f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.8f);
    ASSERT_TRUE(SetAudioDriver("OpenAL Default"));
    ASSERT_TRUE(AudioDeviceOpen());
    Delay(500);
    EXPECT_TRUE(channel->Playing());
    EXPECT_TRUE(tone->Data().samples.empty());
    std::filesystem::remove(file);
    ShutdownAudio();  // closing the device completes the file
}

struct WaveFile {
    int channels = 0, rate = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// Reads the 16-bit PCM or 32-bit float output of the wave writer (plain or extensible).
bool ReadWave(const std::string& path, WaveFile& wave, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4)) {
        why = "not a RIFF WAVE file (" + std::to_string(b.size()) + " bytes)";
        return false;
    }
    int format = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (!std::memcmp(&b[at], "fmt ", 4) && body + 16 <= b.size()) {
            format = u16(body);
            wave.channels = u16(body + 2);
            wave.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && body + 26 <= b.size()) format = u16(body + 24);
        } else if (!std::memcmp(&b[at], "data", 4)) {
            if (size == 0 || body + size > b.size()) size = b.size() - body;  // not finalised
            for (std::size_t i = body; i + bits / 8 <= body + size; i += bits / 8) {
                if (format == 1 && bits == 16) {
                    wave.samples.push_back(static_cast<std::int16_t>(u16(i)) / 32768.0f);
                } else if (format == 3 && bits == 32) {
                    const std::uint32_t raw = u32(i);
                    float f;
                    std::memcpy(&f, &raw, 4);
                    wave.samples.push_back(f);
                } else {
                    why = "unexpected sample format " + std::to_string(format) + "/" +
                          std::to_string(bits);
                    return false;
                }
            }
            return wave.channels > 0;
        }
        at = body + size + (size & 1);
    }
    why = "no data chunk";
    return false;
}

TEST(AudioOutput, ToneSurvivesDriverSwitchesAndALostDevice) {
    if (std::getenv(kChildVariable)) {
        PlayThroughTheLayer();
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quellmarch-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const WaveCapture capture = RunChildIntoWaveFile(dir, kChildVariable, "1", "AudioOutput.*");
    const std::string& wav = capture.wavPath;
    const std::string& output = capture.output;
    const int status = capture.status;

    WaveFile wave;
    std::string why;
    const bool read = ReadWave(wav, wave, why);
    std::filesystem::remove_all(dir);
    if (output.find(kUnavailable) != std::string::npos) GTEST_SKIP() << kUnavailable;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    ASSERT_TRUE(read) << why << "\n" << output;
    ASSERT_EQ(wave.channels, 2);

    // The second device heard the rest of the tone: loud on the left, near silence on the
    // right, at the tone's pitch.
    double left = 0, right = 0;
    int crossings = 0;
    std::size_t first = 0, last = 0;
    const std::size_t frames = wave.samples.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const float l = wave.samples[2 * i], r = wave.samples[2 * i + 1];
        left += l * l;
        right += r * r;
        if (std::fabs(l) > 0.01f) {
            if (!first) first = i;
            last = i;
        }
    }
    for (std::size_t i = first + 1; i <= last; ++i)
        if ((wave.samples[2 * (i - 1)] < 0) != (wave.samples[2 * i] < 0)) ++crossings;
    ASSERT_GT(frames, 0u);
    const double leftRms = std::sqrt(left / frames), rightRms = std::sqrt(right / frames);
    EXPECT_GT(leftRms, 0.05) << "the written output is silent";
    EXPECT_LT(rightRms, leftRms / 4) << "a mono voice panned left is not on the left";
    const double seconds = static_cast<double>(last - first) / wave.rate;
    ASSERT_GT(seconds, 0.2) << "too little sound was written: " << seconds << " s";
    EXPECT_NEAR(crossings / 2.0 / seconds, kToneHz, kToneHz * 0.05);
}

}  // namespace
