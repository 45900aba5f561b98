/*
 * Loads sounds from the bank's folder, files them by upper-cased name in an ordered map, and looks
 * them up again regardless of letter case.
 */
#include "resources/SoundBank.h"

#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "resources/ImageBank.h"

std::shared_ptr<TSoundBank> TSoundBank::Create(const std::string& path) {
    auto bank = std::make_shared<TSoundBank>();
    bank->SetPath(path);
    return bank;
}

void TSoundBank::SetPath(const std::string& path) {
    // Adds a "/" unless the path already ends in either slash, so that Load can append file names
    // directly.
    Path = (!path.empty() && (path.back() == '/' || path.back() == '\\')) ? path : path + "/";
}

std::shared_ptr<TGameSound> TSoundBank::Load(const std::string& file, float pitch, float volume,
                                             const std::string& name, int flags) {
    const std::string ext = ExtractExt(file);
    // ExtractExt gives the extension without its dot, so "theme.ogg" keeps ".ogg" while "jump"
    // gets Ext, ".wav" by default.
    const std::string extension = ext.empty() ? Ext : "." + ext;
    auto sound = TGameSound::Create(Path + StripExt(file) + extension, flags);
    sound->pitch = pitch;
    sound->volume = volume;
    if (!name.empty()) sound->name = UpperCase(name);
    // Assignment replaces an earlier sound of the same name in the map; anything still holding the
    // old pointer keeps the old sound.
    Entries[sound->name] = sound;
    return sound;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) const {
    // Upper-casing the key makes "Jump" and "JUMP" the same entry, matching the names that Load
    // upper-cased.
    const std::string key = UpperCase(name);
    const auto entry = Entries.find(key);
    if (entry != Entries.end()) return entry->second;
    if (FatalMissingResources) ErrorMessage("Sound '" + key + "' was not found in the SoundBank", 1);
    return nullptr;
}
