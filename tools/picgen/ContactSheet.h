#pragma once
#include <string>
#include <vector>

#include "Manifest.h"
#include "media/Pixmap.h"

struct GeneratedPicture {
    PictureEntry entry;
    TPixmap pixmap;
};

// One review picture showing every generated picture and every strip frame with its name,
// grouped as in the manifest. Not shipped: for people to look at.
// `compact` shows strips at their own size and big pictures smaller, so the whole set fits one page.
TPixmap MakeContactSheet(const std::vector<GeneratedPicture>& pictures, const std::string& onlyGroup = "",
                         bool compact = false);

enum class Vision { Greyscale, Deuteranopia, Protanopia, Tritanopia };
// Simulates how a sheet looks without colour, or to a viewer without green, red or blue cones.
TPixmap SimulateVision(const TPixmap& sheet, Vision vision);
