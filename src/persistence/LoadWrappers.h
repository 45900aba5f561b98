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

// --- Sounds and files ---
std::shared_ptr<TSound> LoadSampleChecked(const std::string& path, int flags);
std::unique_ptr<TStream> ReadFileChecked(const std::string& path);
