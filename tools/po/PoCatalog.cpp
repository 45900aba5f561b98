/*
 * Converts between PO text and lists of TPoMessage. WritePo quotes every field through PoQuote and
 * Escape and opens each block with a blank line. ParsePo walks the lines and keeps in target the
 * field that a quoted continuation line extends. It closes an entry on a blank line, on a comment,
 * or on a msgctxt or msgid that follows a msgid. Unquote appends to its output rather than
 * replacing it, which is how continued strings join.
 */
#include "PoCatalog.h"

#include <sstream>

namespace {
// Only backslash, quote, tab and newline are escaped; a carriage return is written as it stands.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// The text between the quotes of `line` (which starts at a quote), unescaped.
bool Unquote(const std::string& line, std::size_t at, std::string& out) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size() || line[at] != '"') return false;
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        const char c = line[i];
        // Only spaces, tabs or CR may follow the closing quote, so "x" y fails.
        if (c == '"') return line.find_first_not_of(" \t\r", i + 1) == std::string::npos;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= line.size()) return false;
        switch (line[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return false;
}
}  // namespace

std::string PoQuote(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start + 1));
    parts.push_back(text.substr(start));
    if (parts.size() == 1) {
        std::string quoted = "\"";
        quoted += Escape(text);
        quoted += '"';
        return quoted;
    }
    // Multi-line text opens with an empty string, then one quoted line per part: "" then "a\n"
    // then "b".
    std::string out = "\"\"";
    for (const std::string& part : parts) {
        // A trailing newline leaves an empty last part, which is dropped here: "a\n" gives "" and
        // "a\n".
        if (part.empty()) continue;
        out += "\n\"";
        out += Escape(part);
        out += '"';
    }
    return out;
}

std::string WritePo(const std::string& header, const std::vector<TPoMessage>& messages) {
    std::string out = header;
    for (const TPoMessage& m : messages) {
        out += '\n';
        if (!m.note.empty()) out += "#. " + m.note + "\n";
        if (!m.reference.empty()) out += "#: " + m.reference + "\n";
        if (m.fuzzy) out += "#, fuzzy\n";
        out += "msgctxt " + PoQuote(m.context) + "\n";
        out += "msgid " + PoQuote(m.english) + "\n";
        out += "msgstr " + PoQuote(m.translation) + "\n";
    }
    return out;
}

std::optional<std::vector<TPoMessage>> ParsePo(const std::string& text, std::string& error) {
    std::vector<TPoMessage> messages;
    TPoMessage current;
    bool hasId = false, hasContext = false;
    std::string* target = nullptr;  // the string that continuation lines extend
    std::string ignored;            // plural forms, which the game does not use
    auto finish = [&] {
        // An entry needs a msgid; one with an empty msgid and no msgctxt is the header and is
        // dropped.
        if (hasId && !(current.english.empty() && !hasContext)) messages.push_back(current);
        current = TPoMessage{};
        hasId = hasContext = false;
        target = nullptr;
    };
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(number);
        // Obsolete "#~" lines are skipped without closing the current entry; only a blank line
        // does that.
        if (line.empty() || line.rfind("#~", 0) == 0) {
            if (line.empty() && hasId) finish();
            continue;
        }
        if (line[0] == '#') {
            // A comment after a msgid starts the next entry, so comments belong to the message
            // below them.
            if (hasId) finish();
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) current.fuzzy = true;
            else if (line.rfind("#. ", 0) == 0) current.note = line.substr(3);
            else if (line.rfind("#: ", 0) == 0) current.reference = line.substr(3);
            continue;
        }
        if (line[0] == '"') {
            // A quoted line needs a field set by an earlier keyword; a malformed quoted line gets
            // the same error.
            if (!target || !Unquote(line, 0, *target)) {
                error = where + ": a string that continues nothing";
                return std::nullopt;
            }
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string keyword = line.substr(0, space);
        std::string value;
        // The keyword ends at the first space, so a keyword followed only by a tab is refused.
        if (space == std::string::npos || !Unquote(line, space + 1, value)) {
            error = where + ": a keyword without a quoted string";
            return std::nullopt;
        }
        if (keyword == "msgctxt") {
            if (hasId) finish();
            current.context = value;
            hasContext = true;
            target = &current.context;
        } else if (keyword == "msgid") {
            // A second msgid ends the first entry, which is kept with an empty translation.
            if (hasId) finish();
            current.english = value;
            hasId = true;
            target = &current.english;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            if (!hasId) {
                error = where + ": msgstr without msgid";
                return std::nullopt;
            }
            current.translation = value;
            target = &current.translation;
        } else if (keyword == "msgid_plural" || keyword.rfind("msgstr[", 0) == 0) {
            ignored.clear();
            target = &ignored;
        } else {
            error = where + ": unknown keyword " + keyword;
            return std::nullopt;
        }
    }
    // Keeps the last entry when the file does not end in a blank line.
    finish();
    return messages;
}
