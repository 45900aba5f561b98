/*
 * Keeps every picture in Entries under an upper-cased key and stores in requests_ a text
 * describing how it was loaded: full path, effective flags, handle choice and, for strips, cell
 * size and frame range. Held returns the existing entry only when both key and request match.
 * Loading the same key any other way reads the file again and replaces the entry. Find reports a
 * missing name as fatal while FatalMissingResources is set, whereas FindTImage returns null
 * quietly.
 */
#include "resources/ImageBank.h"

#include "media/Files.h"
#include "media/Image.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"

int FatalMissingResources = 1;

long long TImageBank::CalcRAM() const {
    long long total = 0;
    for (const auto& [key, entry] : Entries) total += entry->CalcRAM();
    // Bytes are summed over all entries and divided once, so rounding down happens only on the
    // total.
    return total / 1024;
}

long long TImageBank::CalcVRAM() const {
    long long total = 0;
    for (const auto& [key, entry] : Entries) total += entry->CalcVRAM();
    return total / 1024;
}

void TImageBank::SetPath(const std::string& path) {
    Path = path;
    // Ensures a trailing separator so Path + file forms a path; an empty path becomes "/".
    if (Path.empty() || (Path.back() != '/' && Path.back() != '\\')) Path += "/";
}

int TImageBank::EffectiveFlags(int flags) const {
    // A -1 from the caller means the default only when one is set: defaultFlags 2 turns -1 into 2,
    // while an explicit 0 stays 0.
    return (defaultFlags != -1 && flags == -1) ? defaultFlags : flags;
}

std::shared_ptr<TGameImage> TImageBank::Load(const std::string& file, const std::string& name, int flags,
                                             int mid) {
    flags = EffectiveFlags(flags);
    const std::string path = PathFor(file);
    const std::string key = name.empty() ? UpperCase(StripExt(StripDir(path))) : UpperCase(name);
    // The key alone is not enough: the same key loaded from another file, or with other flags or
    // handle, must not reuse the old picture.
    const std::string request = path + "|" + std::to_string(flags) + "|" + std::to_string(mid);
    if (auto held = Held(key, request)) {
        held->MidHandle(mid);  // as a fresh load would hand it over
        return held;
    }
    auto image = TGameImage::Create(path, flags, mid);
    // Create names the image after its file, so an explicit name is applied afterwards to match
    // the key Held looked up.
    if (!name.empty()) image->name = UpperCase(name);
    Entries[image->name] = image;
    requests_[image->name] = request;
    return image;
}

std::string TImageBank::PathFor(const std::string& file) const {
    const std::string ext = ExtractExt(file);
    return ext.empty() ? Path + file + Ext : Path + StripExt(file) + "." + ext;
}

std::shared_ptr<TGameImage> TImageBank::LoadNoMid(const std::string& file, const std::string& name, int flags) {
    return Load(file, name, flags, 0);
}

std::shared_ptr<TGameImage> TImageBank::LoadAnim(const std::string& file, int cellW, int cellH, int first,
                                                 int count, int flags, int mid) {
    flags = EffectiveFlags(flags);
    // Unlike Load, this always appends Ext and always files the picture under its file name.
    const std::string path = Path + file + Ext;
    const std::string request = path + "|" + std::to_string(flags) + "|" + std::to_string(mid == 1) + "|" +
                                std::to_string(cellW) + "x" + std::to_string(cellH) + "|" + std::to_string(first) +
                                "+" + std::to_string(count);
    if (auto held = Held(UpperCase(StripExt(StripDir(path))), request)) {
        // Any mid other than 1 means no mid-handle, matching the mid == 1 recorded in the request
        // text.
        held->MidHandle(mid == 1 ? 1 : 0);
        return held;
    }
    auto image = std::make_shared<TGameImage>();
    image->LoadAnim(path, cellW, cellH, first, count, flags, mid == 1 ? 1 : 0);
    Entries[image->name] = image;
    requests_[image->name] = request;
    return image;
}

std::shared_ptr<TGameImage> TImageBank::Held(const std::string& key, const std::string& request) const {
    const auto entry = Entries.find(key);
    const auto asked = requests_.find(key);
    if (entry == Entries.end() || asked == requests_.end() || asked->second != request) return nullptr;
    // A picture changed in memory since is read afresh, as a load always did.
    const auto& image = entry->second->image;
    // A held entry without an image also falls through to a fresh load.
    if (!image || image->source.path.empty()) return nullptr;
    return entry->second;
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name) const {
    const std::string key = UpperCase(name);
    const auto entry = Entries.find(key);
    if (entry != Entries.end()) return entry->second;
    if (FatalMissingResources) ErrorMessage("Image '" + key + "' was Not found in the ImageBank", 1);
    return nullptr;
}

std::shared_ptr<TImage> TImageBank::FindTImage(const std::string& name) const {
    const auto entry = Entries.find(UpperCase(name));
    return entry == Entries.end() ? nullptr : entry->second->image;
}

void TImageBank::Precache() {
    for (auto& [key, entry] : Entries) entry->Precache();
}
