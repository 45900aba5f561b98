#include "resources/ImageBank.h"

#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"

int FatalMissingResources = 1;
std::shared_ptr<TImageBank> ImageBank;

long long TImageBank::CalcRAM() const {
    long long total = 0;
    for (const auto& [key, entry] : Entries) total += entry->CalcRAM();
    return total / 1024;
}

long long TImageBank::CalcVRAM() const {
    long long total = 0;
    for (const auto& [key, entry] : Entries) total += entry->CalcVRAM();
    return total / 1024;
}

void TImageBank::SetPath(const std::string& path) {
    Path = path;
    if (Path.empty() || (Path.back() != '/' && Path.back() != '\\')) Path += "/";
}

int TImageBank::EffectiveFlags(int flags) const {
    return (defaultFlags != -1 && flags == -1) ? defaultFlags : flags;
}

std::shared_ptr<TGameImage> TImageBank::Load(const std::string& file, const std::string& name, int flags,
                                             int mid) {
    flags = EffectiveFlags(flags);
    const std::string ext = ExtractExt(file);
    const std::string extension = ext.empty() ? Ext : "." + ext;
    const std::string base = ext.empty() ? file : StripExt(file);
    auto image = TGameImage::Create(Path + base + extension, flags, mid);
    if (!name.empty()) image->name = UpperCase(name);
    Entries[image->name] = image;
    return image;
}

std::shared_ptr<TGameImage> TImageBank::LoadNoMid(const std::string& file, const std::string& name, int flags) {
    return Load(file, name, flags, 0);
}

std::shared_ptr<TGameImage> TImageBank::LoadAnim(const std::string& file, int cellW, int cellH, int first,
                                                 int count, int flags, int mid) {
    flags = EffectiveFlags(flags);
    auto image = std::make_shared<TGameImage>();
    image->LoadAnim(Path + file + Ext, cellW, cellH, first, count, flags, mid == 1 ? 1 : 0);
    Entries[image->name] = image;
    return image;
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
