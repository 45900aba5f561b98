/*
 * Picks the interface language. A stored setting wins when it names a shipped language. Otherwise
 * the desktop locale is read through the given lookup and matched against the shipped list,
 * falling back to ENGLISH. LANGUAGE entries are tried in order before the locale itself, each
 * matching by its full code or by the part before the underscore.
 */
#include "resources/Languages.h"

#include <algorithm>

namespace {
std::vector<std::string> SplitColons(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Every colon ends a part, so "a::b" gives a, an empty part and b, and an empty list still
    // yields one part.
    for (std::size_t end; (end = list.find(':', start)) != std::string::npos; start = end + 1)
        parts.push_back(list.substr(start, end - start));
    parts.push_back(list.substr(start));
    return parts;
}

std::string Variable(const TEnvironment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// "de_DE.UTF-8@euro" is "de_DE"; the shipped code it names, or "".
std::string Match(std::string entry) {
    entry = entry.substr(0, entry.find_first_of(".@"));
    if (IsShippedLanguage(entry)) return entry;
    // For fr_CA the full code is not shipped, so the part before the underscore, fr, is tried and
    // found.
    const std::string language = entry.substr(0, entry.find('_'));
    return IsShippedLanguage(language) ? language : "";
}
}  // namespace

const std::vector<TLanguage>& ShippedLanguages() {
    static const std::vector<TLanguage> languages = {
        {"de", "Deutsch"},  {"fr", "Fran\xC3\xA7" "ais"}, {"es", "Espa\xC3\xB1ol"},
        {"it", "Italiano"}, {"pl", "Polski"},             {"pt_BR", "Portugu\xC3\xAAs (Brasil)"},
        {ENGLISH, "English"},
    };
    return languages;
}

bool IsShippedLanguage(const std::string& code) {
    const auto& all = ShippedLanguages();
    return std::any_of(all.begin(), all.end(), [&](const TLanguage& l) { return l.code == code; });
}

std::string LanguageName(const std::string& code) {
    for (const TLanguage& language : ShippedLanguages())
        if (language.code == code) return language.name;
    // An unknown code is shown as the code itself.
    return code;
}

std::string DesktopLanguage(const TEnvironment& environment) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(environment, name);
        if (!locale.empty()) break;
    }
    const std::string bare = locale.substr(0, locale.find_first_of(".@"));
    // The C and POSIX locales give English at once, without consulting LANGUAGE.
    if (bare == "C" || bare == "POSIX") return ENGLISH;
    std::vector<std::string> candidates = SplitColons(Variable(environment, "LANGUAGE"));
    candidates.push_back(locale);
    for (const std::string& candidate : candidates)
        if (const std::string code = Match(candidate); !code.empty()) return code;
    return ENGLISH;
}

std::string ChosenLanguage(const std::string& setting, const TEnvironment& environment) {
    return IsShippedLanguage(setting) ? setting : DesktopLanguage(environment);
}
