#include "persistence/NameRules.h"

#include <string_view>

#include "media/Utf8.h"

namespace {
// Unsafe in file names on one system or another.
constexpr std::u32string_view FILE_NAME_UNSAFE = U"\"|*\\/:;~?<>,+=%";
// Symbols kept out of names, as they always were: the names kept in older profiles, settings
// and high-score files never hold them. Every other printable Latin letter and sign (« », Ø,
// €, ½ ...) is in the game's font, and names may hold it.
constexpr std::u32string_view NOT_IN_FONTS = U"[]^{}#@_";

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsDrawable(char32_t c) {
    return !IsControl(c) && NOT_IN_FONTS.find(c) == std::u32string_view::npos && c != 0xFFFD;
}
}  // namespace

std::u32string NameCharsNotInFonts() { return std::u32string(NOT_IN_FONTS); }

bool IsNameCharAllowed(char32_t c) { return IsDrawable(c) && FILE_NAME_UNSAFE.find(c) == std::u32string_view::npos; }

bool IsSafeProfileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A blank name shows nothing in the list; a trailing blank or dot is dropped or
    // mangled by some file systems, so the file would not be found again by its name.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    if (name.back() == ' ' || name.back() == '.') return false;
    int length = 0;
    for (std::size_t i = 0; i < name.size();) {
        if (!IsNameCharAllowed(media::NextCodePoint(name, i))) return false;
        if (++length > MAX_PROFILE_NAME_LENGTH) return false;
    }
    return true;
}

std::string DrawableNamePrefix(const std::string& text, int maxLength) {
    std::size_t i = 0;
    for (int length = 0; i < text.size() && length < maxLength; ++length) {
        std::size_t next = i;
        if (!IsDrawable(media::NextCodePoint(text, next))) break;
        i = next;
    }
    return text.substr(0, i);
}
