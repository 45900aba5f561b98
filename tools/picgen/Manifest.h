#pragma once
#include <optional>
#include <string>
#include <vector>

// One line of data/pictures.tsv: a picture the game ships. For a strip, width and
// height are one cell; the picture holds `frames` cells in one row.
struct PictureEntry {
    std::string path;  // relative to the data folder
    int width = 0;
    int height = 0;
    int frames = 1;
    std::string group;  // the comment heading above it in the manifest

    int PictureWidth() const { return width * frames; }
    bool IsJpeg() const;
};

// Reads the manifest; std::nullopt (with a message on stderr) on a malformed line.
std::optional<std::vector<PictureEntry>> ReadManifest(const std::string& path);
