/*
 * Loads a sample under an upper-cased key made from its file name. Playback is handed to the
 * application's shared sound output, which receives the whole sound object rather than only the
 * sample.
 */
#include "resources/GameSound.h"

#include "media/Audio.h"
#include "media/Files.h"
#include "persistence/GameText.h"
#include "persistence/LoadWrappers.h"
#include "resources/SoundOutput.h"

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, int flags) {
    auto sound = std::make_shared<TGameSound>();
    sound->Load(path, flags);
    return sound;
}

void TGameSound::Load(const std::string& path, int flags) {
    name = UpperCase(StripExt(StripDir(path)));
    sound = LoadSampleChecked(path, flags);
}

void TGameSound::PlayInChannel(std::shared_ptr<TChannel>& channel, float pan) {
    SoundOutput().Play(channel, *this, pan);
}
