/*
 * Loads the key-to-words table line by line and looks words up, returning the key itself when it
 * is missing.
 */
#include "PictureWords.h"

#include <fstream>

std::optional<PictureWords> PictureWords::Read(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    PictureWords table;
    std::string line;
    // number counts every physical line, comments and blanks included, so error messages point at
    // the right line.
    for (int number = 1; std::getline(file, line); ++number) {
        // Drops the carriage return left by CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            error = path + ": line " + std::to_string(number) + " has no tab";
            return std::nullopt;
        }
        const std::size_t note = line.find('\t', tab + 1);
        // The words run from the first tab to the second tab or to the line's end: for "a\tb\tc",
        // tab = 1 and note = 3, so the words are "b". A repeated key keeps its later line.
        table.words_[line.substr(0, tab)] = line.substr(tab + 1, note == std::string::npos ? note : note - tab - 1);
    }
    return table;
}

std::string PictureWords::operator()(const std::string& key) const {
    const auto it = words_.find(key);
    return it == words_.end() ? key : it->second;
}
