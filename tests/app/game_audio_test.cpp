/*
 * Drives the game's music, effect, speech and escape-sound controls against the headless audio
 * layer. It checks channel volume, pan, rate, pause and position, and what reaches the saved
 * settings file. The fixture gives the game a music folder holding a 2000 ms theme and a 100 ms
 * jingle, points the settings file into the shared temp folder, and allocates the music, speech
 * and escape channels the methods play through. Updates steps the logic with 5 ms of clock per
 * pass, so fades counted in ticks can be traced. Line writes a tone of the given length and loads
 * it as a game sound.
 */
#include <algorithm>
#include <cmath>

#include "TempFolderFixture.h"
#include "app/IniFile.h"
#include "media/Audio.h"
#include "media/HeadlessAudio.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

// Music, effects and speech against what the headless sound layer records.
class GameAudio : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        std::filesystem::create_directories(root / "music");
        Game->SetMusicPath((root / "music").string());
        Game->Ini->FileName = Shared() + "game";
        // The theme outlasts the 500 ms advance in the off-and-on test, while the jingle ends
        // before the 200 ms advance, so it counts as stopped.
        WriteTone((root / "music" / "theme.wav").string(), 2000);
        WriteTone((root / "music" / "jingle.wav").string(), 100);
        // The channels must exist before any music, speech or escape sound is played through them.
        Game->MusicChannel = TChannel::Allocate();
        Game->SpeechChannel = TChannel::Allocate();
        Game->EscapeChannel = TChannel::Allocate();
    }
    // Logic updates at Delta 1 (the music fades run in them).
    void Updates(int count) {
        // One Update per 5 ms of clock, so 200 Updates cover the 1000 ms fade-out set below.
        for (int i = 0; i < count; ++i) {
            Update();
            clock.Advance(5);
        }
    }
    float MusicVolume() const { return Game->MusicChannel->Volume(); }
    std::shared_ptr<TGameSound> Line(int ms) {
        WriteTone((root / "line.wav").string(), ms);
        return TGameSound::Create((root / "line.wav").string(), 0);
    }
};

TEST_F(GameAudio, CustomVolumeScalesTheMusicVolume) {
    Game->Settings.MusicVolume = 80;
    Game->MusicLoad("theme.wav", 1);
    Game->MusicPlay(0, 50, 0);
    // The setting and the custom volume multiply: 80 % × 50 % = 0.4.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_TRUE(Game->MusicChannel->Playing());
    EXPECT_EQ(Game->MusicName, "theme.wav");
    // 150 clamps to 100, and the custom 50 still applies: 1.0 × 0.5 = 0.5.
    Game->MusicSetVolume(150, 0);
    EXPECT_EQ(Game->Settings.MusicVolume, 100);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
}

