#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "../support/WaveCapture.h"
#include "app/Game.h"
#include "app/IniFile.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/SoundData.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

// The game's own audio control heard through OpenAL Soft's wave writer: the music, an
// effect from the pool panned right on top of it, then the music switched off. It runs in a
// child copy of this test program, because OpenAL reads its configuration once per process.

namespace {

constexpr const char* kChildVariable = "QUELLMARCH_GAME_AUDIO_CHILD";
constexpr const char* kUnavailable = kOpenALUnavailable;

void WriteTone(const std::string& path, double hz, int ms) {
    SoundData data;
    data.sampleRate = 44100;
    for (int i = 0; i < 44100 * ms / 1000; ++i)
        data.samples.push_back(static_cast<std::int16_t>(9000 * std::sin(2 * std::numbers::pi * hz * i / 44100)));
    SaveWav(data, path);
}

void PlayThroughTheGame(const std::filesystem::path& dir) {
    if (!EnableOpenALAudio()) {
        std::printf("%s\n", kUnavailable);
        return;
    }
    TGame game;
    game.SettingsStore.File().FileName = (dir / "settings").string();
    game.Paths.SubPath = dir.string() + "/";
    game.Paths.SetMusicPath(dir.string());
    game.Audio.ChangeSoundDriver("OpenAL Generic Software", 0);
    ASSERT_EQ(game.Settings.SoundDriver, "OpenAL Generic Software");
    ASSERT_TRUE(AudioDeviceOpen());
    game.Audio.OpenChannels();
    game.Audio.ChannelsCreate(16);
    auto effect = TGameSound::Create((dir / "effect.wav").string(), 0);

    game.Audio.MusicLoad("music.wav", 1);
    game.Audio.MusicPlay(0, 0, 0);
    Delay(500);
    ASSERT_TRUE(game.Audio.Channels()->PlayGameSound(*effect, nullptr, 1.0f, 1.0f));
    Delay(500);
    game.Audio.MusicOff();
    Delay(500);
    game.Audio.ChannelsKill();
    ShutdownAudio();  // closing the device completes the file
}

// Root mean square of one side (0 left, 1 right) between two times after `start`.
double Rms(const SoundData& wave, std::size_t start, double from, double to, int side) {
    const std::size_t a = start + static_cast<std::size_t>(from * wave.sampleRate);
    const std::size_t b = std::min(start + static_cast<std::size_t>(to * wave.sampleRate), wave.Frames());
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) {
        const double s = wave.samples[2 * i + side] / 32768.0;
        sum += s * s;
    }
    return b > a ? std::sqrt(sum / (b - a)) : 0.0;
}

}  // namespace

TEST(GameAudioOutput, MusicAndAPannedEffectAreHeardAndMusicOffSilencesTheMusic) {
    const auto dir = std::filesystem::temp_directory_path() / ("quellmarch-game-audio-" + std::to_string(getpid()));
    if (const char* childDir = std::getenv(kChildVariable)) {
        PlayThroughTheGame(childDir);
        return;
    }
    std::filesystem::create_directories(dir);
    WriteTone((dir / "music.wav").string(), 220, 3000);
    WriteTone((dir / "effect.wav").string(), 880, 300);
    const WaveCapture capture = RunChildIntoWaveFile(dir, kChildVariable, dir.string(), "GameAudioOutput.*");
    const std::string& wav = capture.wavPath;
    const std::string& output = capture.output;
    const int status = capture.status;
    const auto wave = LoadSoundData(wav);
    std::filesystem::remove_all(dir);
    if (output.find(kUnavailable) != std::string::npos) GTEST_SKIP() << kUnavailable;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    ASSERT_TRUE(wave && wave->channels == 2) << "no stereo wave file was written\n" << output;

    std::size_t start = 0;
    while (start < wave->Frames() && std::abs(wave->samples[2 * start]) < 300) ++start;
    ASSERT_LT(start, wave->Frames()) << "nothing was heard";
    // Music alone: centred. With the effect panned right: the right side louder.
    const double musicLeft = Rms(*wave, start, 0.1, 0.4, 0), musicRight = Rms(*wave, start, 0.1, 0.4, 1);
    EXPECT_GT(musicLeft, 0.05);
    EXPECT_NEAR(musicRight, musicLeft, musicLeft * 0.2);
    const double effectRight = Rms(*wave, start, 0.55, 0.75, 1), effectLeft = Rms(*wave, start, 0.55, 0.75, 0);
    EXPECT_GT(effectRight, effectLeft * 1.3) << "the effect panned right did not come out on the right";
    // After the music is switched off (and the effect has ended): silence.
    EXPECT_LT(Rms(*wave, start, 1.15, 1.4, 0), musicLeft / 20) << "the music went on after MusicOff";
}
