#include "persistence/LoadWrappers.h"

#include "media/Audio.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"

// --- Sounds and files ---

std::shared_ptr<TSound> LoadSampleChecked(const std::string& path, int flags) {
    auto sound = TSound::Load(path, flags);
    if (!sound) ErrorMessage("Error loading sample " + path, 1);
    return sound;
}

std::unique_ptr<TStream> ReadFileChecked(const std::string& path) {
    auto stream = TStream::Open(path, "rb");
    if (!stream) ErrorMessage("Error loading file " + path, 1);
    return stream;
}
