#include "persistence/LoadWrappers.h"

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
