/*
 * Loads pictures, sounds and fonts through the resource registry and keeps each in a cache keyed
 * by its resolved file and the options it was loaded with, so a repeated request returns the same
 * object. Pictures and sounds are also listed by name for HeldPicture, HeldSound, Holds and Named.
 * An entry loaded while sharedDepth_ is above zero is marked shared, and EndScreen drops every
 * other entry. Decorative assets that are missing or unreadable give null and one log line instead
 * of a fatal error. Plan collects requests that LoadPlanned later loads one by one, and Assets()
 * hands out the current owner.
 */
#include "resources/Assets.h"

#include "media/Audio.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Image.h"
#include "media/ImageFont.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/ShippedFiles.h"

namespace {
// The file name without its folder and extension, in upper case.
std::string NameKey(const std::string& file) { return UpperCase(StripExt(StripDir(file))); }

// Drops the cache's screen entries, and the names that lead to them.
template <class T>
void DropScreenEntries(T& cache, auto& names) {
    // Shared entries stay. A name is erased only while it still points at this very asset, because
    // a later load under the same name may have taken it over.
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.shared) {
            ++it;
            continue;
        }
        const auto named = names.find(NameKey(it->second.asset->name));
        if (named != names.end() && named->second == it->second.asset) names.erase(named);
        it = cache.erase(it);
    }
}

// Set by SetAssets. While it is null, Assets() falls back to a plain owner of its own.
TAssets* current = nullptr;
}  // namespace

// The registry given to this owner, or else the program-wide one.
const TResourceRegistry& TAssets::Registry() const { return registry_ ? *registry_ : Resources(); }

namespace {
// The default is added only when the extension is empty. A sound "click" becomes "click.wav",
// while "theme.ogg" is left as it is.
std::string NameWithExtension(const TAssetRequest& request) {
    std::string name = request.name;
    if (ExtractExt(name).empty() && request.kind != AssetKind::Font)
        name += request.kind == AssetKind::Sound ? ".wav" : ".png";
    return name;
}
}  // namespace

// This method logs only a missing decorative file. The registry's Locate gets the need along with
// the name and handles required and optional ones itself.
std::optional<std::string> TAssets::FileOf(const TAssetRequest& request) const {
    auto file = Registry().Locate({request.folder, NameWithExtension(request), request.need});
    if (!file && request.need == ResourceNeed::Decorative) {
        const char* what = request.kind == AssetKind::Sound ? "sample" : request.kind == AssetKind::Font ? "file" : "bitmap";
        const char* instead = request.kind == AssetKind::Sound ? "played as silence" : "drawn without it";
        ReportDecoration(Registry().Folder(request.folder) + NameWithExtension(request), what, instead);
    }
    return file;
}

// The set of reported files limits each file to one log line per owner, however often it is asked
// for.
void TAssets::ReportDecoration(const std::string& file, const char* what, const char* instead) const {
    if (!reported_.insert(file).second) return;
    std::string line = "Error loading ";
    line += what;
    line += ' ';
    line += file;
    line += ": ";
    line += instead;
    ErrorLogWrite(line);
}

// An entry that is shared once stays shared, even when it is loaded again later with sharedDepth_
// at zero.
template <class T>
void TAssets::Keep(std::map<std::string, Entry<T>>& cache, const std::string& key, const std::shared_ptr<T>& asset) {
    auto& entry = cache[key];
    entry.asset = asset;
    entry.shared = entry.shared || sharedDepth_ > 0;
}

