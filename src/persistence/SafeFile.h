#pragma once
#include <string>

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and renames it
// over `path`. A reader finds either the old file or the complete new one, never a torn
// one: a write that fails half-way leaves the old file as it was (and no temporary file).
bool SaveFileAtomically(const std::string& path, const std::string& bytes);
