#pragma once
#include <memory>
#include <string>

class TImageFont;

// The game's text font at the five sizes it is drawn in, loaded once at start-up.
extern std::shared_ptr<TImageFont> Font60, Font40, Font31, Font32, Font20;

// Loads `path` at 60, 40, 31, 32 and 20 pixels, smoothed. A font that cannot be loaded
// is a fatal error ("Error loading file " + path); false when the handler returns.
bool LoadGameFonts(const std::string& path);
