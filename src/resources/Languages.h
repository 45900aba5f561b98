#pragma once
#include <functional>
#include <string>
#include <vector>

// The languages the game speaks, and which one a player gets.
struct TLanguage {
    std::string code;  // as gettext names it and the data folder files it: "de", "pt_BR"
    std::string name;  // in the language itself, as the options list it
};

inline const std::string ENGLISH = "en";

// Every language shipped, in the order the options offer them (English last).
const std::vector<TLanguage>& ShippedLanguages();
bool IsShippedLanguage(const std::string& code);
// The language's own name; the code itself for one the game lacks.
std::string LanguageName(const std::string& code);

// Reads an environment variable: null or "" when unset.
using TEnvironment = std::function<const char*(const char*)>;

// The language a desktop program would speak, by gettext's rules: the locale is the first
// set of LC_ALL, LC_MESSAGES and LANG; a locale of "C" or "POSIX" means English; otherwise
// LANGUAGE, a colon-separated list, is tried first and the locale after it. Each entry is
// matched with its country first ("pt_BR"), then without ("de_AT" is "de"), encoding and
// modifier ignored; "pt" does not match "pt_BR". English when nothing matches.
std::string DesktopLanguage(const TEnvironment& environment);

// The player's setting ("LANGUAGE" in the settings file) when the game has that language,
// otherwise the desktop's.
std::string ChosenLanguage(const std::string& setting, const TEnvironment& environment);
