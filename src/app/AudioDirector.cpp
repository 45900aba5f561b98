/*
 * Drives music, speech and sound effects through media-layer channels, and keeps the player's
 * switches and volumes in the shared settings, saving them through the callback it was given.
 * Music levels set here go through SetMusicLevel, which scales GetMusicVolume by a level from a
 * fade, the pause fade or a screen's share; FollowScreenFade sets the channel it is handed
 * directly. Three flags carry the music's state: musicRestart_ (start from the beginning next
 * time), musicStopped_ (a non-looping piece ran out) and musicLooped_. OpenChannels must run
 * before music or speech can play, and Update moves the fades once per logic update.
 */
#include "app/AudioDirector.h"

#include <algorithm>
#include <utility>

#include "app/ScreenFadeLevel.h"
#include "app/Settings.h"
#include "media/Audio.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "persistence/LoadWrappers.h"
#include "resources/Assets.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "resources/ResourceRegistry.h"

namespace {
constexpr float QUIET_VOLUME = 0.1f;  // a sound being replaced plays on quietly
constexpr const char* NO_MUSIC = "none";
constexpr const char* NO_SOUND_DEVICE = "No sound device found";

// Clamps a percentage into 0..100, so a step of +10 from 95 stores 100 and a step of -10 from 5
// stores 0.
int Percent(int value) { return std::clamp(value, 0, 100); }
}  // namespace

// The held switches start as the current settings, so an Unhush with no Hush before it restores
// the switches as they were at construction.
TAudioDirector::TAudioDirector(TSettings& settings, const TResourceRegistry& resources, const TScreenFadeLevel& screenFade,
                               std::function<void(int)> saveSettings, const TLogicClock& clock)
    : settings_(settings),
      resources_(resources),
      screenFade_(screenFade),
      saveSettings_(std::move(saveSettings)),
      clock_(clock),
      heldMusic_(settings.Music),
      heldSpeech_(settings.Speech) {}

void TAudioDirector::Save(int markChanged) {
    if (saveSettings_) saveSettings_(markChanged);
}

// Every music volume the player hears comes through here: the music volume of the piece
// (its custom share included) times `level`.
void TAudioDirector::SetMusicLevel(float level) {
    // Before OpenChannels there is no channel and the level is dropped; for example, music volume
    // 80 at level 0.5 gives a channel volume of 0.4.
    if (musicChannel_) musicChannel_->SetVolume(GetMusicVolume() / 100.0f * level);
}

// --- Channels and driver ---

void TAudioDirector::OpenChannels() {
    musicChannel_ = TChannel::Allocate();
    speechChannel_ = TChannel::Allocate();
    escapeChannel_ = TChannel::Allocate();
}

void TAudioDirector::Close() {
    // Walks pointers to the three members so that each is stopped if present and then released;
    // the effect pool goes last.
    for (auto* channel : {&musicChannel_, &speechChannel_, &escapeChannel_}) {
        if (*channel) (*channel)->Stop();
        channel->reset();
    }
    ChannelsKill();
}

void TAudioDirector::ChannelsCreate(int count) {
    channels_ = TChannelArray::Create(count);
    // MaxVol takes the channel count, so 8 channels give 8.0.
    channels_->MaxVol = static_cast<float>(count);
}

void TAudioDirector::ChannelsKill() {
    if (channels_) channels_->Kill();
    channels_.reset();
}

void TAudioDirector::ChangeSoundDriver(const std::string& name, int markChanged) {
    // The rfind at position 0 is a prefix test on "OpenAL", and a driver that cannot be set is
    // stored as "None".
    if (name.rfind("OpenAL", 0) == 0) EnableOpenALAudio();
    settings_.SoundDriver = SetAudioDriver(name) ? name : "None";
    // A machine without sound is told once in the log; the options say it beside the
    // sliders. A run without a window has no device by design, and "Null" is chosen silence.
    const bool headless = CurrentMediaBackend() == MediaBackend::Headless;
    if (!headless && settings_.SoundDriver != "Null" && !AudioDeviceAudible() && !noSoundDeviceLogged_) {
        ErrorLogWrite(NO_SOUND_DEVICE);
        noSoundDeviceLogged_ = true;
    }
    Save(markChanged);
}

// --- Music ---

void TAudioDirector::MusicLoad(const std::string& file, int looped) {
    // With music off, only the name and loop flag are kept, so MusicOn can load the piece later
    // through this same call.
    if (settings_.Music) {
        MusicStop();
        // Music is something the game can do without: a broken piece plays as silence.
        musicSample_ = LoadDecorativeSample(resources_.Path(ResourceKind::Music, file), looped ? SOUND_LOOP : 0);
    }
    musicLooped_ = looped;
    musicRestart_ = 1;
    musicFileName_ = file;
}

