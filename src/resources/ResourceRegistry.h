#pragma once
#include <array>
#include <optional>
#include <string>

// Where every file the game reads lies. A resource is asked for by its kind (which folder
// of the data tree holds it), its name (as shipped, relative to that folder, with its
// extension) and whether the game can do without it. The folder table lives here and
// nowhere else, so each shipped file is spelled in one place.

enum class ResourceKind {
    Data,      // "Data/": the story, the default settings, the splashes ("branding/"), the icon
    Picture,   // "Data/graphics/": the image bank, backgrounds, sprites
    Menu,      // "Data/menus/": the pictures of menu buttons
    Sound,     // "Data/sound/": effects
    Music,     // "Data/music/"
    Speech,    // "Data/speech/": nothing ships there
    Text,      // "Data/text/": the text table
    Level,     // "Data/levels/": "1.txt" .. "50.txt"
    Font,      // "Data/fonts/"
    Localised, // "Data/graphics/Localised/": the pictures that carry words
};
inline constexpr int RESOURCE_KIND_COUNT = 10;

enum class ResourceNeed {
    Required,  // the game cannot run without it: a missing or broken file ends the program
    Optional,  // tested for first; the game goes on without it, quietly
    // Decoration (effects, sounds): the game goes on without it, but a missing or broken one
    // is logged once, so that a damaged install can be told from a plain one.
    Decorative,
};

struct TResourceRequest {
    ResourceKind kind;
    std::string name;
    ResourceNeed need = ResourceNeed::Required;
};

class TResourceRegistry {
public:
    // The folder table under `dataPrefix`, the folder that holds "Data" ("" for the current
    // folder, which the program makes the data folder it found at start-up).
    explicit TResourceRegistry(const std::string& dataPrefix = "");

    const std::string& DataPrefix() const { return prefix_; }
    // The kind's folder with its prefix, ending in "/".
    const std::string& Folder(ResourceKind kind) const;
    // Points one kind at another folder (tests, tools); a "/" is added when missing. The
    // localised pictures follow the picture folder.
    void SetFolder(ResourceKind kind, const std::string& folder);

    // The path to open for `request`, or nullopt when there is nothing to open: an optional
    // resource that is absent, or a name that could leave its folder (an optional one is
    // skipped quietly, a required one is a fatal "Error loading file NAME"). A required
    // resource that is missing still gets its path: the loader that opens it reports it
    // with its own message, naming the file.
    std::optional<std::string> Locate(const TResourceRequest& request) const;
    // The language of the texts and the pictures that carry words: its own copy of a file
    // ("Data/text/de/gametext.txt", "Data/graphics/Localised/de/go.png", "Data/menus/de/
    // play.png", "Data/de/QuellStoryFormat.txt") is found before the English one, file by
    // file, so a language that lacks a file shows it in English. "" or "en": English.
    void SetLanguage(const std::string& code) { language_ = code; }
    const std::string& Language() const { return language_; }

    // Locate for a required resource; "" when its name is refused (after the fatal error).
    std::string Path(ResourceKind kind, const std::string& name) const;
    // Locate for an optional resource.
    std::optional<std::string> Optional(ResourceKind kind, const std::string& name) const;

    // A name stays inside its folder: not empty, not absolute, no ".." part, no backslash
    // (which another system would read as a separator) and no NUL.
    static bool IsSafeName(const std::string& name);

private:
    // The language's copy of `name` in its kind's folder, or "" when it has none.
    std::string LanguageCopy(ResourceKind kind, const std::string& name) const;

    std::string prefix_;
    std::string language_;
    std::array<std::string, RESOURCE_KIND_COUNT> folders_;
};

// The registry the application installed; without one, the plain folder table in the
// current folder. Never null.
const TResourceRegistry& Resources();
// Installs `registry` (nullptr puts the plain one back).
void SetResources(const TResourceRegistry* registry);
