#include "app/IniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "app/Paths.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "persistence/SafeFile.h"

namespace {
// Written before the text so that names and values outside ASCII read back unchanged.
constexpr const char* UTF8_MARK = "\xEF\xBB\xBF";
constexpr const char* LINE_BREAK = "\n";

struct NameValue {
    std::string name, value;
};

// Name before the first "=", value after it; nothing is trimmed.
NameValue SplitLine(const std::string& line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return {line, ""};
    return {line.substr(0, equals), line.substr(equals + 1)};
}
}  // namespace

void TIniFile::Add(const std::string& name, const std::string& value) {
    auto line = std::make_shared<TIniLine>();
    line->Name = UpperCase(name);
    line->Value = value;
    Lines.push_back(std::move(line));
}

std::string TIniFile::Text() const {
    std::string text = UTF8_MARK;
    for (const auto& line : Lines) text += line->Name + "=" + line->Value + LINE_BREAK;
    return text;
}

std::string TIniFile::Get(const std::string& name) const {
    const std::string key = UpperCase(name);
    for (const auto& line : Lines)
        if (line->Name == key) return line->Value;
    return "";
}

int TIniFile::SaveAttempt() { return SaveFileAtomically(Path(), Text()) ? 1 : 0; }

// One attempt: a failure is logged and told by SaveFileAtomically, and retrying on the
// frame path would only freeze the game.
int TIniFile::Save() { return SaveAttempt(); }

void TIniFile::ReadText(const std::string& text) {
    for (std::string fileLine : SplitTextLines(text)) {
        // Carriage returns at a line's end are line breaks (a file whose CR LF breaks went
        // through a second conversion ends its lines in CR CR LF), not part of the value:
        // kept, a value ending in one would lose it at the next save and read back changed.
        while (!fileLine.empty() && fileLine.back() == '\r') fileLine.pop_back();
        const NameValue entry = SplitLine(fileLine);
        const std::string name = UpperCase(entry.name);
        for (const auto& line : Lines)
            if (line->Name == name) line->Value = entry.value;
    }
}

int TIniFile::LoadAttempt() {
    const auto text = LoadText(Path());
    if (!text) return 0;
    ReadText(*text);
    return 1;
}

int TIniFile::Load() {
    LoadAttempt();
    Save();
    return 0;
}

std::string IniReadValue(const std::string& file, const std::string& key) {
    const auto text = LoadText(file);
    if (!text) return "";
    const std::string wanted = UpperCase(key);
    for (const std::string& line : SplitTextLines(*text)) {
        const NameValue entry = SplitLine(line);
        if (UpperCase(entry.name) == wanted) return entry.value;
    }
    return "";
}

bool IniTextWithValue(const std::string& source, const std::string& key, const std::string& value,
                      std::string& text) {
    const auto content = LoadText(source);
    if (!content) return false;
    text = IniTextReplacing(*content, key, value);
    return true;
}

std::string IniTextReplacing(const std::string& content, const std::string& key, const std::string& value) {
    const std::string wanted = UpperCase(key);
    std::string text = UTF8_MARK;
    bool found = false;
    for (const std::string& line : SplitTextLines(content)) {
        if (UpperCase(SplitLine(line).name) == wanted) {
            text += wanted + "=" + value + LINE_BREAK;
            found = true;
        } else {
            text += line + LINE_BREAK;
        }
    }
    if (!found) text += wanted + "=" + value + LINE_BREAK;
    return text;
}

int IniCopyWithValue(const std::string& source, const std::string& target, const std::string& key,
                     const std::string& value) {
    std::string text;
    if (!IniTextWithValue(source, key, value, text)) return 0;
    return SaveFileAtomically(target, text) ? 1 : 0;
}

int IniIntValue(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (at < text.size() && text[at] == '%') {
        base = 2;
        ++at;
    }
    // Accumulated beyond the 32-bit range only up to one step past it, then saturated.
    constexpr std::int64_t LIMIT = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = 10 + c - 'a';
        if (digit < 0 || digit >= base) break;
        magnitude = std::min(magnitude * base + digit, LIMIT);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(value);
}

std::string SettingsFileBase(const std::string& folder) {
    return folder + StripExt(StripDir(ProgramFileName()));
}
