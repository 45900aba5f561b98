#include "persistence/LoadWrappers.h"

#include <cstdint>
#include <cstdio>

#include "media/Audio.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Pixmap.h"
#include "persistence/ErrorMessage.h"

namespace {
// The colour of a page whose picture could not be read: the dark of the game's own frames,
// under which its light text still reads.
constexpr std::uint32_t PLAIN_PAGE_ARGB = 0xff2a2118;

// Logged and said on the terminal, never a box: the game goes on.
void ReportDecorative(const std::string& text) {
    ErrorLogWrite(text);
    std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace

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

std::shared_ptr<TImage> LoadDecorativeImage(const std::string& path, int flags, int plainWidth, int plainHeight) {
    if (auto image = LoadImage(path, flags)) return image;
    ReportDecorative("Error loading bitmap " + path + ": shown as a plain page");
    TPixmap plain = TPixmap::Create(plainWidth, plainHeight);
    for (int y = 0; y < plainHeight; ++y)
        for (int x = 0; x < plainWidth; ++x) plain.WritePixel(x, y, PLAIN_PAGE_ARGB);
    return LoadImage(plain, flags);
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

std::shared_ptr<TSound> LoadDecorativeSample(const std::string& path, int flags) {
    auto sound = TSound::Load(path, flags);
    if (!sound) ReportDecorative("Error loading sample " + path + ": played as silence");
    return sound;
}
