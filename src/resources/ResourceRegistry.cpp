/*
 * Maps a resource kind and name to a file path. Each registry keeps a prefix and one folder per
 * kind, and it checks that a name stays inside its folder. It also prefers the language's copy of
 * a file to the English one. Locate is the single route that Path and Optional take: it refuses
 * unsafe names, tries LanguageCopy, then falls back to the kind's folder. A process-wide pointer
 * picks the registry that Resources() hands out, and it defaults to one built on the current
 * folder.
 */
#include "resources/ResourceRegistry.h"

#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/WordedFiles.h"

namespace {
// Spelled as the folders ship (file names are case-sensitive on Linux).
constexpr std::array<const char*, RESOURCE_KIND_COUNT> FOLDERS = {
    "Data/",        "Data/graphics/", "Data/menus/",  "Data/sound/", "Data/music/",
    "Data/speech/", "Data/text/",     "Data/levels/", "Data/fonts/", "Data/graphics/Localised/",
};

// An empty folder stays empty, so the default prefix leaves the table relative ("Data/graphics/"),
// while "game" becomes "game/"; a trailing backslash is accepted as an end.
std::string WithSlash(const std::string& folder) {
    return (folder.empty() || folder.back() == '/' || folder.back() == '\\') ? folder : folder + "/";
}

// Entry i of FOLDERS and of folders_ belongs to the kind whose value is i, so the table must
// follow the enum's order.
std::size_t Index(ResourceKind kind) { return static_cast<std::size_t>(kind); }

const TResourceRegistry plainRegistry;
// Only a pointer is kept, so an installed registry must outlive its installation.
const TResourceRegistry* current = &plainRegistry;
}  // namespace

TResourceRegistry::TResourceRegistry(const std::string& dataPrefix) : prefix_(WithSlash(dataPrefix)) {
    for (std::size_t i = 0; i < folders_.size(); ++i) folders_[i] = prefix_ + FOLDERS[i];
}

const std::string& TResourceRegistry::Folder(ResourceKind kind) const { return folders_[Index(kind)]; }

void TResourceRegistry::SetFolder(ResourceKind kind, const std::string& folder) {
    // Setting Picture rewrites Localised as well, so a later SetFolder of Localised is the one
    // that lasts.
    folders_[Index(kind)] = WithSlash(folder);
    // The pictures that carry words lie inside the picture folder wherever that goes.
    if (kind == ResourceKind::Picture) folders_[Index(ResourceKind::Localised)] = folders_[Index(kind)] + "Localised/";
}

bool TResourceRegistry::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Each slash-separated part is checked, and only a part that is exactly ".." is refused:
    // "a/../b" fails while "..b" passes. start runs up to size(), so the empty part after a
    // trailing slash is checked too, and the loop then ends past it.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string TResourceRegistry::LanguageCopy(ResourceKind kind, const std::string& name) const {
    // The code also becomes part of the path, so it must pass the same name check; English needs
    // no copy.
    if (language_.empty() || language_ == "en" || !IsSafeName(language_)) return "";
    // Only word-carrying pictures, localised pictures, menus, texts and Data files have language
    // copies; sounds, music, speech, levels and fonts always come from the shipped folders.
    switch (kind) {
        case ResourceKind::Picture:
            if (!IsWordedPicture(name)) return "";
            break;
        case ResourceKind::Localised:
        case ResourceKind::Menu:
        case ResourceKind::Text:
        case ResourceKind::Data:
            break;
        default:
            return "";
    }
    std::string path = Folder(kind);
    path += InLanguageFolder(name, language_);
    // A copy that is not a regular file counts as absent, so the English file is used, file by
    // file.
    return FileType(path) == FILETYPE_FILE ? path : "";
}

std::optional<std::string> TResourceRegistry::Locate(const TResourceRequest& request) const {
    // Decorative counts as not required here, so like Optional it is tested for existence and
    // gives nullopt when absent.
    const bool required = request.need == ResourceNeed::Required;
    if (!IsSafeName(request.name)) {
        if (required) ErrorMessage("Error loading file " + request.name, 1);
        return std::nullopt;
    }
    if (std::string copy = LanguageCopy(request.kind, request.name); !copy.empty()) return copy;
    std::string path = Folder(request.kind) + request.name;
    if (!required && FileType(path) != FILETYPE_FILE) return std::nullopt;
    return path;
}

std::string TResourceRegistry::Path(ResourceKind kind, const std::string& name) const {
    // Empty only when the name is refused, since a required name otherwise always gets a path.
    return Locate({kind, name, ResourceNeed::Required}).value_or("");
}

std::optional<std::string> TResourceRegistry::Optional(ResourceKind kind, const std::string& name) const {
    return Locate({kind, name, ResourceNeed::Optional});
}

const TResourceRegistry& Resources() { return *current; }
void SetResources(const TResourceRegistry* registry) { current = registry ? registry : &plainRegistry; }
