#include "persistence/LoadWrappers.h"

#include "media/Audio.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "persistence/ErrorMessage.h"

// --- Images ---

std::shared_ptr<TImage> LoadImageChecked(const std::string& path, int flags) {
    auto image = LoadImage(path, flags);
    if (!image) ErrorMessage("Error loading bitmap " + path, 1);
    return image;
}

std::shared_ptr<TImage> LoadAnimImageChecked(const std::string& path, int cellWidth, int cellHeight,
                                             int first, int count, int flags) {
    auto image = LoadAnimImage(path, cellWidth, cellHeight, first, count, flags);
    if (!image) ErrorMessage("Error loading anim bitmap " + path, 1);
    return image;
}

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
