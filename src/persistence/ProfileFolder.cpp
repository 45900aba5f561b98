/*
 * Lists the players of a profiles folder and compares names regardless of case. ListProfiles reads
 * the folder, creating it once if missing, and keeps regular ".dat" files whose stem passes
 * IsSafeProfileName. It then sorts them by SortKey, which case-folds and maps Latin-1 letters to
 * their plain letter. HasNameIgnoringCase uses only the case folding, so accents still tell names
 * apart.
 */
#include "persistence/ProfileFolder.h"

#include <algorithm>
#include <string_view>

#include "media/Files.h"
#include "media/Utf8.h"
#include "persistence/NameRules.h"

namespace {
// Latin-1 letters U+00C0..U+00FF by their plain letter, so that "Émile" sorts among the E's.
constexpr std::string_view LATIN1_BASE = "aaaaaaaceeeeiiiidnooooo*ouuuuyts" "aaaaaaaceeeeiiiidnooooo/ouuuuyty";

// Lower case, for ASCII and Latin-1 letters; other characters as they are.
std::u32string CaseFolded(const std::string& text) {
    std::u32string folded;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = media::NextCodePoint(text, i);
        // U+00C0..U+00DE minus U+00D7 are Latin-1 capitals, each 32 below its lower case: É
        // (U+00C9) becomes é (U+00E9).
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 32;
        folded += c;
    }
    return folded;
}

std::u32string SortKey(const std::string& text) {
    std::u32string key = CaseFolded(text);
    for (char32_t& c : key)
        if (c >= 0xC0 && c <= 0xFF && c != 0xF7 && c != 0xD7) c = static_cast<char32_t>(LATIN1_BASE[c - 0xC0]);
    return key;
}
}  // namespace

std::optional<std::vector<std::string>> ListProfiles(const std::string& folder) {
    auto entries = ReadDir(folder);
    if (!entries && FileType(folder) == FILETYPE_NONE && CreateDir(folder, true)) entries = ReadDir(folder);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& entry : *entries) {
        if (ExtractExt(entry) != "dat") continue;
        const std::string name = StripExt(entry);
        if (IsSafeProfileName(name) && FileType(folder + entry) == FILETYPE_FILE) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::u32string ka = SortKey(a), kb = SortKey(b);
        // Names with equal keys, such as "Emile" and "Émile", fall back to byte order, so the
        // result does not depend on the folder's order.
        return ka != kb ? ka < kb : a < b;
    });
    return names;
}

bool HasNameIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
    const std::u32string wanted = CaseFolded(name);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return CaseFolded(n) == wanted; });
}
