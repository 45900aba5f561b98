/*
 * Runs the sound layer silently and checks its timing to the millisecond: tones built in memory at
 * 1000 frames per second play on channels whose clock is a ManualClock, so a test moves time by
 * hand and knows exactly where each voice is. The SilentAudio fixture shuts audio down, installs
 * the clock and selects the Null driver before each test, and undoes all of it afterwards, so no
 * channel, log entry or clock carries over between tests. The tests cover one-shot, looped and
 * cued play, pausing, clamping of settings, driver names before and after OpenAL enumeration,
 * driver switches, the operation log, the headless back-end, and Ogg pieces long enough to be
 * streamed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "media/Audio.h"
#include "media/Clock.h"
#include "media/HeadlessAudio.h"
#include "media/Platform.h"
#include "media/VorbisStream.h"

namespace {

// A sound of `ms` milliseconds at 1000 frames per second, so lengths are exact.
std::shared_ptr<TSound> Tone(int ms, int flags = 0, const char* name = "tone") {
    // No channel count is set, so each sample is one frame and Tone(250) gives 250 frames, a
    // LengthMs of exactly 250.
    SoundData data;
    data.sampleRate = 1000;
    // Samples alternate between -8000 and 8000.
    for (int i = 0; i < ms; ++i) data.samples.push_back(static_cast<std::int16_t>(i % 2 ? 8000 : -8000));
    return TSound::FromData(std::move(data), flags, name);
}

// Looks the id up in a fresh snapshot of the live channels, so a channel dropped by the layer
// shows up as absent.
bool IsLive(int id) {
    for (const auto& c : LiveChannels())
        if (c.channel == id) return true;
    return false;
}

// Silent playback: the "Null" driver and a manual clock, so channel timing is exact.
class SilentAudio : public ::testing::Test {
protected:
    // The order matters: the environment variable must be set before anything can start OpenAL,
    // and ShutdownAudio comes first so a device or channel left by an earlier test is gone before
    // the clock and driver are set.
    void SetUp() override {
        // Never let a test reach a real sound card: the wave writer without a file fails.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        ShutdownAudio();
        UseManualClock(&clock);
        // The Null driver is accepted but opens no device, which the next line checks.
        ASSERT_TRUE(SetAudioDriver("Null"));
        ASSERT_FALSE(AudioDeviceOpen());
    }
    void TearDown() override {
        ShutdownAudio();
        UseManualClock(nullptr);
        SetAudioRecording(false);
        ClearAudioLog();
    }
    // Starts at 5000 ms; the log test expects its timestamps of 5000 and 5005 from this value.
    ManualClock clock{5000};
};

TEST_F(SilentAudio, OneShotPlaysForItsLengthAtItsRate) {
    auto sound = Tone(1000);
    EXPECT_DOUBLE_EQ(sound->LengthMs(), 1000.0);
    auto channel = sound->Play();
    EXPECT_TRUE(channel->Playing());
    clock.Advance(400);
    // Trace: 400 ms played at rate 1; after 299 more ms at rate 2 the position is 400 + 2 * 299 =
    // 998, and one more ms reaches the 1000 ms end.
    channel->SetRate(2.0f);  // the remaining 600 ms of sound now take 300 ms
    clock.Advance(299);
    EXPECT_TRUE(channel->Playing());
    EXPECT_NEAR(channel->PositionMs(), 998.0, 1e-9);
    clock.Advance(1);
    EXPECT_FALSE(channel->Playing());
    channel->SetPaused(false);  // a finished one-shot does not come back
    EXPECT_FALSE(channel->Playing());
}

TEST_F(SilentAudio, PausedTimeDoesNotCountAndTheClockMayWrap) {
    // After the first Advance(300) the clock has wrapped past zero, yet 300 ms still count as
    // played: with 60000 paused ms ignored, 300 + 699 = 999 is still playing and 1000 ends it.
    clock.Set(0xFFFFFF00u);  // 256 ms before the millisecond clock wraps
    auto channel = Tone(1000)->Play();
    clock.Advance(300);
    channel->SetPaused(true);
    EXPECT_FALSE(channel->Playing());
    EXPECT_TRUE(channel->Paused());
    clock.Advance(60000);
    channel->SetPaused(false);
    clock.Advance(699);
    EXPECT_TRUE(channel->Playing());
    clock.Advance(1);
    EXPECT_FALSE(channel->Playing());
}

TEST_F(SilentAudio, LoopPlaysUntilStopped) {
    auto channel = Tone(250, SOUND_LOOP)->Play();
    // 1000030 ms is 4000 whole loops of 250 ms plus 30, hence a position of 30.
    clock.Advance(1000000 + 30);
    EXPECT_TRUE(channel->Playing());
    EXPECT_NEAR(channel->PositionMs(), 30.0, 1e-9);
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    channel->SetPaused(false);  // resuming does not undo a stop
    EXPECT_FALSE(channel->Playing());
}

TEST_F(SilentAudio, CueWaitsPausedWithItsSettingsUntilResumed) {
    auto sound = Tone(500);
    auto channel = sound->Cue();
    EXPECT_FALSE(channel->Playing());
    EXPECT_TRUE(channel->Paused());
    EXPECT_EQ(channel->CurrentSound(), sound);
    channel->SetVolume(0.25f);
    channel->SetPan(-0.5f);
    // Ten seconds is twenty times the sound's length; the 499 ms check below shows none of it was
    // used up.
    clock.Advance(10000);  // a cued sound does not run out while it waits
    channel->SetPaused(false);
    EXPECT_TRUE(channel->Playing());
    EXPECT_FLOAT_EQ(channel->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(channel->Pan(), -0.5f);
    clock.Advance(499);
    EXPECT_TRUE(channel->Playing());

    // Cueing another sound on the same channel replaces the first from its start and keeps
    // the channel's settings.
    auto other = Tone(100, 0, "other");
    // Cue with a channel reuses that channel and returns it rather than allocating a new one.
    EXPECT_EQ(other->Cue(channel), channel);
    EXPECT_EQ(channel->CurrentSound(), other);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.25f);
    EXPECT_DOUBLE_EQ(channel->PositionMs(), 0.0);
    channel->SetPaused(false);
    clock.Advance(100);
    EXPECT_FALSE(channel->Playing());
}

TEST_F(SilentAudio, SettingsAreClampedToWhatAVoiceAccepts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row: volume is clamped to 0..1, pan and depth to -1..1, and NaN becomes 0 for all
    // three; for example -0.2 gives volume 0 but pan and depth -0.2.
    struct Case { float in, volume, pan, depth; } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f},
        {1.7f, 1.0f, 1.0f, 1.0f},
        {-0.2f, 0.0f, -0.2f, -0.2f},
        {-3.0f, 0.0f, -1.0f, -1.0f},
        {nan, 0.0f, 0.0f, 0.0f},
    };
    auto channel = TChannel::Allocate();
    for (const auto& c : cases) {
        channel->SetVolume(c.in);
        channel->SetPan(c.in);
        channel->SetDepth(c.in);
        EXPECT_EQ(channel->Volume(), c.volume) << c.in;
        EXPECT_EQ(channel->Pan(), c.pan) << c.in;
        EXPECT_EQ(channel->Depth(), c.depth) << c.in;
    }
    // A rate of zero or less would stop or reverse the voice, which OpenAL refuses.
    channel->SetRate(0.0f);
    // Zero is raised to some positive rate, while NaN falls back to the normal rate of 1.
    EXPECT_GT(channel->Rate(), 0.0f);
    channel->SetRate(nan);
    EXPECT_EQ(channel->Rate(), 1.0f);
    channel->SetRate(1.5f);
    EXPECT_EQ(channel->Rate(), 1.5f);
}

TEST_F(SilentAudio, DroppedChannelPlaysToItsEndButADroppedCueGoesAtOnce) {
    auto sound = Tone(200);
    // The returned channel is discarded at once in both lines, so only what the layer itself keeps
    // decides liveness: the played one stays until its 200 ms have run and AudioPoll has been
    // called, the cued one is gone immediately.
    const int played = sound->Play()->Id();  // fire and forget, as effects are played
    const int cued = sound->Cue()->Id();
    EXPECT_TRUE(IsLive(played));
    EXPECT_FALSE(IsLive(cued));
    clock.Advance(199);
    AudioPoll();
    EXPECT_TRUE(IsLive(played));
    clock.Advance(1);
    AudioPoll();
    EXPECT_FALSE(IsLive(played));
}

TEST_F(SilentAudio, FromDataRefusesWhatNoVoiceCanPlay) {
    SoundData data;
    data.samples = {1, 2, 3};
    data.channels = 3;
    EXPECT_EQ(TSound::FromData(data), nullptr);
    data.channels = 2;
    data.sampleRate = 0;
    EXPECT_EQ(TSound::FromData(data), nullptr);
    data.sampleRate = 1000;
    // Three samples in two channels make one whole frame; the odd third sample is dropped.
    auto sound = TSound::FromData(data);  // a torn last frame is dropped
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Data().Frames(), 1u);
    EXPECT_EQ(TSound::Load("/nonexistent/sound.wav"), nullptr);
}

TEST_F(SilentAudio, LoadFindsTheFileWhateverItsCaseAndKeepsTheLoopFlag) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quellmarch-sound-" + std::to_string(getpid()));
    // The file is written as Sound/Click.wav but loaded below as sound/click.WAV, so only a
    // case-insensitive lookup can find it.
    std::filesystem::create_directories(dir / "Sound");
    SoundData data;
    data.sampleRate = 8000;
    data.samples.assign(4000, 1000);
    ASSERT_TRUE(SaveWav(data, (dir / "Sound" / "Click.wav").string()));
    const std::string path = (dir / "sound" / "click.WAV").string();
    auto sound = TSound::Load(path, SOUND_LOOP);
    // Removed before the asserts so the folder goes even if one fails; the sound is already in
    // memory by then.
    std::filesystem::remove_all(dir);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->Looped());
    EXPECT_EQ(sound->Name(), path);
    // 4000 mono samples at 8000 frames per second are 500 ms.
    EXPECT_DOUBLE_EQ(sound->LengthMs(), 500.0);
    EXPECT_EQ(sound->Data().samples, data.samples);
}

// Names match exactly, so case, a trailing space or a missing space refuse a name; OpenAL names
// are only accepted once EnableOpenALAudio has enumerated them.
TEST_F(SilentAudio, DriverNamesAndTheOpenALEnumerationRule) {
    struct Case { const char* name; bool beforeEnumeration, afterEnumeration; } cases[] = {
        {"Null", true, true},
        {"FreeAudio", true, true},
        {"FreeAudio DirectSound", true, true},
        {"FreeAudio Multimedia", true, true},
        {"DirectSound", true, true},
        {"OpenAL", false, true},
        {"OpenAL Default", false, true},
        {"OpenAL Generic Software", false, true},
        {"OpenAL Generic Hardware", false, true},
        {"None", false, false},
        {"", false, false},
        {"openal", false, false},
        {"OpenALSoft", false, false},
        {"OpenAL ", false, false},
        {"Null ", false, false},
    };
    const auto before = AudioDrivers();
    EXPECT_EQ(std::count(before.begin(), before.end(), "OpenAL"), 0);
    for (const auto& c : cases) {
        // Shut down before each attempt so the result depends on the name alone and not on the
        // driver chosen by the previous case.
        ShutdownAudio();
        EXPECT_EQ(SetAudioDriver(c.name), c.beforeEnumeration) << '"' << c.name << '"';
    }
    ASSERT_TRUE(EnableOpenALAudio());
    const auto after = AudioDrivers();
    for (const char* name : {"Null", "FreeAudio", "DirectSound", "OpenAL", "OpenAL Generic Software"})
        EXPECT_EQ(std::count(after.begin(), after.end(), name), 1) << name;
    for (const auto& c : cases) {
        // Resetting to Null first means a refused name must leave Null current, which the check
        // after the attempt relies on.
        SetAudioDriver("Null");
        const bool accepted = SetAudioDriver(c.name);
        EXPECT_EQ(accepted, c.afterEnumeration) << '"' << c.name << '"';
        EXPECT_EQ(CurrentAudioDriver(), accepted ? c.name : "Null") << '"' << c.name << '"';
    }
}

TEST_F(SilentAudio, SwitchingDriversKeepsEveryChannelsState) {
    ASSERT_TRUE(EnableOpenALAudio());
    auto music = Tone(2000, SOUND_LOOP, "music")->Play();
    music->SetVolume(0.4f);
    music->SetRate(0.5f);
    auto effect = Tone(1000)->Cue();
    effect->SetPan(0.75f);
    clock.Advance(300);
    // Whether or not this machine has a device, nothing a channel knows may change.
    for (const char* driver : {"FreeAudio", "OpenAL Generic Software", "Null"}) {
        ASSERT_TRUE(SetAudioDriver(driver));
        EXPECT_TRUE(music->Playing()) << driver;
        EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
        EXPECT_FLOAT_EQ(music->Rate(), 0.5f);
        EXPECT_TRUE(effect->Paused());
        EXPECT_FLOAT_EQ(effect->Pan(), 0.75f);
    }
    // 300 ms at rate 0.5 moves the looped music 150 ms; the driver switches in between do not move
    // or reset it.
    EXPECT_NEAR(music->PositionMs(), 150.0, 1e-9);
    effect->SetPaused(false);
    EXPECT_TRUE(effect->Playing());
}

TEST_F(SilentAudio, RecordsEveryChannelOperation) {
    SetAudioRecording(true);
    ClearAudioLog();
    auto music = Tone(1000, SOUND_LOOP, "title.ogg")->Cue();
    music->SetVolume(0.02f);
    music->SetPaused(false);
    clock.Advance(5);
    music->SetVolume(0.5f);
    music->SetPan(-1.0f);
    music->SetRate(1.25f);
    music->SetPaused(true);
    music->Stop();

    // Timestamps come from the manual clock: 5000 until the Advance(5), then 5005.
    struct Expected { AudioOp op; float value; std::uint32_t time; } expected[] = {
        {AudioOp::Cue, 1.0f, 5000},     {AudioOp::Volume, 0.02f, 5000},
        {AudioOp::Resume, 0.0f, 5000},  {AudioOp::Volume, 0.5f, 5005},
        {AudioOp::Pan, -1.0f, 5005},    {AudioOp::Rate, 1.25f, 5005},
        {AudioOp::Pause, 1.0f, 5005},   {AudioOp::Stop, 0.0f, 5005},
    };
    const auto& log = AudioLog();
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].op, expected[i].op) << i << ' ' << AudioOpName(log[i].op);
        EXPECT_FLOAT_EQ(log[i].value, expected[i].value) << i;
        EXPECT_EQ(log[i].timeMs, expected[i].time) << i;
        EXPECT_EQ(log[i].channel, music->Id());
    }
    EXPECT_EQ(log[0].sound, "title.ogg");

    auto effect = Tone(100, 0, "click")->Play();
    effect->SetVolume(0.7f);
    const auto live = LiveChannels();
    ASSERT_GE(live.size(), 2u);
    // The newest channel is expected last in the live list.
    const auto& last = live.back();
    EXPECT_EQ(last.channel, effect->Id());
    EXPECT_EQ(last.sound, "click");
    EXPECT_FLOAT_EQ(last.volume, 0.7f);
    EXPECT_TRUE(last.playing);
    EXPECT_FALSE(last.paused);

    if (CurrentMediaBackend() != MediaBackend::Real) return;
    // With recording off on the real back-end the volume change adds no entry, so the last entry
    // is still the earlier 0.7.
    SetAudioRecording(false);  // the real back-end records nothing
    effect->SetVolume(0.1f);
    EXPECT_EQ(AudioLog().back().channel, effect->Id());
    EXPECT_FLOAT_EQ(AudioLog().back().value, 0.7f);
}

// The headless back-end (tests, tools) never opens a device, whatever the driver, plays
// silently by the clock and records without being asked.
TEST(HeadlessAudio, NeverOpensADeviceAndRecordsWithoutBeingAsked) {
    // This test has no fixture, so it does its own set-up here and its own clean-up at the end.
    ASSERT_TRUE(MediaInit(MediaBackend::Headless));
    ShutdownAudio();
    SetAudioRecording(false);
    ClearAudioLog();
    ManualClock clock(100);
    UseManualClock(&clock);

    // Refused because OpenAL names are not enumerated until EnableOpenALAudio is called.
    EXPECT_FALSE(SetAudioDriver("OpenAL Generic Software"));  // not enumerated yet
    ASSERT_TRUE(EnableOpenALAudio());
    for (const char* driver : {"FreeAudio", "OpenAL Generic Software", "DirectSound"}) {
        ASSERT_TRUE(SetAudioDriver(driver));
        EXPECT_FALSE(AudioDeviceOpen()) << driver;
    }
    auto sound = Tone(300, 0, "lion.wav");
    EXPECT_EQ(sound->BufferId(), 0u);
    auto channel = sound->Cue();
    channel->SetVolume(0.5f);
    channel->SetPaused(false);
    EXPECT_TRUE(channel->Playing());
    clock.Advance(300);
    EXPECT_FALSE(channel->Playing());

    const auto& log = AudioLog();
    // Recording was switched off above, yet the headless back-end logs the three calls; the sound
    // running out by the clock adds no entry.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].op, AudioOp::Cue);
    EXPECT_EQ(log[0].sound, "lion.wav");
    EXPECT_EQ(log[1].op, AudioOp::Volume);
    EXPECT_FLOAT_EQ(log[1].value, 0.5f);
    EXPECT_EQ(log[2].op, AudioOp::Resume);

    ShutdownAudio();
    ClearAudioLog();
    UseManualClock(nullptr);
}

}  // namespace

TEST_F(SilentAudio, ALongOggPieceStaysCompressedAndStreamsTheSamplesADecodeGives) {
    const auto dir = std::filesystem::temp_directory_path() / ("quellmarch-stream-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        int seconds;
        bool streamed;
    };
    // The same stereo sine is saved at 2 s and at 25 s; only the longer one is expected to be
    // streamed rather than decoded whole.
    for (const Case c : {Case{2, false}, Case{25, true}}) {
        SoundData data;
        data.channels = 2;
        data.sampleRate = 22050;
        for (int i = 0; i < data.sampleRate * c.seconds; ++i) {
            const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
            data.samples.push_back(v);
            data.samples.push_back(static_cast<std::int16_t>(-v));
        }
        const std::string path = (dir / ("piece" + std::to_string(c.seconds) + ".ogg")).string();
        ASSERT_TRUE(SaveOggVorbis(data, path));
        const auto sound = TSound::Load(path, SOUND_LOOP);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->Streamed(), c.streamed) << c.seconds << " s";
        const auto decoded = LoadSoundData(path);
        ASSERT_TRUE(decoded);
        // The length must agree with a full decode to within 1 ms.
        EXPECT_NEAR(sound->LengthMs(), decoded->Frames() * 1000.0 / 22050, 1.0) << c.seconds << " s";
        if (!c.streamed) continue;
        EXPECT_TRUE(sound->Data().samples.empty());
        // Read in pieces, and read again from a frame sought, the stream gives the decode.
        auto stream = TVorbisStream::Open(sound->Encoded());
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->Frames(), static_cast<long long>(decoded->Frames()));
        std::vector<std::int16_t> all(decoded->samples.size());
        long long frames = 0;
        while (int got = stream->Read(all.data() + frames * 2, 4410)) frames += got;
        EXPECT_EQ(frames, stream->Frames());
        EXPECT_EQ(all, decoded->samples);
        // Frame 300000 of a stereo stream starts at sample 600000 of the decode, and 100 frames
        // fill the 200 samples compared.
        ASSERT_TRUE(stream->Seek(300000));
        std::vector<std::int16_t> part(200);
        ASSERT_EQ(stream->Read(part.data(), 100), 100);
        EXPECT_TRUE(std::equal(part.begin(), part.end(), decoded->samples.begin() + 600000));
    }
    std::filesystem::remove_all(dir);
}
