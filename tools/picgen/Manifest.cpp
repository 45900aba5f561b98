/*
 * Turns a tab-separated manifest into PictureEntry records, one per data line, each tagged with
 * the last comment heading above it; any unreadable or malformed line fails the whole read.
 */
#include "Manifest.h"

#include <fstream>
#include <iostream>
#include <sstream>

// Case-sensitive suffix test; the path must be longer than ".jpg" itself, so a bare ".jpg" is
// false.
bool PictureEntry::IsJpeg() const {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
}

std::optional<std::vector<PictureEntry>> ReadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot open " << path << "\n";
        return std::nullopt;
    }
    std::vector<PictureEntry> entries;
    std::string line;
    int number = 0;
    std::string group;
    while (std::getline(in, line)) {
        ++number;
        // "# Trees" sets the group to "Trees", dropping the first two characters; "#" or "#x"
        // leaves it unchanged.
        if (line.size() > 2 && line[0] == '#') group = line.substr(2);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        PictureEntry e;
        std::string w, h, f;
        // Only four fields are read; anything after a fourth tab is ignored.
        if (!std::getline(fields, e.path, '\t') || !std::getline(fields, w, '\t') || !std::getline(fields, h, '\t') ||
            !std::getline(fields, f, '\t')) {
            std::cerr << path << ":" << number << ": expected path, width, height, frames\n";
            return std::nullopt;
        }
        e.width = std::stoi(w);
        e.height = std::stoi(h);
        e.frames = std::stoi(f);
        if (e.width <= 0 || e.height <= 0 || e.frames <= 0) {
            std::cerr << path << ":" << number << ": sizes must be positive\n";
            return std::nullopt;
        }
        e.group = group;
        entries.push_back(e);
    }
    return entries;
}
