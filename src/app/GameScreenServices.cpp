/*
 * Gives screens the game's services without giving them the game object. Nearly every method
 * passes straight through to one member of TGame: settings, audio, profiles, paths or flags.
 * Context collects these into one bundle and passes this object in three service roles. Where a
 * flag is an int, bool values are turned into 1 or 0.
 */
#include "app/GameScreenServices.h"

#include "app/Game.h"
#include "media/Audio.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

TScreenContext TGameScreenServices::Context(TAssets& assets) {
    // FixedRateLogic, Navigator and Mouse are dereferenced here, so all three must exist before a
    // context is made.
    return {game_.Settings, *game_.FixedRateLogic, *game_.Navigator, assets, *game_.Mouse, game_.Input, *this, *this, *this, game_, texts_};
}

bool TGameScreenServices::Fading() { return game_.Fading() != 0; }
void TGameScreenServices::ShowLoadingIndicator() { game_.ShowLoadingIndicator(); }
TScreen* TGameScreenServices::PreviousScreen() { return game_.LastTScreen; }
void TGameScreenServices::MakeCurrent(TScreen& screen) { game_.CurrentTScreen = &screen; }
bool TGameScreenServices::ScaledDisplay() { return game_.Display.UsingVirtualResolution != 0; }
void TGameScreenServices::IgnoreEscapeKey(bool on) { game_.IgnoreEscapeKey = on ? 1 : 0; }
void TGameScreenServices::TellPlayer(const std::string& message) { game_.Notices.Post(message); }
int TGameScreenServices::MaxLevels() { return game_.MaxLevels; }
bool TGameScreenServices::DebugKeys() { return game_.DebugPanel.On != 0; }
// This only raises the termination flag; the game closes when that flag is checked.
void TGameScreenServices::Close() { game_.TerminatedEvent = 1; }
void TGameScreenServices::SaveSettings(bool markChanged) { game_.SettingsStore.Update(markChanged ? 1 : 0); }
void TGameScreenServices::SetParticles(int percent) { game_.SettingsStore.SetParticles(percent, 0); }
void TGameScreenServices::ToggleFullScreen() { game_.Display.ToggleFullScreen(); }
void TGameScreenServices::SetLanguage(const std::string& code) { game_.SettingsStore.SetLanguage(code); }

void TGameScreenServices::LoadMusic(const std::string& file) { game_.Audio.MusicLoad(file, 1); }
// The only choice a screen makes is whether the music fades in; the other two arguments are always
// 0.
void TGameScreenServices::PlayMusic(bool fadeIn) { game_.Audio.MusicPlay(fadeIn ? 1 : 0, 0, 0); }
void TGameScreenServices::MusicFadesWithScreen(bool on) { game_.FadeMusic = on ? 1 : 0; }

void TGameScreenServices::SetMusicShare(float share) { game_.Audio.SetMusicShare(share); }

void TGameScreenServices::SetMusicVolume(int volume) { game_.Audio.MusicSetVolume(volume, 0); }
void TGameScreenServices::SetSoundVolume(int volume) { game_.Audio.SoundSetVolume(volume, 0); }

// This returns false, and plays nothing, when there is no sound or no channel array. Otherwise the
// sound plays at volume 1.0 and pan 0.0.
bool TGameScreenServices::PlayEffect(const std::shared_ptr<TGameSound>& sound) {
    if (!sound || !game_.Audio.Channels()) return false;
    game_.Audio.Channels()->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
    return true;
}

void TGameScreenServices::PlayEscapeSound() { game_.Audio.EscapeSoundPlay(); }

void TGameScreenServices::PlayOnOwnChannel(const std::shared_ptr<TGameSound>& sound) {
    // This does nothing without a sound or a channel array. Otherwise the sound plays through a
    // new, empty channel handle.
    if (!sound || !game_.Audio.Channels()) return;
    std::shared_ptr<TChannel> channel;
    sound->PlayInChannel(channel, 0.0f);
}

// The reference points at the game's own member, so a caller that keeps it sees any profile chosen
// later.
const std::shared_ptr<TProfile>& TGameScreenServices::Profile() { return game_.CurrentProfile; }
std::shared_ptr<TProfile> TGameScreenServices::StartProfile() { return game_.StartCurrentProfile(); }
void TGameScreenServices::SelectProfile(const std::string& name) { game_.SelectProfile(name); }
const std::string& TGameScreenServices::ProfileFolder() { return game_.Paths.ProfilePath; }
const std::shared_ptr<THighScoreList>& TGameScreenServices::HighScores() { return game_.HighScores; }
