/*
 * Holds the game's folders. Read-only data folders live in the resource registry, which is shared
 * by reference. The writable shared data folder and the profiles folder are kept as strings ending
 * in "/". SetSubPathWrapper gives the right order: first the defaults, then the shared folder,
 * which ApplySubPath puts in front of the profiles folder name. The last two methods scan the
 * profiles folder for ".dat" files.
 */
#include "app/GamePaths.h"

#include "app/Paths.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "resources/ResourceRegistry.h"

namespace {
// The special folder of the machine's shared application data.
constexpr int SHARED_DATA_FOLDER = 35;
constexpr const char* PROFILE_EXTENSION = "dat";
}  // namespace

// This assigns a new registry into the referenced object. Any folder set through SetImagePath and
// the like is lost.
void TGamePaths::SetDataPrefix(const std::string& prefix) { resources_ = TResourceRegistry(prefix); }

void TGamePaths::SetDefaultPaths() {
    // The same prefix is applied again, so every data folder goes back to its standard place.
    SetDataPrefix(resources_.DataPrefix());
    SetProfilePath("profiles");
}

void TGamePaths::SetSubPath(const std::string& path) {
    // For example, a path of "Studio/Game" gives the writable root followed by "Studio/Game/".
    SubPath = SpecialFolderPath(SHARED_DATA_FOLDER) + (path.empty() ? "" : AddSlash(path));
    ApplySubPath();
    SetErrorLogFolder(SubPath);
}

void TGamePaths::SetSubPathWrapper(const std::string& path) {
    SetDefaultPaths();
    SetSubPath(path);
}

// SubPath is put in front of whatever ProfilePath holds now, so the bare folder name must be set
// first.
void TGamePaths::ApplySubPath() { SetProfilePath(SubPath + ProfilePath); }
void TGamePaths::SetImagePath(const std::string& path) { resources_.SetFolder(ResourceKind::Picture, path); }
void TGamePaths::SetSoundPath(const std::string& path) { resources_.SetFolder(ResourceKind::Sound, path); }
void TGamePaths::SetMusicPath(const std::string& path) { resources_.SetFolder(ResourceKind::Music, path); }
void TGamePaths::SetSpeechPath(const std::string& path) { resources_.SetFolder(ResourceKind::Speech, path); }
void TGamePaths::SetMenuPath(const std::string& path) { resources_.SetFolder(ResourceKind::Menu, path); }
void TGamePaths::SetProfilePath(const std::string& path) { ProfilePath = AddSlash(path); }
void TGamePaths::SetTextPath(const std::string& path) { resources_.SetFolder(ResourceKind::Text, path); }
void TGamePaths::SetLevelsPath(const std::string& path) { resources_.SetFolder(ResourceKind::Level, path); }
void TGamePaths::SetFontPath(const std::string& path) { resources_.SetFolder(ResourceKind::Font, path); }

// Only entries whose extension is "dat" are deleted. A folder that cannot be read is passed over
// without a word.
void TGamePaths::DeleteAllProfiles() const {
    const auto entries = ReadDir(ProfilePath);
    if (!entries) return;
    for (const std::string& entry : *entries) {
        if (entry == "." || entry == "..") continue;
        if (ExtractExt(entry) == PROFILE_EXTENSION) DeleteFile(ProfilePath + entry);
    }
}

int TGamePaths::ProfileFolderInUse() const {
    const auto entries = ReadDir(ProfilePath);
    if (!entries) {
        // An unreadable folder is reported with flag 1 and counts as not in use.
        ErrorMessage("Failed to read directory '" + ProfilePath + "'", 1);
        return 0;
    }
    for (const std::string& entry : *entries) {
        if (entry == "." || entry == ".." || entry == ".dat") continue;
        if (ExtractExt(entry) == PROFILE_EXTENSION) return 1;
    }
    return 0;
}
