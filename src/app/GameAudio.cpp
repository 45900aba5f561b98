// Music, sound effects and speech: switches, volumes, fades and the audio driver. Without a
// working sound device the media layer plays silently, so every switch and volume here
// keeps working and the game never notices.
#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/Globals.h"
#include "resources/Assets.h"
#include "media/Audio.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "persistence/LoadWrappers.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "resources/LogicClock.h"

namespace {
constexpr float QUIET_VOLUME = 0.1f;  // a sound being replaced plays on quietly
// Marker naming no piece: MusicNone sets both names to it, and MusicOn neither loads nor plays
// while the matching name holds it.
constexpr const char* NO_MUSIC = "none";
constexpr const char* NO_SOUND_DEVICE = "No sound device found";

// Clamps volumes into 0..100; e.g. a volume of 95 stepped by +10 stores 100, and 3 stepped by -5
// stores 0.
int Percent(int value) { return std::clamp(value, 0, 100); }
}  // namespace

// --- Music ---

void TGame::MusicLoad(const std::string& file, int looped) {
    // With music off nothing is loaded, but the name and loop flag below are still kept so MusicOn
    // can load the piece later.
    if (Settings.Music) {
        MusicStop();
        // Music is something the game can do without: a broken piece plays as silence.
        MusicSample = LoadDecorativeSample(Resources.Path(ResourceKind::Music, file), looped ? SOUND_LOOP : 0);
    }
    MusicLooped = looped;
    // Marks the piece as due to start from the beginning on the next MusicPlay, or when MusicOn
    // turns music back on.
    MusicRestart = 1;
    MusicFileName = file;
}

// Like MusicLoad but takes a sound already loaded; with music off the sound is dropped and only
// its name and loop flag are kept.
void TGame::MusicSet(std::shared_ptr<TSound> sound, const std::string& file, int looped) {
    if (Settings.Music) {
        MusicStop();
        MusicSample = std::move(sound);
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = file;
}

void TGame::MusicPlay(int fadeIn, int customVolume, int startSilent) {
    // customVolume is a percentage of the player's music volume, and 0 means the plain setting
    // (see GetMusicVolume).
    CustomMusicVolume = customVolume;
    if (Settings.Music && MusicChannel && MusicSample) {
        // The fade-in counter is in logic ticks and MusicFadeInManage counts it down by Delta;
        // without fadeIn it starts at 0 and the full volume applies at once.
        MusicFadeInCounter = fadeIn ? LogicClock().TicksForMs(static_cast<int>(MusicFadeIn - 1)) : 0.0f;
        // The channel Cue returns becomes MusicChannel before any volume is set on it.
        MusicChannel = MusicSample->Cue(MusicChannel);
        MusicFadeInApply();
        // startSilent overrides the fade-in volume just applied, leaving the channel at 0 until a
        // later volume call raises it.
        if (startSilent) MusicChannel->SetVolume(0.0f);
        MusicChannel->SetPaused(false);
        MusicRestart = 0;
        MusicStopped = 0;
    } else if (!Settings.Music) {
        MusicRestart = 1;
    }
    MusicName = MusicFileName;
}

void TGame::MusicStop() {
    // Only a playing channel under the music switch is stopped; a new channel from
    // TChannel::Allocate replaces it, and the restart flag is set either way.
    if (Settings.Music && MusicChannel && MusicChannel->Playing()) {
        MusicChannel->Stop();
        MusicChannel = TChannel::Allocate();
    }
    MusicRestart = 1;
}

void TGame::MusicNone() {
    MusicFileName = MusicName = NO_MUSIC;
    MusicRestart = 1;
}

// CustomMusicVolume scales the setting as a percentage: setting 80 with custom 50 gives 80*50/100
// = 40, with integer division truncating.
int TGame::GetMusicVolume() {
    if (CustomMusicVolume == 0) return Settings.MusicVolume;
    return Settings.MusicVolume * CustomMusicVolume / 100;
}

// Fraction of the fade-in done: the counter at the full length gives 0, at 0 gives 1; a length of
// no ticks counts as finished.
float TGame::MusicFadeInCalc() {
    const float length = LogicClock().TicksForMs(static_cast<int>(MusicFadeIn));
    return length > 0 ? (length - MusicFadeInCounter) / length : 1.0f;
}

float TGame::MusicFadeOutCalc() {
    const float length = LogicClock().TicksForMs(static_cast<int>(MusicFadeOut));
    return length > 0 ? (length - MusicFadeOutCounter) / length : 1.0f;
}

void TGame::MusicFadeInApply() {
    // A zero fade length skips the ratio and applies the full volume.
    const float factor = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * factor);
}