TEST_F(GameAudio, MusicFadesInOverItsLengthAndOutToSilence) {
    Game->MusicLoad("theme.wav", 1);
    Game->MusicPlay(1, 0, 0);
    // The volume is 1 − left / 10, so 1 − 9.8 / 10 = 0.02; ten Updates empty the counter.
    EXPECT_NEAR(MusicVolume(), 0.02f, 1e-5);  // 9.8 of 10 ticks left
    Updates(9);
    EXPECT_LT(MusicVolume(), 1.0f);
    Updates(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(Game->MusicFadeInCounter, 0.0f);

    Game->MusicFadeOutSet(1000);
    // 1000 ms at 5 ms a tick is a counter of 200 ticks.
    EXPECT_FLOAT_EQ(Game->MusicFadeOutCounter, 200.0f);
    Updates(100);
    // After 100 of the 200 ticks the volume is half way down.
    EXPECT_NEAR(MusicVolume(), 0.5f, 1e-4);
    Updates(100);
    EXPECT_EQ(Game->MusicFadeOutCounter, 0.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
}

TEST_F(GameAudio, SwitchingMusicOffAndOnResumesOrRestartsThePiece) {
    Game->MusicLoad("theme.wav", 1);
    Game->MusicPlay(0, 0, 0);
    clock.Advance(500);
    ASSERT_EQ(Game->MusicOff(), 1);
    EXPECT_EQ(Game->Settings.Music, 0);
    EXPECT_TRUE(Game->MusicChannel->Paused());
    // The position is taken while paused, so the resume can be shown to continue from it.
    const double where = Game->MusicChannel->PositionMs();
    ASSERT_EQ(Game->MusicOn(), 1);
    EXPECT_EQ(Game->MusicOn(), 0);  // already on
    EXPECT_FALSE(Game->MusicChannel->Paused());
    EXPECT_DOUBLE_EQ(Game->MusicChannel->PositionMs(), where);  // resumed, not restarted

    // Stopped: the piece is loaded again and starts from the beginning.
    Game->MusicStop();
    // A stopped piece is marked for a restart, so the next MusicOn loads it again instead of
    // resuming.
    EXPECT_EQ(Game->MusicRestart, 1);
    Game->MusicOff();
    // The log is emptied so that the only Cue found is the one MusicOn makes.
    ClearAudioLog();
    Game->MusicOn();
    EXPECT_EQ(Game->MusicRestart, 0);
    EXPECT_TRUE(Game->MusicChannel->Playing());
    EXPECT_LT(Game->MusicChannel->PositionMs(), 1.0);
    bool cued = false;
    for (const AudioRecord& record : AudioLog()) cued = cued || (record.op == AudioOp::Cue && record.channel == Game->MusicChannel->Id());
    EXPECT_TRUE(cued);
}

TEST_F(GameAudio, MusicCanBeSwitchedOffWhileNoPiecePlays) {
    Game->MusicLoad("theme.wav", 1);  // loaded, not started
    // A piece that is loaded but not started is already marked for a restart, and switching music
    // off keeps that mark.
    ASSERT_EQ(Game->MusicRestart, 1);
    EXPECT_EQ(Game->MusicOff(), 1);
    EXPECT_EQ(Game->Settings.Music, 0);
    EXPECT_EQ(Game->MusicRestart, 1);
    Game->ToggleMusic();
    EXPECT_EQ(Game->Settings.Music, 1);
    // Nothing had been started, so nothing starts now.
    EXPECT_FALSE(Game->MusicChannel->Playing());

    // With no piece at all, switching on loads nothing and reports nothing.
    Game->MusicNone();
    Game->MusicOff();
    // With no piece, MusicOn still reports success and must leave no error behind.
    EXPECT_EQ(Game->MusicOn(), 1);
    EXPECT_TRUE(lastError.empty()) << lastError;
}

TEST_F(GameAudio, AnEndedPieceThatDoesNotLoopIsNotResumed) {
    Game->MusicLoad("jingle.wav", 0);
    Game->MusicPlay(0, 0, 0);
    clock.Advance(200);
    // This Update notices that the 100 ms jingle has ended after 200 ms.
    Updates(1);
    EXPECT_EQ(Game->MusicStopped, 1);
    Game->MusicOff();
    Game->MusicOn();
    EXPECT_FALSE(Game->MusicChannel->Playing());
    // The ended piece stays paused from MusicOff rather than being played again.
    EXPECT_TRUE(Game->MusicChannel->Paused());
}

TEST_F(GameAudio, ToggleMusicDoesNothingWhilePausedAndSavesOtherwise) {
    Game->Paused = 1;
    Game->ToggleMusic();
    EXPECT_EQ(Game->Settings.Music, 1);
    // While the game is paused the toggle changes nothing and writes no settings file.
    EXPECT_FALSE(Exists(Game->Ini->Path()));
    Game->Paused = 0;
    Game->ToggleMusic();
    EXPECT_EQ(Game->Settings.Music, 0);
    EXPECT_NE(Read(Game->Ini->Path()).find("\nMUSIC=0\n"), std::string::npos);
    EXPECT_FALSE(Exists(Shared() + "inichanged.dat")) << "the music switch is no display change to undo";
}

TEST_F(GameAudio, VolumesClampAndSwitchesGateTheEffects) {
    Game->Settings.SoundVolume = 5;
    // The volume clamps at the bottom as well: 5 − 10 gives 0.
    Game->SoundChangeVolume(-10);
    EXPECT_EQ(Game->Settings.SoundVolume, 0);
    Game->SpeechChangeVolume(200);
    EXPECT_EQ(Game->Settings.SpeechVolume, 100);
    EXPECT_FLOAT_EQ(Game->SpeechChannel->Volume(), 1.0f);

    Game->Settings.SoundVolume = 50;
    auto effect = Line(100);
    effect->volume = 0.5f;
    effect->pitch = 1.25f;
    std::shared_ptr<TChannel> channel;
    Game->GameSoundPlay(channel, effect.get(), -0.5f);
    ASSERT_TRUE(channel);
    // The volume is the 50 % sound setting × the effect's 0.5 = 0.25; the pan comes from the call
    // and the rate from the effect's pitch.
    EXPECT_FLOAT_EQ(channel->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(channel->Pan(), -0.5f);
    EXPECT_FLOAT_EQ(channel->Rate(), 1.25f);
    EXPECT_TRUE(channel->Playing());

    // Once sound is off, GameSoundPlay leaves the channel pointer empty.
    Game->SoundOff();
    std::shared_ptr<TChannel> none;
    Game->GameSoundPlay(none, effect.get(), 0);
    Game->SoundPlay(effect->sound);
    EXPECT_FALSE(none);
}

TEST_F(GameAudio, AnEffectStartedDuringAFadeStartsAtTheFadedLevel) {
    Game->GameFade->Init(1000, 1, nullptr, 1, 100, nullptr);  // half-way: ratio 0.5
    auto effect = Line(100);
    std::shared_ptr<TChannel> channel;
    Game->GameSoundPlay(channel, effect.get(), 0);
    // The fade's ratio of 0.5 scales the effect's level from its very start.
    EXPECT_FLOAT_EQ(channel->Volume(), 0.5f);
}

TEST_F(GameAudio, SpeechReplacesALineOnlyWhenAskedTo) {
    auto first = Line(1000);
    auto second = Line(1000);
    Game->SpeechPlay(first.get(), 0);
    EXPECT_EQ(Game->SpeechChannel->CurrentSound(), first->sound);
    Game->SpeechPlay(second.get(), 0);
    // Without the replace flag, a line that is still playing stays.
    EXPECT_EQ(Game->SpeechChannel->CurrentSound(), first->sound);
    Game->SpeechPlay(second.get(), 1);
    EXPECT_EQ(Game->SpeechChannel->CurrentSound(), second->sound);

    Game->SpeechOff();
    EXPECT_TRUE(Game->SpeechChannel->Paused());
    Game->SpeechPlay(first.get(), 1);
    // While speech is off, even a replacing play keeps the paused line.
    EXPECT_EQ(Game->SpeechChannel->CurrentSound(), second->sound);
    EXPECT_EQ(Game->SpeechOn(), 1);
    EXPECT_TRUE(Game->SpeechChannel->Playing());
    Game->SpeechStop();
    EXPECT_FALSE(Game->SpeechChannel->Playing());
}

TEST_F(GameAudio, ANewDriverIsStoredAndAnUnknownOneFallsBackToNone) {
    Game->ChangeSoundDriver("OpenAL Generic Software", 0);
    EXPECT_EQ(Game->Settings.SoundDriver, "OpenAL Generic Software");
    // An unknown driver name leaves None in the settings and in the saved file.
    Game->ChangeSoundDriver("Gramophone", 1);
    EXPECT_EQ(Game->Settings.SoundDriver, "None");
    EXPECT_NE(Read(Game->Ini->Path()).find("\nSOUND DRIVER=None\n"), std::string::npos);
    // Every switch still works without a device.
    Game->MusicLoad("theme.wav", 1);
    Game->MusicPlay(0, 0, 0);
    EXPECT_TRUE(Game->MusicChannel->Playing());
}

TEST_F(GameAudio, TheEscapeSoundPlaysInItsChannel) {
    std::filesystem::create_directories(root / "sound");
    WriteTone((root / "sound" / "buttonclick.wav").string(), 100);
    Game->SetSoundPath((root / "sound").string());
    // The escape sound keeps its name in upper case.
    Game->SetEscapeSound("buttonclick");
    ASSERT_TRUE(Game->EscapeSound);
    EXPECT_EQ(Game->EscapeSound->name, "BUTTONCLICK");
    Game->EscapeSoundPlay();
    EXPECT_EQ(Game->EscapeChannel->CurrentSound(), Game->EscapeSound->sound);
    EXPECT_TRUE(Game->EscapeChannel->Playing());
}

TEST_F(GameAudio, AScreenFadeFadesAndFinallyStopsItsPoolChannel) {
    Game->ChannelsCreate(4);
    Game->Settings.SoundVolume = 80;
    auto effect = Line(5000);
    auto used = Game->Channels->PlayGameSound(*effect, nullptr, 1.0f, 0);
    ASSERT_TRUE(used);
    auto media = used->Channel;
    Game->CurrentTScreen->Destination = &second;
    Game->Navigator->SetDestination(&second);
    Game->GameFade->Init(100, 1, nullptr, 1, 0, used);  // 20 ticks
    Updates(10);
    // Ten of the 20 ticks make the fade 0.5, times the 0.8 sound volume.
    EXPECT_NEAR(media->Volume(), 0.5f * 0.8f, 1e-4);
    // The 21st Update passes the end of the fade, so the channel is stopped.
    Updates(11);
    EXPECT_FALSE(media->Playing());
    // The pool keeps four entries, but the used one is no longer among them, and Current points at
    // the last entry.
    EXPECT_EQ(Game->Channels->Items.size(), 4u);
    EXPECT_EQ(std::count(Game->Channels->Items.begin(), Game->Channels->Items.end(), used), 0);
    EXPECT_EQ(Game->Channels->Current, Game->Channels->Items.back());
}
