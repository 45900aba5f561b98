/*
 * Checks the audio director's volume rules, tick-based fades, music switching, hushes, effects and
 * speech against the headless sound layer. The fixture builds a temporary data folder with a 2000
 * ms theme and a 100 ms jingle and runs the media clock by hand. It gathers error texts and save
 * requests and hands these, with its own fade and logic clock, to the director. Each test opens
 * channels, acts, then reads channel volumes, positions or the headless audio log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "app/AudioDirector.h"
#include "app/ScreenFadeLevel.h"
#include "app/Settings.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/HeadlessAudio.h"
#include "media/Platform.h"
#include "media/SoundData.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "resources/ResourceRegistry.h"

// The audio director on its own: a settings value, a data folder, a screen fade and a logic
// clock of its own, heard through what the headless sound layer records. No application.
class AudioDirector : public ::testing::Test {
protected:
    void SetUp() override {
        MediaInit(MediaBackend::Headless);
        // Sound positions move only when a test advances this clock.
        UseManualClock(&media);
        dir = std::filesystem::path(TestTempDir()) / "audio-director";
        std::filesystem::create_directories(dir / "Data" / "music");
        std::filesystem::create_directories(dir / "Data" / "sound");
        resources = TResourceRegistry(dir.string() + "/");
        Tone("Data/music/theme.wav", 2000);
        Tone("Data/music/jingle.wav", 100);
        // The lambda captures nothing, so errors is static and cleared for each test.
        SetErrorHandler([](const std::string& text, int) { errors.push_back(text); });
        errors.clear();
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        UseManualClock(nullptr);
    }
    void Tone(const std::string& name, int ms) {
        SoundData data;
        data.sampleRate = 8000;
        data.samples.assign(static_cast<std::size_t>(8 * ms), 1000);
        SaveWav(data, (dir / name).string());
    }
    std::shared_ptr<TGameSound> Line(int ms) {
        // Every call rewrites line.wav and creates a sound from it.
        Tone("line.wav", ms);
        return TGameSound::Create((dir / "line.wav").string(), 0);
    }
    // Logic updates at the clock's Delta, each 5 ms of sound time.
    void Updates(int count) {
        for (int i = 0; i < count; ++i) {
            // Each update comes before its 5 ms of sound time.
            audio.Update();
            media.Advance(5);
        }
    }
    float MusicVolume() const { return audio.MusicChannel()->Volume(); }
    void PlayTheme(int fadeIn = 0, int custom = 0) {
        audio.MusicLoad("theme.wav", 1);
        audio.MusicPlay(fadeIn, custom, 0);
    }

    ManualClock media{1000};
    std::filesystem::path dir;
    TSettings settings;
    TResourceRegistry resources;
    TScreenFadeLevel fade;
    TLogicClock clock;
    std::vector<int> saves;  // markChanged of every save asked for
    TAudioDirector audio{settings, resources, fade, [this](int mark) { saves.push_back(mark); }, clock};
    static inline std::vector<std::string> errors;
};

TEST_F(AudioDirector, EveryMusicLevelFollowsTheVolumeCurve) {
    struct Case {
        int volume, custom;
        float share, expected;
    } cases[] = {
        {80, 50, 1.0f, 0.4f},   // the piece's custom share of the music volume
        {80, 0, 1.0f, 0.8f},    // 0 is the whole volume
        {60, 0, 0.5f, 0.3f},    // a screen's own fade on top
        {100, 25, 0.5f, 0.125f},
    };
    for (const Case& c : cases) {
        settings.MusicVolume = c.volume;
        // Channels are opened again for each case after the setting changes.
        audio.OpenChannels();
        PlayTheme(0, c.custom);
        audio.SetMusicShare(c.share);
        EXPECT_FLOAT_EQ(MusicVolume(), c.expected) << c.volume << " " << c.custom << " " << c.share;
        // The screen fade carries the same curve.
        audio.FollowScreenFade(audio.MusicChannel().get(), nullptr, c.share);
        EXPECT_FLOAT_EQ(MusicVolume(), c.expected);
    }
    // 150 is clamped to 100, and with a second argument of 0 no save is asked for.
    audio.MusicSetVolume(150, 0);
    EXPECT_EQ(settings.MusicVolume, 100);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    EXPECT_TRUE(saves.empty()) << "a volume not to be saved is not saved";
    // -200 clamps to 0 and asks for one save, with mark 1.
    audio.MusicChangeVolume(-200);
    EXPECT_EQ(settings.MusicVolume, 0);
    EXPECT_EQ(saves, std::vector<int>{1});
}

TEST_F(AudioDirector, MusicFadesByTicksOfItsClock) {
    audio.OpenChannels();
    PlayTheme(1);
    // A fade-in of 1 is 10 ticks; 0.2 tick has already gone, and 0.2/10 = 0.02.
    EXPECT_NEAR(MusicVolume(), 0.02f, 1e-5);  // 9.8 of 10 ticks left
    Updates(9);
    EXPECT_LT(MusicVolume(), 1.0f);
    Updates(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(audio.MusicFadeInTicksLeft(), 0.0f);

    audio.MusicFadeOutSet(1000);
    // At normal speed 1000 ms is 200 ticks, so 100 updates halve the volume.
    EXPECT_FLOAT_EQ(audio.MusicFadeOutTicksLeft(), 200.0f);
    Updates(100);
    EXPECT_NEAR(MusicVolume(), 0.5f, 1e-4);
    Updates(100);
    EXPECT_EQ(audio.MusicFadeOutTicksLeft(), 0.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);

    // In slow motion a second of fade lasts four times the ticks; a partial update moves it
    // by its fraction.
    clock.Speed = 0.25f;
    audio.MusicFadeOutSet(1000);
    EXPECT_FLOAT_EQ(audio.MusicFadeOutTicksLeft(), 800.0f);
    clock.Delta = 0.5f;
    // At Speed 0.25 the same second is 800 ticks. 800 updates at Delta 0.5 cover 400 of them,
    // which is half.
    Updates(800);
    EXPECT_NEAR(MusicVolume(), 0.5f, 1e-4);
}

TEST_F(AudioDirector, SwitchingMusicOffAndOnResumesOrRestartsThePiece) {
    audio.OpenChannels();
    PlayTheme();
    // Moves the piece away from its start, so resuming can be told from restarting.
    media.Advance(500);
    ASSERT_EQ(audio.MusicOff(), 1);
    EXPECT_EQ(settings.Music, 0);
    EXPECT_TRUE(audio.MusicChannel()->Paused());
    const double where = audio.MusicChannel()->PositionMs();
    ASSERT_EQ(audio.MusicOn(), 1);
    EXPECT_EQ(audio.MusicOn(), 0);  // already on
    EXPECT_FALSE(audio.MusicChannel()->Paused());
    EXPECT_DOUBLE_EQ(audio.MusicChannel()->PositionMs(), where);  // resumed, not restarted

    // Stopped: the piece is loaded again and starts from the beginning.
    audio.MusicStop();
    EXPECT_TRUE(audio.MusicDueToRestart());
    audio.MusicOff();
    // Clears the log so that only MusicOn's cue is looked for.
    ClearAudioLog();
    audio.MusicOn();
    EXPECT_TRUE(audio.MusicUnderway());
    EXPECT_TRUE(audio.MusicChannel()->Playing());
    EXPECT_LT(audio.MusicChannel()->PositionMs(), 1.0);
    bool cued = false;
    for (const AudioRecord& record : AudioLog())
        cued = cued || (record.op == AudioOp::Cue && record.channel == audio.MusicChannel()->Id());
    EXPECT_TRUE(cued);
}

TEST_F(AudioDirector, MusicCanBeSwitchedOffWhileNoPiecePlays) {
    audio.OpenChannels();
    audio.MusicLoad("theme.wav", 1);  // loaded, not started
    ASSERT_TRUE(audio.MusicDueToRestart());
    EXPECT_EQ(audio.MusicOff(), 1);
    EXPECT_EQ(settings.Music, 0);
    EXPECT_TRUE(audio.MusicDueToRestart());
    audio.ToggleMusic();
    EXPECT_EQ(settings.Music, 1);
    // Only the toggle asked for a save.
    EXPECT_EQ(saves, std::vector<int>{1});
    // Nothing had been started, so nothing starts now.
    EXPECT_FALSE(audio.MusicChannel()->Playing());

    // With no piece at all, switching on loads nothing and reports nothing.
    audio.MusicNone();
    audio.MusicOff();
    EXPECT_EQ(audio.MusicOn(), 1);
    // errors.front() is evaluated only when the check fails.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AudioDirector, AnEndedPieceThatDoesNotLoopIsNotResumed) {
    audio.OpenChannels();
    audio.MusicLoad("jingle.wav", 0);
    audio.MusicPlay(0, 0, 0);
    // 200 ms passes the 100 ms jingle's end, and one update lets the director see it.
    media.Advance(200);
    Updates(1);
    EXPECT_TRUE(audio.MusicEnded());
    audio.MusicOff();
    audio.MusicOn();
    EXPECT_FALSE(audio.MusicChannel()->Playing());
    EXPECT_TRUE(audio.MusicChannel()->Paused());
}

TEST_F(AudioDirector, AHushSilencesOnlyWhatWasOnAndKeepsThePlayersSwitches) {
    audio.OpenChannels();
    settings.Speech = 0;
    PlayTheme();
    audio.Hush();
    EXPECT_TRUE(audio.MusicChannel()->Paused());
    EXPECT_EQ(settings.Music, 0);
    // The hush records that music had been on and speech off, so Unhush restores only the music.
    EXPECT_EQ(audio.HeldMusic(), 1);
    EXPECT_EQ(audio.HeldSpeech(), 0);
    audio.Unhush();
    EXPECT_EQ(settings.Music, 1);
    EXPECT_EQ(settings.Speech, 0) << "speech the player had off stays off";
    EXPECT_TRUE(audio.MusicChannel()->Playing());
    EXPECT_TRUE(saves.empty()) << "a hush is no choice of the player's";
}

TEST_F(AudioDirector, ThePauseFadeDimsTheMusicByTicksAndRests) {
    audio.OpenChannels();
    PlayTheme();
    audio.PauseFadeDirection = 1;  // 100 ms: 20 ticks
    // Each call moves the counter one tick of 20; 10 calls give half volume.
    for (int i = 0; i < 10; ++i) audio.PauseFadeManage();
    EXPECT_NEAR(MusicVolume(), 0.5f, 1e-5);
    // Calls past 20 stop the counter at 20 and set the direction back to 0.
    for (int i = 0; i < 15; ++i) audio.PauseFadeManage();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(audio.PauseFadeDirection, 0);
    EXPECT_FLOAT_EQ(audio.PauseFadeCounter, 20.0f);
    audio.PauseFadeDirection = -1;
    for (int i = 0; i < 25; ++i) audio.PauseFadeManage();
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(audio.PauseFadeDirection, 0);
}

TEST_F(AudioDirector, VolumesClampAndSwitchesGateTheEffects) {
    audio.OpenChannels();
    settings.SoundVolume = 5;
    // 5 - 10 clamps to 0 and 200 clamps to 100, so the speech channel plays at 1.0.
    audio.SoundChangeVolume(-10);
    EXPECT_EQ(settings.SoundVolume, 0);
    audio.SpeechChangeVolume(200);
    EXPECT_EQ(settings.SpeechVolume, 100);
    EXPECT_FLOAT_EQ(audio.SpeechChannel()->Volume(), 1.0f);

    settings.SoundVolume = 50;
    auto effect = Line(100);
    // The effect's 0.5 times the sound volume of 50 gives 0.25, and pitch 1.25 becomes the
    // channel's rate.
    effect->volume = 0.5f;
    effect->pitch = 1.25f;
    std::shared_ptr<TChannel> channel;
    audio.GameSoundPlay(channel, effect.get(), -0.5f);
    ASSERT_TRUE(channel);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(channel->Pan(), -0.5f);
    EXPECT_FLOAT_EQ(channel->Rate(), 1.25f);
    EXPECT_TRUE(channel->Playing());

    // Effects started during a screen fade start at the faded level.
    fade.Active = 1;
    // Half the screen fade halves the start level again, to 0.125.
    fade.Ratio = 0.5f;
    std::shared_ptr<TChannel> faded;
    audio.GameSoundPlay(faded, effect.get(), 0);
    EXPECT_FLOAT_EQ(faded->Volume(), 0.125f);

    // Once sound is off, neither play call reaches the sound layer, and the channel stays null.
    audio.SoundOff();
    std::shared_ptr<TChannel> none;
    ClearAudioLog();
    audio.GameSoundPlay(none, effect.get(), 0);
    audio.SoundPlay(effect->sound);
    EXPECT_FALSE(none);
    EXPECT_TRUE(AudioLog().empty());
}

TEST_F(AudioDirector, SpeechReplacesALineOnlyWhenAskedTo) {
    audio.OpenChannels();
    auto first = Line(1000);
    auto second = Line(1000);
    audio.SpeechPlay(first.get(), 0);
    EXPECT_EQ(audio.SpeechChannel()->CurrentSound(), first->sound);
    // A line already playing is replaced only when the second argument is 1.
    audio.SpeechPlay(second.get(), 0);
    EXPECT_EQ(audio.SpeechChannel()->CurrentSound(), first->sound);
    audio.SpeechPlay(second.get(), 1);
    EXPECT_EQ(audio.SpeechChannel()->CurrentSound(), second->sound);

    audio.SpeechOff();
    EXPECT_TRUE(audio.SpeechChannel()->Paused());
    audio.SpeechPlay(first.get(), 1);
    // While speech is off, even a forced line leaves the paused one in place until SpeechOn.
    EXPECT_EQ(audio.SpeechChannel()->CurrentSound(), second->sound);
    EXPECT_EQ(audio.SpeechOn(), 1);
    EXPECT_TRUE(audio.SpeechChannel()->Playing());
    audio.SpeechStop();
    EXPECT_FALSE(audio.SpeechChannel()->Playing());
}

TEST_F(AudioDirector, WithoutADeviceOrChannelsEverySwitchStillWorks) {
    // Before the channels are open (or after Close) nothing plays and nothing breaks.
    PlayTheme(1);
    audio.SetMusicShare(0.5f);
    audio.FollowScreenFade(nullptr, nullptr, 0.5f);
    audio.SpeechPlay(Line(100).get(), 1);
    audio.EscapeSoundPlay();
    audio.Hush();
    audio.Unhush();
    Updates(3);
    EXPECT_FALSE(audio.MusicChannel());
    EXPECT_EQ(audio.MusicName(), "theme.wav");

    audio.ChangeSoundDriver("OpenAL Generic Software", 0);
    EXPECT_EQ(settings.SoundDriver, "OpenAL Generic Software");
    // An unknown driver name is stored as "None", and each call's second argument is the mark of
    // the save it asks for.
    audio.ChangeSoundDriver("Gramophone", 1);
    EXPECT_EQ(settings.SoundDriver, "None");
    EXPECT_EQ(saves, (std::vector<int>{0, 1}));
    audio.OpenChannels();
    PlayTheme();
    EXPECT_TRUE(audio.MusicChannel()->Playing());
    audio.Close();
    // Close releases the music channel and the channel array.
    EXPECT_FALSE(audio.MusicChannel());
    EXPECT_FALSE(audio.Channels());
}

TEST_F(AudioDirector, TheEscapeSoundPlaysInItsChannel) {
    audio.OpenChannels();
    Tone("Data/sound/buttonclick.wav", 100);
    TAssets assets(&resources);
    // Installs the assets for this test's scope only, so SetEscapeSound can find the file through
    // them.
    struct Installed {
        explicit Installed(TAssets& a) { SetAssets(&a); }
        ~Installed() { SetAssets(nullptr); }
    } installed(assets);
    audio.SetEscapeSound("buttonclick");
    ASSERT_TRUE(audio.EscapeSound());
    // The stored name is the requested one in capitals.
    EXPECT_EQ(audio.EscapeSound()->name, "BUTTONCLICK");
    audio.EscapeSoundPlay();
    EXPECT_EQ(audio.EscapeChannel()->CurrentSound(), audio.EscapeSound()->sound);
    EXPECT_TRUE(audio.EscapeChannel()->Playing());
}
