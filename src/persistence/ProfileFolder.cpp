#include "persistence/ProfileFolder.h"

#include <algorithm>
#include <cctype>

#include "media/Files.h"
#include "persistence/NameRules.h"

namespace {
std::string Folded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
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
        const std::string fa = Folded(a), fb = Folded(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

bool HasNameIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
    const std::string wanted = Folded(name);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return Folded(n) == wanted; });
}