// With music off, the handed sample is not kept, so MusicOn later reloads the piece by file name.
void TAudioDirector::MusicSet(std::shared_ptr<TSound> sound, const std::string& file, int looped) {
    if (settings_.Music) {
        MusicStop();
        musicSample_ = std::move(sound);
    }
    musicLooped_ = looped;
    musicRestart_ = 1;
    musicFileName_ = file;
}

void TAudioDirector::MusicPlay(int fadeIn, int customVolume, int startSilent) {
    customMusicVolume_ = customVolume;
    if (settings_.Music && musicChannel_ && musicSample_) {
        // The fade-in counter counts ticks down to 0; without fadeIn it is 0, and FadeInApply goes
        // straight to full level.
        musicFadeInCounter_ = fadeIn ? clock_.TicksForMs(static_cast<int>(musicFadeIn_ - 1)) : 0.0f;
        musicChannel_ = musicSample_->Cue(musicChannel_);
        FadeInApply();
        // The piece plays at level 0 until a fade or a share raises it.
        if (startSilent) SetMusicLevel(0.0f);
        musicChannel_->SetPaused(false);
        musicRestart_ = 0;
        musicStopped_ = 0;
    } else if (!settings_.Music) {
        musicRestart_ = 1;
    }
    // Records the requested piece even when nothing played; MusicOn checks it before calling
    // MusicPlay.
    musicName_ = musicFileName_;
}

void TAudioDirector::MusicStop() {
    // Only a playing channel is stopped and swapped for a fresh one, so a paused piece keeps its
    // channel, while the restart flag is set regardless.
    if (settings_.Music && musicChannel_ && musicChannel_->Playing()) {
        musicChannel_->Stop();
        musicChannel_ = TChannel::Allocate();
    }
    musicRestart_ = 1;
}

void TAudioDirector::MusicNone() {
    musicFileName_ = musicName_ = NO_MUSIC;
    musicRestart_ = 1;
}

int TAudioDirector::GetMusicVolume() const {
    // A custom volume of 0 means the whole music volume; otherwise it is a percentage using
    // integer division, so 75 and 33 give 2475/100 = 24.
    if (customMusicVolume_ == 0) return settings_.MusicVolume;
    return settings_.MusicVolume * customMusicVolume_ / 100;
}

float TAudioDirector::FadeInCalc() const {
    const float length = clock_.TicksForMs(static_cast<int>(musicFadeIn_));
    // The share of the fade-in that is done: a 10-tick fade with 4 ticks left gives (10-4)/10 =
    // 0.6. A zero length counts as done.
    return length > 0 ? (length - musicFadeInCounter_) / length : 1.0f;
}

float TAudioDirector::FadeOutCalc() const {
    const float length = clock_.TicksForMs(static_cast<int>(musicFadeOut_));
    // The share of the fade-out that has elapsed: with 10 ticks and 4 left it is 0.6, which
    // FadeOutApply turns into a level of 1 - 0.6 = 0.4.
    return length > 0 ? (length - musicFadeOutCounter_) / length : 1.0f;
}

void TAudioDirector::FadeInApply() { SetMusicLevel(musicFadeIn_ > 0 ? FadeInCalc() : 1.0f); }

void TAudioDirector::FadeOutApply() { SetMusicLevel(1.0f - (musicFadeOut_ > 0 ? FadeOutCalc() : 1.0f)); }

void TAudioDirector::FadeInManage() {
    // A counter at 0 means no fade is running; the last step still applies the end level, which is
    // full for a fade-in and silence for a fade-out.
    if (musicFadeInCounter_ <= 0) return;
    musicFadeInCounter_ = std::max(0.0f, musicFadeInCounter_ - clock_.Delta);
    FadeInApply();
}

void TAudioDirector::FadeOutManage() {
    if (musicFadeOutCounter_ <= 0) return;
    musicFadeOutCounter_ = std::max(0.0f, musicFadeOutCounter_ - clock_.Delta);
    FadeOutApply();
}

void TAudioDirector::MusicFadeOutSet(float ms) {
    musicFadeOut_ = ms;
    // The fade starts at once, with its full length in ticks counted down by Update.
    musicFadeOutCounter_ = clock_.TicksForMs(ms);
}

void TAudioDirector::MusicSetVolume(int volume, int save) {
    settings_.MusicVolume = Percent(volume);
    // Applies the new volume at level 1; a running fade replaces that level at its next step.
    SetMusicLevel(1.0f);
    // Only save == 1 writes the settings; any other value changes them in memory only.
    if (save == 1) Save(1);
}

void TAudioDirector::MusicChangeVolume(int step) { MusicSetVolume(Percent(settings_.MusicVolume + step), 1); }

