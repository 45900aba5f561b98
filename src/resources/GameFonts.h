#pragma once
#include <memory>

class TImageFont;

// The game's text font at the five sizes its screens draw in, named by their pixel sizes.
// The asset owner loads and holds it; code that draws text reaches it through the owner.
struct TGameFonts {
    std::shared_ptr<TImageFont> Font60, Font40, Font31, Font32, Font20;
};