// The key joins the resolved file, the handle mode and, for strips, the cell size and frame count,
// for example "a.png|1|32x32+4". A file cut two ways is therefore held twice.
std::shared_ptr<TGameImage> TAssets::Picture(const TAssetRequest& request) {
    if (request.kind != AssetKind::Picture) return nullptr;
    const auto file = FileOf(request);
    if (!file) return nullptr;
    const bool strip = request.frames > 0;
    // Built by appending: the same sum of temporaries trips a false overlap warning in GCC 12.
    std::string key = *file;
    key += '|';
    key += std::to_string(request.mid);
    if (strip) {
        key += '|';
        key += std::to_string(request.cellW);
        key += 'x';
        key += std::to_string(request.cellH);
        key += '+';
        key += std::to_string(request.frames);
    }
    const auto held = pictures_.find(key);
    // A picture changed in memory since it was read is read afresh.
    if (held != pictures_.end() && held->second.asset->image && !held->second.asset->image->source.path.empty()) {
        held->second.shared = held->second.shared || sharedDepth_ > 0;
        held->second.asset->MidHandle(request.mid);  // as a fresh load hands it over
        // The name is registered again because another file with the same base name may have taken
        // it over in the meantime.
        pictureNames_[held->second.asset->name] = held->second.asset;
        return held->second.asset;
    }
    std::shared_ptr<TGameImage> picture;
    if (request.need == ResourceNeed::Decorative) {
        // Read without the fatal loader: decoration that cannot be read is left out.
        auto image = strip ? LoadAnimImage(*file, request.cellW, request.cellH, 0, request.frames, -1)
                           : LoadImage(*file, -1);
        // filesRead_ counts every read, failed ones included.
        ++filesRead_;
        if (!image) {
            ReportDecoration(*file, "bitmap", "drawn without it");
            return nullptr;
        }
        picture = TGameImage::CreateFromImage(image, NameKey(*file), request.mid);
    } else {
        picture = std::make_shared<TGameImage>();
        if (strip) picture->LoadAnim(*file, request.cellW, request.cellH, 0, request.frames, -1, request.mid);
        else picture->Load(*file, -1, request.mid);
        ++filesRead_;
    }
    // A file that failed (after its fatal error) is not held: asked again, it is tried again.
    if (!picture->image) return picture;
    // Without PrecacheOnLoad, precaching is left to the caller, as LoadPlanned does it.
    if (PrecacheOnLoad) picture->Precache();
    Keep(pictures_, key, picture);
    pictureNames_[picture->name] = picture;
    return picture;
}

// Works like Picture. Because of the "|loop" suffix, "hit.wav" and "hit.wav|loop" are two samples,
// each loaded with its own flags.
std::shared_ptr<TGameSound> TAssets::Sound(const TAssetRequest& request) {
    if (request.kind != AssetKind::Sound) return nullptr;
    const auto file = FileOf(request);
    if (!file) return nullptr;
    // A looping copy of a file is another sample than the plain one.
    std::string key = *file;
    if (request.loop) key += "|loop";
    const int flags = request.loop ? SOUND_LOOP : 0;
    const auto held = sounds_.find(key);
    // A held sound is reused only if its sample loaded.
    if (held != sounds_.end() && held->second.asset->sound) {
        held->second.shared = held->second.shared || sharedDepth_ > 0;
        soundNames_[held->second.asset->name] = held->second.asset;
        return held->second.asset;
    }
    std::shared_ptr<TGameSound> sound;
    if (request.need == ResourceNeed::Decorative) {
        auto sample = TSound::Load(*file, flags);
        ++filesRead_;
        if (!sample) {
            ReportDecoration(*file, "sample", "played as silence");
            return nullptr;
        }
        sound = std::make_shared<TGameSound>();
        sound->name = NameKey(*file);
        sound->sound = sample;
    } else {
        sound = TGameSound::Create(*file, flags);
        ++filesRead_;
    }
    // A sound whose sample failed is handed back with its null sample and is not cached.
    if (!sound->sound) return sound;
    Keep(sounds_, key, sound);
    soundNames_[sound->name] = sound;
    return sound;
}

// Keyed by file and pixel size. When the font cannot be loaded, only a Required request raises the
// fatal message; other requests quietly get null.
std::shared_ptr<TImageFont> TAssets::Font(const TAssetRequest& request) {
    if (request.kind != AssetKind::Font) return nullptr;
    const auto file = FileOf(request);
    if (!file) return nullptr;
    std::string key = *file;
    key += '|';
    key += std::to_string(request.pixels);
    if (const auto held = fontCache_.find(key); held != fontCache_.end()) {
        held->second.shared = held->second.shared || sharedDepth_ > 0;
        return held->second.asset;
    }
    auto font = LoadImageFont(*file, request.pixels, SMOOTHFONT);
    ++filesRead_;
    if (!font) {
        if (request.need == ResourceNeed::Required) ErrorMessage("Error loading file " + *file, 1);
        return nullptr;
    }
    // Pairs such as "To" and "Wa" close up; measuring includes it, so layouts agree.
    font->SetKerning(true);
    Keep(fontCache_, key, font);
    return font;
}

