/*
 * Reads a table of player-visible texts from one file. LoadText loads and decodes it,
 * SplitTextLines cuts it into lines and ParseEntries files each entry under its upper-cased key.
 * Read and Parse report failure as a fatal error, while ReadQuietly reports nothing, and every
 * lookup upper-cases its key the same way.
 */
#include "persistence/GameText.h"

#include "media/Files.h"
#include "persistence/ErrorMessage.h"

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lineBreak = end != std::string::npos;
        if (!lineBreak) end = text.size();
        std::size_t length = end - start;
        // "a\r\nb\n" splits into "a" and "b"; empty text gives no lines.
        if (lineBreak && length > 0 && text[end - 1] == '\r') --length;
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
    return lines;
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::shared_ptr<TGameText> TGameText::Create(const std::string& fileName, const std::string& textPath) {
    auto table = std::make_shared<TGameText>();
    table->TextPath = textPath;
    table->Read(fileName);
    return table;
}

int TGameText::Read(const std::string& fileName) {
    // The table is emptied even when the load then fails.
    Entries.clear();
    const std::string path = TextPath + fileName;
    const auto text = LoadText(path);
    if (!text) {
        // A fatal error; if the handler returns, Read returns 0 with an empty table.
        ErrorMessage("Error loading file " + path, 1);
        return 0;
    }
    return Parse(*text);
}

int TGameText::Parse(const std::string& text) {
    if (ParseEntries(text)) return 1;
    ErrorMessage("[TEXT] header hot found", 1);
    return 0;
}

std::optional<TGameText> TGameText::ReadQuietly(const std::string& path) {
    const auto text = LoadText(path);
    TGameText table;
    // The table returned here has an empty TextPath.
    if (!text || !table.ParseEntries(*text)) return std::nullopt;
    return table;
}

bool TGameText::ParseEntries(const std::string& text) {
    const std::vector<std::string> lines = SplitTextLines(text);
    std::size_t line = 0;
    while (line < lines.size()) {
        // Every block must start with a header, so a line before the first header fails the whole
        // parse. Parse does not clear Entries, so entries read before the failure stay in the
        // table.
        if (UpperCase(lines[line]) != "[TEXT]") return false;
        ++line;
        const std::size_t first = line;
        while (line < lines.size() && (lines[line].empty() || lines[line][0] != '[')) ++line;
        // A header followed by another header or the end of the file defines nothing.
        if (line > first) {
            // The first line after the header is the key and the rest are its text. A repeated key
            // replaces the earlier entry, and a key with no text lines gets an empty entry, for
            // which FindOr returns the fallback.
            Entries[UpperCase(lines[first])] =
                std::vector<std::string>(lines.begin() + static_cast<long>(first) + 1,
                                         lines.begin() + static_cast<long>(line));
        }
    }
    return true;
}

std::vector<std::string> TGameText::Find(const std::string& key) const {
    const auto entry = Entries.find(UpperCase(key));
    // Returns a copy of the lines, or an empty list for an unknown key.
    return entry == Entries.end() ? std::vector<std::string>() : entry->second;
}

std::string TGameText::FindOr(const std::string& key, const std::string& fallback) const {
    std::string text = FindString(key);
    return text.empty() ? fallback : text;
}

std::string TGameText::FindString(const std::string& key) const {
    std::string joined;
    const auto entry = Entries.find(UpperCase(key));
    if (entry == Entries.end()) return joined;
    for (std::size_t i = 0; i < entry->second.size(); ++i) {
        // Lines are joined with CR LF, which is added only between lines.
        if (i > 0) joined += "\r\n";
        joined += entry->second[i];
    }
    return joined;
}
