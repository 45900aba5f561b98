/*
 * Chooses, for each English message in order, either the catalogue's text or the English text, and
 * sends it by the message's reference path into the text table, the story or the picture words.
 * UsableTranslation matches entries on context and English text, and it refuses, with a reason, a
 * translation that would break the file it goes into. Messages under none of the four paths are
 * counted but written nowhere.
 */
#include "LanguageFiles.h"

#include <map>
#include <regex>
#include <set>

#include "EnglishSources.h"

namespace {
std::set<std::string> Placeholders(const std::string& text) {
    // Only lowercase names in braces count, so "{count}" is a placeholder and "{Count}" is not; a
    // set ignores order and repeats, so "{a} {a}" matches "{a}".
    static const std::regex placeholder(R"(\{[a-z]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The book finds chapters by "Chapter" and passages by "1)" .. "5)" anywhere in the file.
bool HoldsStoryMarker(const std::string& text) {
    if (text.find("Chapter") != std::string::npos) return true;
    // Any digit 1 to 5 followed by ")" counts, even mid-sentence, so "see 3) below" is refused.
    for (char level = '1'; level <= '5'; ++level)
        if (text.find(std::string(1, level) + ")") != std::string::npos) return true;
    return false;
}

bool IsTranslated(const TPoMessage& message, const std::vector<TPoMessage>& catalogue) {
    for (const TPoMessage& m : catalogue)
        if (m.context == message.context && m.english == message.english) return !m.translation.empty() && !m.fuzzy;
    return false;
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}
}  // namespace

std::string UsableTranslation(const TPoMessage& message, const std::vector<TPoMessage>& catalogue, std::string& why) {
    why.clear();
    const TPoMessage* found = nullptr;
    // There is no break, so with duplicate entries the last one is used.
    for (const TPoMessage& m : catalogue)
        if (m.context == message.context && m.english == message.english) found = &m;
    if (!found || found->translation.empty() || found->fuzzy) return message.english;
    const std::string& text = found->translation;
    // Only the first rule in this chain whose condition holds is checked, so a text-table entry is
    // never tested for tabs.
    if (Placeholders(text) != Placeholders(message.english)) why = "its placeholders differ from the English ones";
    else if (StartsWith(message.reference, "data/text/") || StartsWith(message.reference, "data/levels/")) {
        for (const std::string& line : SplitAtNewlines(text))
            if (!line.empty() && line[0] == '[') why = "a line starts with \"[\", which would end the entry";
    } else if (StartsWith(message.reference, "data/QuellStoryFormat") && message.context != "Chapter END" &&
               HoldsStoryMarker(text)) {
        why = "it holds \"Chapter\" or \"1)\" .. \"5)\", which the book takes for a heading or a passage marker";
    } else if (text.find('\t') != std::string::npos) {
        why = "it holds a tab";
    }
    // A refusal returns the English text and leaves the reason in why.
    return why.empty() ? text : message.english;
}

TLanguageOutput BuildLanguageFiles(const std::vector<TPoMessage>& english, const std::vector<TPoMessage>& catalogue) {
    TLanguageOutput out;
    std::vector<std::string> table, story;
    for (const TPoMessage& message : english) {
        std::string why;
        const std::string text = UsableTranslation(message, catalogue, why);
        ++out.total;
        if (!why.empty()) out.warnings.push_back("\"" + message.context + "\": English kept, " + why);
        else if (IsTranslated(message, catalogue)) ++out.translated;
        const std::vector<std::string> lines = text.empty() ? std::vector<std::string>() : SplitAtNewlines(text);
        if (StartsWith(message.reference, "data/text/")) {
            table.push_back("[TEXT]");
            table.push_back(message.context);
            table.insert(table.end(), lines.begin(), lines.end());
        } else if (StartsWith(message.reference, "data/QuellStoryFormat")) {
            // "Chapter1 1)" is the passage marker "1)" inside chapter one; "Chapter1" its heading.
            const std::size_t space = message.context.find(' ');
            // With no space, npos + 1 wraps to 0 and the whole context is kept.
            if (message.context.back() == ')') story.push_back(message.context.substr(space + 1));
            else story.push_back(message.context);
            story.insert(story.end(), lines.begin(), lines.end());
        } else if (StartsWith(message.reference, "data/levels/")) {
            // Only a translated name goes in: without one the game reads the level's file.
            if (why.empty() && IsTranslated(message, catalogue) && !text.empty()) {
                table.push_back("[TEXT]");
                table.push_back(message.context);
                table.push_back(text);
            }
        } else if (StartsWith(message.reference, "tools/picgen/")) {
            // These lines end in a bare LF and get no byte-order mark, unlike the two game files.
            out.pictureWords += message.context + "\t" + text + "\n";
        }
    }
    // The byte-order mark is written even when no message went into the table.
    out.textTable = "\xEF\xBB\xBF" + CrLf(table);
    out.story = "\xEF\xBB\xBF" + CrLf(story);
    return out;
}
