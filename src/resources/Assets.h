#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "resources/AssetRequest.h"
#include "resources/GameFonts.h"

class TGameImage;
class TGameSound;
class TImageFont;

// The one owner of the pictures, sounds and fonts the game loads. Each asset is read once
// and handed out again from the cache while it is held. What a screen loads is released
// when the screen ends; what is loaded while shared loads are open (start-up, the loading
// screen) stays for the whole run. A missing required asset is a fatal error; a missing
// optional one comes back null.
class TAssets {
public:
    // Files are found through `registry`; null: the registry installed at each request.
    explicit TAssets(const TResourceRegistry* registry = nullptr) : registry_(registry) {}
    TAssets(const TAssets&) = delete;
    TAssets& operator=(const TAssets&) = delete;

    // The picture or sound asked for; null for an optional one that is absent, a name
    // refused by the registry, or the wrong kind, and for decoration that is absent or cannot
    // be read (logged once per file).
    std::shared_ptr<TGameImage> Picture(const TAssetRequest& request);
    std::shared_ptr<TGameSound> Sound(const TAssetRequest& request);
    // The font asked for, smoothed and kerned at its size; null as for pictures. A required
    // font that cannot be read is a fatal "Error loading file PATH".
    std::shared_ptr<TImageFont> Font(const TAssetRequest& request);

    // The game's text font at its five sizes, from `font` (a font request whose size is
    // ignored); false when a size could not be loaded (after its fatal error). Loaded
    // outside shared loads they leave with the screen like any other asset.
    bool LoadFonts(const TAssetRequest& font);
    // The sizes loaded last; empty (null fonts) before.
    const TGameFonts& Fonts() const { return fonts_; }

    // A picture or sound already held, by its name (upper-cased, without folder or
    // extension: "Localised/go" is "GO"). A missing one is a fatal error unless
    // `FatalWhenMissing` is off; null then.
    std::shared_ptr<TGameImage> HeldPicture(const std::string& name) const;
    std::shared_ptr<TGameSound> HeldSound(const std::string& name) const;
    bool Holds(const std::string& name) const;  // a picture or sound of that name
    // The picture held under `key` exactly as filed (upper-cased), or null; builds no string,
    // for lookups made every frame.
    const std::shared_ptr<TGameImage>* Named(std::string_view key) const;
    // The sound held under `key` (upper-cased), or null; never an error.
    std::shared_ptr<TGameSound> NamedSound(std::string_view key) const;
    // Holds a picture made in memory under its name for the run (tools, tests).
    void Adopt(const std::shared_ptr<TGameImage>& picture);

    // Loads made while at least one is open are kept for the run.
    class SharedLoads {
    public:
        explicit SharedLoads(TAssets& assets) : assets_(assets) { ++assets_.sharedDepth_; }
        ~SharedLoads() { --assets_.sharedDepth_; }
        SharedLoads(const SharedLoads&) = delete;
        SharedLoads& operator=(const SharedLoads&) = delete;
    private:
        TAssets& assets_;
    };
    // The screen that loaded what is not shared has ended: its assets leave the cache (the
    // objects live on while something still holds them).
    void EndScreen();

    // Assets to load ahead behind the loading bar, one bar step each; one asked twice is
    // one step.
    void Plan(const TAssetRequest& request);
    std::size_t Planned() const { return plan_.size(); }
    // The files of the planned pictures, in order (for reading them ahead).
    std::vector<std::string> PlannedPictureFiles() const;
    // Loads the planned asset `index` for the whole run; a picture goes to the display at once.
    void LoadPlanned(std::size_t index);

    std::size_t FilesRead() const { return filesRead_; }  // files read since the start
    std::size_t Held() const { return pictures_.size() + sounds_.size() + fontCache_.size(); }

    // Where its files are found.
    const TResourceRegistry& Registry() const;

    bool FatalWhenMissing = true;  // a held asset asked for by a name never loaded ends the program
    bool PrecacheOnLoad = false;   // send every picture to the display as soon as it is loaded

private:
    template <class T>
    struct Entry {
        std::shared_ptr<T> asset;
        bool shared = false;
    };
    // The file `request` opens, its extension added; nothing when there is nothing to open.
    std::optional<std::string> FileOf(const TAssetRequest& request) const;
    // Logs, once per file, that decoration could not be read and what the game does instead.
    void ReportDecoration(const std::string& file, const char* what, const char* instead) const;
    template <class T>
    void Keep(std::map<std::string, Entry<T>>& cache, const std::string& key, const std::shared_ptr<T>& asset);

    const TResourceRegistry* registry_;
    std::map<std::string, Entry<TGameImage>> pictures_;  // by file and cut
    std::map<std::string, Entry<TGameSound>> sounds_;    // by file
    std::map<std::string, Entry<TImageFont>> fontCache_;  // by file and size
    TGameFonts fonts_;
    std::map<std::string, std::shared_ptr<TGameImage>, std::less<>> pictureNames_;  // by name, the latest loaded
    std::map<std::string, std::shared_ptr<TGameSound>> soundNames_;
    std::vector<TAssetRequest> plan_;
    mutable std::set<std::string> reported_;  // decoration files already logged as unreadable
    std::size_t filesRead_ = 0;
    int sharedDepth_ = 0;
};

// The asset owner the application installed; without one, a plain owner on the installed
// registry (tests, tools). Never null.
TAssets& Assets();
// Installs `assets` (nullptr puts the plain one back).
void SetAssets(TAssets* assets);
