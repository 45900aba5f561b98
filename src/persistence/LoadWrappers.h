#pragma once
#include <memory>
#include <string>

class TSound;
class TStream;

// Loaders for files the game cannot do without. A load that fails is reported to the error
// routine as fatal ("Error loading ..." + path); they return the loaded object, or null
// when a replaced error handler (tests) lets the program go on.

// --- Sounds and files ---
std::shared_ptr<TSound> LoadSampleChecked(const std::string& path, int flags);
std::unique_ptr<TStream> ReadFileChecked(const std::string& path);