void TGame::MusicFadeOutApply() {
    const float factor = MusicFadeOut > 0 ? MusicFadeOutCalc() : 1.0f;
    // Uses the complement, so the volume runs from full while the counter is at its full length
    // down to silence when it reaches 0.
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * (1.0f - factor));
}

void TGame::MusicFadeInManage() {
    // Once the counter reaches 0 nothing is reapplied, so a later volume change is not overwritten
    // each tick.
    if (MusicFadeInCounter <= 0) return;
    MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
    MusicFadeInApply();
}

void TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter <= 0) return;
    MusicFadeOutCounter = std::max(0.0f, MusicFadeOutCounter - Delta);
    MusicFadeOutApply();
}

// The counter starts at the full length in ticks; MusicFadeOutManage then counts it down, so the
// volume falls from full to silence.
void TGame::MusicFadeOutSet(float ms) {
    MusicFadeOut = ms;
    MusicFadeOutCounter = LogicClock().TicksForMs(ms);
}

// Only save == 1 writes the settings file and restarts the logic timer; any other value changes
// the volume for this run alone.
void TGame::MusicSetVolume(int volume, int save) {
    Settings.MusicVolume = Percent(volume);
    // Applies the new volume at once, without any fade factor that was running.
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
}

// The sum is clamped here and again inside MusicSetVolume, and the change is always saved.
void TGame::MusicChangeVolume(int step) { MusicSetVolume(Percent(Settings.MusicVolume + step), 1); }

void TGame::ToggleMusic() {
    // While Paused is set the switch stays as it is and nothing is saved.
    if (Paused) return;
    if (Settings.Music) MusicOff();
    else MusicOn();
    IniUpdate(1);
    FixedRateLogic->Init();
}

int TGame::MusicOff() {
    // The special channel is paused, not stopped; MusicOn resumes it.
    if (SpecialChannel) SpecialChannel->SetPaused(true);
    Settings.Music = 0;
    if (MusicChannel) MusicChannel->SetPaused(true);
    // A piece that has not started yet stays due to start from the beginning when the
    // music comes back on; a playing one is resumed where it was.
    return 1;
}

int TGame::MusicOn() {
    if (SpecialChannel) SpecialChannel->SetPaused(false);
    // The special channel resumes even when music was already on, and only that case returns 0.
    if (Settings.Music == 1) return 0;
    Settings.Music = 1;
    // A piece due to restart, or a missing channel, is loaded and played afresh with a fade-in;
    // otherwise the channel resumes unless MusicStopped shows an unlooped piece that already
    // ended.
    if (MusicRestart == 1 || !MusicChannel) {
        // "none" names no piece: there is nothing to load.
        if (MusicFileName != NO_MUSIC) MusicLoad(MusicFileName, MusicLooped);
        if (MusicName != NO_MUSIC) MusicPlay(1, 0, 0);
    } else if (MusicChannel && !(MusicStopped && !MusicLooped)) {
        MusicChannel->SetPaused(false);
    }
    return 1;
}

