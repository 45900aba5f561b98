#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The player-visible texts, read from one file so that they can be translated without
// touching the program. Screens look them up by key; keys ignore case.
//
// File format: entries of a "[TEXT]" header line, a key line and the text lines up to the
// next line that starts with "[". Decoded by its byte-order mark; LF or CR LF line ends.
class TGameText {
public:
    // A new table read from `TextPath` + `fileName`.
    static std::shared_ptr<TGameText> Create(const std::string& fileName, const std::string& textPath);

    // Clears the table and reads `TextPath` + `fileName`. A missing file or a bad header is
    // a fatal error; when the error handler returns, Read returns 0.
    int Read(const std::string& fileName);
    // The lines of the entry; empty when the key is absent.
    std::vector<std::string> Find(const std::string& key) const;
    // The lines joined by CR LF; "" when the key is absent.
    std::string FindString(const std::string& key) const;
    // FindString, or `fallback` when the key is absent or empty (an older or damaged table).
    std::string FindOr(const std::string& key, const std::string& fallback) const;
    // Parses text that is already decoded; used by Read. 0 on a bad header.
    int Parse(const std::string& text);
    // The table in the file at `path`, or nothing when it is missing or damaged; reports
    // nothing, so the error routine itself may read its words with it.
    static std::optional<TGameText> ReadQuietly(const std::string& path);

    std::string TextPath;  // the text folder, ending in "/"
    std::map<std::string, std::vector<std::string>> Entries;  // upper-cased key -> lines

private:
    bool ParseEntries(const std::string& text);
};

// Splits text at LF, dropping a CR before it; a final line break adds no empty line.
std::vector<std::string> SplitTextLines(const std::string& text);
// ASCII upper case: keys are English words whatever language the texts are in.
std::string UpperCase(std::string text);