// The five sizes go into a local set, and fonts_ is replaced only when all of them load. A failure
// part way leaves the previous fonts_ as they were, though the sizes already loaded stay in the
// cache.
bool TAssets::LoadFonts(const TAssetRequest& font) {
    TGameFonts loaded;
    struct Size { std::shared_ptr<TImageFont>* font; int pixels; };
    const Size sizes[] = {{&loaded.Font60, 60}, {&loaded.Font40, 40}, {&loaded.Font31, 31},
                          {&loaded.Font32, 32}, {&loaded.Font20, 20}};
    for (const auto& size : sizes) {
        TAssetRequest request = font;
        request.pixels = size.pixels;
        *size.font = Font(request);
        if (!*size.font) return false;
    }
    fonts_ = loaded;
    return true;
}

// Looks the name up in upper case. A miss is fatal only while FatalWhenMissing is set; otherwise
// it gives null.
std::shared_ptr<TGameImage> TAssets::HeldPicture(const std::string& name) const {
    const std::string key = UpperCase(name);
    const auto entry = pictureNames_.find(key);
    if (entry != pictureNames_.end()) return entry->second;
    if (FatalWhenMissing) ErrorMessage("Image '" + key + "' was Not found in the ImageBank", 1);
    return nullptr;
}

std::shared_ptr<TGameSound> TAssets::HeldSound(const std::string& name) const {
    const std::string key = UpperCase(name);
    const auto entry = soundNames_.find(key);
    if (entry != soundNames_.end()) return entry->second;
    if (FatalWhenMissing) ErrorMessage("Sound '" + key + "' was not found in the SoundBank", 1);
    return nullptr;
}

bool TAssets::Holds(const std::string& name) const {
    const std::string key = UpperCase(name);
    return pictureNames_.count(key) || soundNames_.count(key);
}

// The key is used as given, without upper-casing. The returned pointer points into the map and
// stays valid until that entry is erased.
const std::shared_ptr<TGameImage>* TAssets::Named(std::string_view key) const {
    const auto entry = pictureNames_.find(key);
    return entry == pictureNames_.end() ? nullptr : &entry->second;
}

// Also not upper-cased. The key is copied into a string for the lookup.
std::shared_ptr<TGameSound> TAssets::NamedSound(std::string_view key) const {
    const auto entry = soundNames_.find(std::string(key));
    return entry == soundNames_.end() ? nullptr : entry->second;
}

// Marked shared, so EndScreen keeps it. Because its key begins with a line break, Picture's file
// keys never meet it, and it is reached only by name.
void TAssets::Adopt(const std::shared_ptr<TGameImage>& picture) {
    if (!picture) return;
    const std::string name = UpperCase(picture->name);
    pictures_["\n" + name] = {picture, true};  // no file is named so
    pictureNames_[name] = picture;
}

// Drops every picture, sound and font that is not marked shared. Pictures and sounds also leave
// their name maps; fonts have none.
void TAssets::EndScreen() {
    DropScreenEntries(pictures_, pictureNames_);
    DropScreenEntries(sounds_, soundNames_);
    std::erase_if(fontCache_, [](const auto& entry) { return !entry.second.shared; });
}

// A request that matches a planned one in kind, folder, name, handle and frame count is not added,
// and the one planned first is kept.
void TAssets::Plan(const TAssetRequest& request) {
    for (const auto& planned : plan_)
        if (planned.kind == request.kind && planned.folder == request.folder && planned.name == request.name &&
            planned.mid == request.mid && planned.frames == request.frames)
            return;
    plan_.push_back(request);
}

// Any planned picture whose file is not found is skipped. A missing decorative one gets logged at
// this point.
std::vector<std::string> TAssets::PlannedPictureFiles() const {
    std::vector<std::string> files;
    for (const auto& request : plan_)
        if (request.kind == AssetKind::Picture)
            if (const auto file = FileOf(request)) files.push_back(*file);
    return files;
}

// Loads one planned request while a SharedLoads is held. An index past the end does nothing.
// Pictures are precached at once, and a planned font reaches Picture, which returns null for it.
void TAssets::LoadPlanned(std::size_t index) {
    if (index >= plan_.size()) return;
    SharedLoads shared(*this);
    const auto& request = plan_[index];
    if (request.kind == AssetKind::Sound) {
        Sound(request);
    } else if (const auto picture = Picture(request)) {
        picture->Precache();
    }
}

// The owner given to SetAssets, or a function-local fallback while none is set or after
// SetAssets(nullptr).
TAssets& Assets() {
    static TAssets plain;
    return current ? *current : plain;
}

void SetAssets(TAssets* assets) { current = assets; }
