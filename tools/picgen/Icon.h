#pragma once
#include <filesystem>

#include "media/Pixmap.h"

// The sizes a desktop's hicolor theme asks of an application icon.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The emblem at `pixels` x `pixels`.
TPixmap DrawIcon(int pixels);
// Writes quellmarch-N.png for every size and the scalable quellmarch.svg into `folder`.
bool WriteIcons(const std::filesystem::path& folder);