void TAudioDirector::ToggleMusic() {
    if (settings_.Music) MusicOff();
    else MusicOn();
    Save(1);
}

int TAudioDirector::MusicOff() {
    // The music is paused rather than stopped, and 1 is returned even when music was already off.
    if (SpecialChannel) SpecialChannel->SetPaused(true);
    settings_.Music = 0;
    if (musicChannel_) musicChannel_->SetPaused(true);
    // A piece that has not started yet stays due to start from the beginning when the
    // music comes back on; a playing one is resumed where it was.
    return 1;
}

int TAudioDirector::MusicOn() {
    // SpecialChannel resumes even when music was already on, before the early return of 0.
    if (SpecialChannel) SpecialChannel->SetPaused(false);
    if (settings_.Music == 1) return 0;
    settings_.Music = 1;
    // A piece due to restart, or a missing channel, is loaded and started with a fade-in at the
    // full music volume. Otherwise the paused piece resumes, unless it is a non-looping piece that
    // already ended.
    if (musicRestart_ == 1 || !musicChannel_) {
        // "none" names no piece: there is nothing to load.
        if (musicFileName_ != NO_MUSIC) MusicLoad(musicFileName_, musicLooped_);
        if (musicName_ != NO_MUSIC) MusicPlay(1, 0, 0);
    } else if (musicChannel_ && !(musicStopped_ && !musicLooped_)) {
        musicChannel_->SetPaused(false);
    }
    return 1;
}

void TAudioDirector::SetMusicShare(float share) { SetMusicLevel(share); }

float TAudioDirector::PauseFadeCalc() const {
    // With length 6 ticks and counter 3 the level is 0.5. A zero length snaps to the direction's
    // end: silent when fading out, full otherwise.
    const float length = clock_.TicksForMs(PauseFadeLength);
    if (length <= 0) return PauseFadeDirection == 1 ? 0.0f : 1.0f;
    return std::clamp(1.0f - PauseFadeCounter / length, 0.0f, 1.0f);
}

void TAudioDirector::PauseFadeApply() { SetMusicLevel(PauseFadeCalc()); }

void TAudioDirector::PauseFadeManage() {
    if (PauseFadeDirection == 0) return;
    const float length = clock_.TicksForMs(PauseFadeLength);
    // Direction 1 raises the counter and so lowers the level; reaching either end clamps the
    // counter and ends the fade, and that last level is still applied.
    PauseFadeCounter += PauseFadeDirection * clock_.Delta;
    if (PauseFadeCounter <= 0 || PauseFadeCounter >= length) {
        PauseFadeCounter = std::clamp(PauseFadeCounter, 0.0f, length);
        PauseFadeDirection = 0;
    }
    PauseFadeApply();
}

// --- Sound effects ---

void TAudioDirector::SoundPlay(const std::shared_ptr<TSound>& sound) {
    if (!settings_.Sound || !sound) return;
    auto channel = sound->Cue();
    // The effect volume is the sound setting alone, with no screen fade applied.
    channel->SetVolume(settings_.SoundVolume / 100.0f);
    channel->SetPaused(false);  // the media layer keeps it alive to its end
}

void TAudioDirector::SoundPlaySameChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound) {
    if (!settings_.Sound || !sound) return;
    // A sound still playing is turned down before the new one is cued on the caller's channel.
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    channel = sound->Cue(channel);
    channel->SetVolume(settings_.SoundVolume / 100.0f);
    channel->SetPaused(false);
}

void TAudioDirector::SoundPlayReturnChannel(std::shared_ptr<TChannel>& channel, const std::shared_ptr<TSound>& sound,
                                            float rate) {
    if (!settings_.Sound || !sound) return;
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    // The new sound gets a fresh channel that is written back to the caller; the old one is only
    // turned down, never stopped.
    channel = sound->Cue();
    channel->SetVolume(settings_.SoundVolume / 100.0f);
    channel->SetRate(rate);
    channel->SetPaused(false);
}

void TAudioDirector::GameSoundPlay(std::shared_ptr<TChannel>& channel, TGameSound* gameSound, float pan) {
    if (!settings_.Sound || !gameSound || !gameSound->sound) return;
    if (channel && channel->Playing()) channel->SetVolume(QUIET_VOLUME);
    channel = gameSound->sound->Cue(channel);
    if (!channel) return;
    // A game sound at volume 0.5 with sound volume 80 gives 0.4, and a screen fade at ratio 0.5
    // makes it 0.2.
    float volume = gameSound->volume * settings_.SoundVolume / 100.0f;
    // Effects started during a fade start at the faded level.
    if (screenFade_.Active) volume *= screenFade_.Ratio;
    channel->SetVolume(volume);
    channel->SetPan(pan);
    channel->SetRate(gameSound->pitch);
    channel->SetPaused(false);
}

