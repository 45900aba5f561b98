/*
 * Routes effects and the channel pool to the game's audio; the sound volume setting becomes a
 * factor, 50 giving 0.5.
 */
#include "app/GameSoundOutput.h"

#include "app/Game.h"
#include "resources/ChannelArray.h"

void TGameSoundOutput::Play(std::shared_ptr<TChannel>& channel, TGameSound& sound, float pan) {
    game_.Audio.GameSoundPlay(channel, &sound, pan);
}

float TGameSoundOutput::MasterVolume() { return game_.Settings.SoundVolume / 100.0f; }
TChannelArray* TGameSoundOutput::Channels() { return game_.Audio.Channels(); }
