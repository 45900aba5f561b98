#pragma once
#include <functional>
#include <memory>
#include <string>

#include "resources/LogicClock.h"

class TChannel;
class TChannelArray;
class TGameChannel;
struct TScreenFadeLevel;
class TGameSound;
class TResourceRegistry;
class TSound;
struct TSettings;

// Everything the player hears and its levels: the one music piece (what plays, whether it
// loops, its fades and the pause fade), speech, the sound effects and their channel pool,
// and the escape sound. The music's volume is set here and nowhere else, so the switches,
// the volume slider, the screen fades and a screen's own fade cannot disagree about it.
// Without a working sound device the media layer plays silently: every switch and volume
// here keeps working and nothing else notices.
class TAudioDirector {
public:
    // `saveSettings(markChanged)` writes the settings after a switch or a saved volume
    // changed them (markChanged: the change may be a display change to put on trial).
    TAudioDirector(TSettings& settings, const TResourceRegistry& resources, const TScreenFadeLevel& screenFade,
                   std::function<void(int markChanged)> saveSettings = {}, const TLogicClock& clock = LogicClock());

    // --- Channels and driver ---
    // The music, speech and escape channels; made once the driver is chosen.
    void OpenChannels();
    // Stops and drops every channel, the pool's too.
    void Close();
    void ChannelsCreate(int count);
    void ChannelsKill();
    // Switches to the named driver ("None" when it cannot be had) and saves the choice.
    void ChangeSoundDriver(const std::string& name, int markChanged);

    // --- Music ---
    // With music off nothing is loaded until it comes on again; the piece is remembered.
    void MusicLoad(const std::string& file, int looped);
    void MusicSet(std::shared_ptr<TSound> sound, const std::string& file, int looped);
    // Starts the loaded piece; `customVolume` is a percentage of the music volume (0: all).
    void MusicPlay(int fadeIn, int customVolume, int startSilent);
    void MusicStop();
    void MusicNone();
    // The music volume of the piece now playing, 0..100.
    int GetMusicVolume() const;
    // Fades the music to silence over `ms` milliseconds.
    void MusicFadeOutSet(float ms);
    void MusicSetVolume(int volume, int save);
    void MusicChangeVolume(int step);
    void ToggleMusic();
    int MusicOff();
    int MusicOn();
    // A screen's own fade of the music: `share` of the music volume (0 silent .. 1 full).
    void SetMusicShare(float share);

    // --- Sound effects ---
    void SoundPlay(const std::shared_ptr<TSound>& sound);
    void SoundPlaySameChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound);
    void SoundPlayReturnChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound, float rate);
    void GameSoundPlay(std::shared_ptr<TChannel>& channel, TGameSound* gameSound, float pan);
    void SoundSetVolume(int volume, int save);
    void SoundChangeVolume(int step);
    void ToggleSound();
    void SoundOff();
    void SoundOn();
    void SetEscapeSound(const std::string& name);
    void EscapeSoundPlay();

    // --- Speech ---
    void SpeechPlay(TGameSound* gameSound, int interrupt);
    void SpeechStop();
    void SpeechSetVolume(int volume, int save);
    void SpeechChangeVolume(int step);
    void SpeechOff();
    int SpeechOn();
    void StopChannels();

    // --- With the rest of the game ---
    // One logic update of a running game: notes a piece or line that ended and moves the fades.
    void Update();
    // A pause or the background silences music and speech for a while; Unhush brings back
    // what was on. The player's own switches meanwhile are HeldMusic/HeldSpeech.
    void Hush();
    void Unhush();
    int HeldMusic() const { return heldMusic_; }
    int HeldSpeech() const { return heldSpeech_; }
    // A screen fade at `ratio` (1 clear .. 0 covered) takes `music` (when the fade carries the
    // music), the sound `effect` it carries and the speech with it.
    void FollowScreenFade(TChannel* music, TGameChannel* effect, float ratio);

    // The pause fade dims the music while a pause comes on and brings it back afterwards:
    // direction 1 fades out, -1 fades in, 0 rests.
    float PauseFadeCalc() const;
    void PauseFadeApply();
    void PauseFadeManage();
    float PauseFadeLength = 100.0f;  // milliseconds
    float PauseFadeCounter = 0.0f;
    int PauseFadeDirection = 0;

    // Paused by MusicOff and resumed by MusicOn together with the music (none by default).
    std::shared_ptr<TChannel> SpecialChannel;

    // --- What is playing ---
    // Where the music plays; the channel is replaced when the music stops, so read it anew.
    const std::shared_ptr<TChannel>& MusicChannel() const { return musicChannel_; }
    const std::shared_ptr<TChannel>& SpeechChannel() const { return speechChannel_; }
    const std::shared_ptr<TChannel>& EscapeChannel() const { return escapeChannel_; }
    const std::shared_ptr<TSound>& MusicSample() const { return musicSample_; }
    const std::shared_ptr<TGameSound>& EscapeSound() const { return escapeSound_; }
    // The pool that balances effects played at the same time (null before ChannelsCreate).
    TChannelArray* Channels() const { return channels_.get(); }
    const std::string& MusicFileName() const { return musicFileName_; }  // loaded ("none": nothing)
    const std::string& MusicName() const { return musicName_; }          // last started
    // A piece was started and has neither been stopped nor (without looping) ended.
    bool MusicUnderway() const { return !musicRestart_ && !musicStopped_; }
    // Loaded or stopped but not started: switching music on starts it from the beginning.
    bool MusicDueToRestart() const { return musicRestart_ != 0; }
    bool MusicEnded() const { return musicStopped_ != 0; }
    bool SpeechEnded() const { return speechStopped_ != 0; }
    float MusicFadeInTicksLeft() const { return musicFadeInCounter_; }
    float MusicFadeOutTicksLeft() const { return musicFadeOutCounter_; }

private:
    float FadeInCalc() const;
    float FadeOutCalc() const;
    void FadeInApply();
    void FadeOutApply();
    void FadeInManage();
    void FadeOutManage();
    void Save(int markChanged);
    void SetMusicLevel(float level);

    TSettings& settings_;
    const TResourceRegistry& resources_;
    const TScreenFadeLevel& screenFade_;
    std::function<void(int)> saveSettings_;
    const TLogicClock& clock_;

    std::shared_ptr<TSound> musicSample_;
    std::shared_ptr<TChannel> musicChannel_;
    std::string musicFileName_ = "none", musicName_ = "none";
    int customMusicVolume_ = 0;
    int musicLooped_ = 1, musicRestart_ = 1, musicStopped_ = 0;
    float musicFadeIn_ = 50.0f;  // milliseconds
    float musicFadeInCounter_ = 0.0f;
    float musicFadeOut_ = 1000.0f;  // milliseconds
    float musicFadeOutCounter_ = 0.0f;
    std::shared_ptr<TChannel> speechChannel_;
    int speechStopped_ = 0;
    std::shared_ptr<TChannelArray> channels_;
    std::shared_ptr<TGameSound> escapeSound_;
    std::shared_ptr<TChannel> escapeChannel_;
    int heldMusic_ = 1, heldSpeech_ = 1;
    bool noSoundDeviceLogged_ = false;  // "No sound device found" is in the error log (once a run)
};