// The pause fade dims the music while a pause comes on and brings it back afterwards:
// direction 1 fades out, -1 fades in, 0 rests.
float TGame::PauseFadeCalc() {
    const float length = LogicClock().TicksForMs(PauseFadeLength);
    // With no ticks of length a fade out ends silent and anything else ends at full volume.
    if (length <= 0) return PauseFadeDirection == 1 ? 0.0f : 1.0f;
    // The counter climbing toward the length lowers the ratio: counter 0 gives 1, counter at the
    // length gives 0, clamped between.
    return std::clamp(1.0f - PauseFadeCounter / length, 0.0f, 1.0f);
}

void TGame::PauseFadeApply() {
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * PauseFadeCalc());
}

void TGame::PauseFadeManage() {
    if (PauseFadeDirection == 0) return;
    const float length = LogicClock().TicksForMs(PauseFadeLength);
    // Direction 1 adds Delta and -1 subtracts it; reaching either end clamps the counter and ends
    // the fade, with the final volume applied below.
    PauseFadeCounter += PauseFadeDirection * Delta;
    if (PauseFadeCounter <= 0 || PauseFadeCounter >= length) {
        PauseFadeCounter = std::clamp(PauseFadeCounter, 0.0f, length);
        PauseFadeDirection = 0;
    }
    PauseFadeApply();
}

// --- Sound effects ---

void TGame::ChannelsCreate(int count) {
    Channels = TChannelArray::Create(count);
    // The array's MaxVol is the channel count; e.g. 8 channels give 8.0.
    Channels->MaxVol = static_cast<float>(count);
}

void TGame::ChannelsKill() {
    // Kill runs before the reset while the array is still held; with no array only the reset runs.
    if (Channels) Channels->Kill();
    Channels.reset();
}

void TGame::ChangeSoundDriver(const std::string& name, int markChanged) {
    // rfind at position 0 is a prefix test: any name starting with "OpenAL" enables that backend
    // before the driver is set.
    if (name.rfind("OpenAL", 0) == 0) EnableOpenALAudio();
    // A driver that fails to set is stored as "None", which Init replaces with "FreeAudio" on the
    // next start.
    Settings.SoundDriver = SetAudioDriver(name) ? name : "None";
    // A machine without sound is told once in the log; the options say it beside the
    // sliders. A run without a window has no device by design, and "Null" is chosen silence.
    const bool headless = CurrentMediaBackend() == MediaBackend::Headless;
    // NoSoundDeviceLogged limits the message to one log line per game, however often the driver
    // changes.
    if (!headless && Settings.SoundDriver != "Null" && !AudioDeviceAudible() && !NoSoundDeviceLogged) {
        ErrorLogWrite(NO_SOUND_DEVICE);
        NoSoundDeviceLogged = 1;
    }
    IniUpdate(markChanged);
    FixedRateLogic->Init();
}

void TGame::SoundPlay(const std::shared_ptr<TSound>& sound) {
    // The channel from Cue is not kept; the effect plays at the effect volume with no pan or rate.
    if (!Settings.Sound || !sound) return;
    auto channel = sound->Cue();
    channel->SetVolume(Settings.SoundVolume / 100.0f);
    channel->SetPaused(false);  // the media layer keeps it alive to its end
}

// Reuses the caller's channel: a sound still playing there drops to QUIET_VOLUME, the new one is
// cued into it, and the caller's pointer takes what Cue returns.
void TGame::SoundPlaySameChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound) {
    if (!Settings.Sound || !sound) return;
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    channel = sound->Cue(channel);
    channel->SetVolume(Settings.SoundVolume / 100.0f);
    channel->SetPaused(false);
}

void TGame::SoundPlayReturnChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound,
                                   float rate) {
    // Unlike SoundPlaySameChannel this cues on a new channel and hands it back through channel;
    // the old one, if playing, carries on at QUIET_VOLUME.
    if (!Settings.Sound || !sound) return;
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    channel = sound->Cue();
    channel->SetVolume(Settings.SoundVolume / 100.0f);
    channel->SetRate(rate);
    channel->SetPaused(false);
}

