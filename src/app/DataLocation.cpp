/*
 * Lists the folders that may hold the game's Data folder, picks the first that holds it, and words
 * the error naming each one when none does; every path is normalised first.
 */
#include "app/DataLocation.h"

#include <filesystem>

#include "media/Files.h"

namespace {
std::string Tidy(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    // Drops one trailing slash but keeps a lone "/"; "/opt/game/bin" joined with
    // "../share/quellmarch" becomes "/opt/game/share/quellmarch".
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}
}  // namespace

std::vector<std::string> DataRootCandidates(const std::string& programFolder, const std::string& installedData,
                                            const char* environmentValue) {
    const std::filesystem::path program(programFolder);
    std::vector<std::string> candidates = {Tidy(program), Tidy(program / installedData)};
    // A null or empty variable adds no candidate. A relative value is made absolute from the
    // current folder, or kept as given if that fails.
    if (environmentValue && environmentValue[0]) {
        std::error_code error;
        const auto folder = std::filesystem::absolute(environmentValue, error);
        candidates.push_back(Tidy(error ? std::filesystem::path(environmentValue) : folder));
    }
    return candidates;
}

std::optional<std::string> FindDataRoot(const std::vector<std::string>& candidates) {
    for (const auto& root : candidates)
        if (FileType(root + "/Data") == FILETYPE_DIR) return root;
    return std::nullopt;
}

std::string MissingDataMessage(const std::vector<std::string>& candidates) {
    std::string text = "The game's Data folder was not found. Looked in:";
    for (const auto& root : candidates) text += "\n" + root + "/Data";
    text += "\nSet QUELLMARCH_DATA to the folder that holds it.";
    return text;
}
