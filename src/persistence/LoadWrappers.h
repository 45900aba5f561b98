#pragma once
#include <memory>
#include <string>

struct TImage;
class TSound;
class TStream;

// Checked loaders: the game cannot run without its resources, so a load that fails is
// reported as a fatal error. They return the loaded object, or null when a replacement
// error handler (tests) lets the call come back.

// --- Images ---
std::shared_ptr<TImage> LoadImageChecked(const std::string& path, int flags);
std::shared_ptr<TImage> LoadAnimImageChecked(const std::string& path, int cellWidth, int cellHeight,
                                             int first, int count, int flags);

// Pictures the game can do without (backgrounds, map and book art): a missing or broken one
// is logged and replaced by a plain picture of `plainWidth` x `plainHeight`, so the player
// plays on over a plain page instead of losing the game to one damaged file.
std::shared_ptr<TImage> LoadDecorativeImage(const std::string& path, int flags, int plainWidth, int plainHeight);

// --- Sounds and files ---
std::shared_ptr<TSound> LoadSampleChecked(const std::string& path, int flags);
std::unique_ptr<TStream> ReadFileChecked(const std::string& path);
// A sound the game can do without (a music piece): a missing or broken one is logged and
// gives null, which plays as silence.
std::shared_ptr<TSound> LoadDecorativeSample(const std::string& path, int flags);