void TGame::GameSoundPlay(std::shared_ptr<TChannel>& channel, TGameSound* gameSound, float pan) {
    if (!Settings.Sound || !gameSound || !gameSound->sound) return;
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    channel = gameSound->sound->Cue(channel);
    // Cue may yield no channel here, and then nothing else is set.
    if (!channel) return;
    // The sound's own volume times the effect setting: 0.5 at 80 gives 0.4, and during a fade with
    // Ratio 0.5 it starts at 0.2.
    float volume = gameSound->volume * Settings.SoundVolume / 100.0f;
    // Effects started during a fade start at the faded level.
    if (GameFade && GameFade->Active) volume *= GameFade->Ratio;
    channel->SetVolume(volume);
    channel->SetPan(pan);
    channel->SetRate(gameSound->pitch);
    channel->SetPaused(false);
}

void TGame::SoundSetVolume(int volume, int save) {
    // Unlike music and speech, no channel is touched: effects already playing keep their volume.
    Settings.SoundVolume = Percent(volume);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
}

void TGame::SoundChangeVolume(int step) { SoundSetVolume(Settings.SoundVolume + step, 1); }

void TGame::ToggleSound() {
    if (Settings.Sound) SoundOff();
    else SoundOn();
    IniUpdate(1);
    FixedRateLogic->Init();
}

// Switching effects off only stops new ones from starting; channels already playing are left
// alone.
void TGame::SoundOff() { Settings.Sound = 0; }
void TGame::SoundOn() { Settings.Sound = 1; }

void TGame::SetEscapeSound(const std::string& name) {
    EscapeSound = Assets().Sound(TAssetRequest::Sound(name));
}

void TGame::EscapeSoundPlay() {
    if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
}

// Stops music and speech whatever the switches say and gives both new channels; the restart flags
// stay as they were.
void TGame::StopChannels() {
    if (MusicChannel) MusicChannel->Stop();
    if (SpeechChannel) SpeechChannel->Stop();
    MusicChannel = TChannel::Allocate();
    SpeechChannel = TChannel::Allocate();
}

// --- Speech ---

void TGame::SpeechPlay(TGameSound* gameSound, int interrupt) {
    // Speech needs the switch on, a channel and a loaded sound; without interrupt a line still
    // playing is kept and the new one is dropped.
    if (!Settings.Speech || !SpeechChannel || !gameSound || !gameSound->sound) return;
    if (SpeechChannel->Playing() && !interrupt) return;
    SpeechChannel = gameSound->sound->Cue(SpeechChannel);
    SpeechChannel->SetVolume(Settings.SpeechVolume / 100.0f);
    SpeechChannel->SetPaused(false);
    // Cleared so that SpeechOn resumes this line after a SpeechOff.
    SpeechStopped = 0;
}

void TGame::SpeechStop() {
    if (Settings.Speech && SpeechChannel && SpeechChannel->Playing()) {
        SpeechChannel->Stop();
        SpeechChannel = TChannel::Allocate();
    }
}

void TGame::SpeechSetVolume(int volume, int save) {
    Settings.SpeechVolume = Percent(volume);
    if (SpeechChannel) SpeechChannel->SetVolume(Settings.SpeechVolume / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
}

void TGame::SpeechChangeVolume(int step) { SpeechSetVolume(Settings.SpeechVolume + step, 1); }

void TGame::SpeechOff() {
    Settings.Speech = 0;
    // Pauses rather than stops, so SpeechOn can resume the line.
    if (SpeechChannel) SpeechChannel->SetPaused(true);
}

int TGame::SpeechOn() {
    // Returns 0 when speech was already on, 1 when this call turned it on.
    if (Settings.Speech) return 0;
    Settings.Speech = 1;
    if (SpeechChannel && !SpeechStopped) SpeechChannel->SetPaused(false);
    return 1;
}