void TAudioDirector::SoundSetVolume(int volume, int save) {
    // Effects already playing keep their volume; only later ones use the new value.
    settings_.SoundVolume = Percent(volume);
    if (save == 1) Save(1);
}

void TAudioDirector::SoundChangeVolume(int step) { SoundSetVolume(settings_.SoundVolume + step, 1); }

void TAudioDirector::ToggleSound() {
    if (settings_.Sound) SoundOff();
    else SoundOn();
    Save(1);
}

void TAudioDirector::SoundOff() { settings_.Sound = 0; }
void TAudioDirector::SoundOn() { settings_.Sound = 1; }

void TAudioDirector::SetEscapeSound(const std::string& name) {
    escapeSound_ = Assets().Sound(TAssetRequest::Sound(name));
}

void TAudioDirector::EscapeSoundPlay() {
    // Plays centred on its own channel, so a repeat turns the previous escape sound down through
    // GameSoundPlay.
    GameSoundPlay(escapeChannel_, escapeSound_.get(), 0.0f);
}

void TAudioDirector::StopChannels() {
    // Unlike MusicStop and SpeechStop, both channels are replaced even when idle or switched off,
    // and the restart and stopped flags are left untouched.
    if (musicChannel_) musicChannel_->Stop();
    if (speechChannel_) speechChannel_->Stop();
    musicChannel_ = TChannel::Allocate();
    speechChannel_ = TChannel::Allocate();
}

// --- Speech ---

void TAudioDirector::SpeechPlay(TGameSound* gameSound, int interrupt) {
    if (!settings_.Speech || !speechChannel_ || !gameSound || !gameSound->sound) return;
    // A line that is already playing wins unless interrupt is set.
    if (speechChannel_->Playing() && !interrupt) return;
    speechChannel_ = gameSound->sound->Cue(speechChannel_);
    speechChannel_->SetVolume(settings_.SpeechVolume / 100.0f);
    speechChannel_->SetPaused(false);
    // Clearing the flag lets SpeechOn resume this line after speech is switched off and on again.
    speechStopped_ = 0;
}

void TAudioDirector::SpeechStop() {
    if (settings_.Speech && speechChannel_ && speechChannel_->Playing()) {
        speechChannel_->Stop();
        speechChannel_ = TChannel::Allocate();
    }
}

void TAudioDirector::SpeechSetVolume(int volume, int save) {
    settings_.SpeechVolume = Percent(volume);
    // Unlike effects, speech that is already playing takes the new volume at once.
    if (speechChannel_) speechChannel_->SetVolume(settings_.SpeechVolume / 100.0f);
    if (save == 1) Save(1);
}

void TAudioDirector::SpeechChangeVolume(int step) { SpeechSetVolume(settings_.SpeechVolume + step, 1); }

void TAudioDirector::SpeechOff() {
    settings_.Speech = 0;
    if (speechChannel_) speechChannel_->SetPaused(true);
}

int TAudioDirector::SpeechOn() {
    if (settings_.Speech) return 0;
    settings_.Speech = 1;
    // A line that Update marked as ended is not resumed.
    if (speechChannel_ && !speechStopped_) speechChannel_->SetPaused(false);
    return 1;
}

// --- With the rest of the game ---

void TAudioDirector::Update() {
    // A looping piece is never marked as ended, and both checks are skipped while their switch is
    // off.
    if (settings_.Music == 1 && !musicLooped_ && musicChannel_ && !musicChannel_->Playing()) musicStopped_ = 1;
    if (settings_.Speech == 1 && speechChannel_ && !speechChannel_->Playing()) speechStopped_ = 1;
    FadeInManage();
    FadeOutManage();
}

void TAudioDirector::Hush() {
    // The switches are recorded before anything is turned off, so Unhush restores only what was
    // on; a second Hush before Unhush records the already-off state.
    heldMusic_ = settings_.Music;
    heldSpeech_ = settings_.Speech;
    if (settings_.Music) MusicOff();
    if (settings_.Speech) SpeechOff();
}

void TAudioDirector::Unhush() {
    if (heldMusic_ == 1) MusicOn();
    if (heldSpeech_ == 1) SpeechOn();
}

void TAudioDirector::FollowScreenFade(TChannel* music, TGameChannel* effect, float ratio) {
    // Each volume is the ratio times its setting, so ratio 0.25 with sound volume 80 gives 0.2;
    // speech follows whenever its channel exists.
    if (music) music->SetVolume(ratio * GetMusicVolume() / 100.0f);
    if (effect && effect->Channel) effect->Channel->SetVolume(ratio * settings_.SoundVolume / 100.0f);
    if (speechChannel_) speechChannel_->SetVolume(ratio * settings_.SpeechVolume / 100.0f);
}
