#include "app/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "app/GamePaths.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "media/Clock.h"
#include "media/Files.h"
#include "persistence/GameText.h"
#include "persistence/SafeFile.h"
#include "resources/Languages.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr const char* GOOD_EXIT = "GoodExit.dat";
constexpr const char* INI_CHANGED = "inichanged.dat";

// The settings that can leave the game without a picture. Only these are undone after a
// crash: volumes, detail, language and the player are the player's choices and stay.
constexpr const char* DISPLAY_KEYS[] = {"FULL SCREEN", "WIDESCREEN", "BORDERLESS WINDOW", "DRIVER", "WINDOW SIZE"};

std::string DisplayLines(const TIniFile& ini) {
    std::string text;
    for (const char* key : DISPLAY_KEYS) {
        text += key;
        text += '=';
        text += ini.Get(key);
        text += '\n';
    }
    return text;
}

bool IsDisplayKey(const std::string& name) {
    return std::any_of(std::begin(DISPLAY_KEYS), std::end(DISPLAY_KEYS),
                       [&](const char* key) { return name == key; });
}

// The settings text with the display lines of `undo` put back.
std::string WithDisplayUndone(std::string settings, const std::string& undo) {
    for (const std::string& line : SplitTextLines(undo)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || !IsDisplayKey(line.substr(0, equals))) continue;
        settings = IniTextReplacing(settings, line.substr(0, equals), line.substr(equals + 1));
    }
    return settings;
}

bool Gone(const std::string& path) { return FileType(path) == FILETYPE_NONE || DeleteFile(path); }

int Percent(int value) { return std::clamp(value, 0, 100); }
}  // namespace

TSettingsStore::TSettingsStore(TSettings& settings, const TGamePaths& paths, TResourceRegistry& resources, Hooks hooks)
    : settings_(settings), paths_(paths), resources_(resources), hooks_(std::move(hooks)) {}

void TSettingsStore::Load() {
    file_.FileName = SettingsFileBase(paths_.SubPath);
    // Not one of the keys the file is filled from (those alone survive a load), so read alone.
    settings_.DebugSetting = IniIntValue(IniReadValue(file_.Path(), "Debug")) != 0;
    settings_.Language = IniReadValue(file_.Path(), "LANGUAGE");
    if (!IsShippedLanguage(settings_.Language)) settings_.Language.clear();
    Fill();
    const auto defaults = resources_.Locate(shipped::DefaultSettings());
    if (FileType(file_.Path()) == FILETYPE_NONE && defaults) {
        if (const auto bytes = LoadBytes(*defaults))
            SaveFileAtomically(file_.Path(), std::string(bytes->begin(), bytes->end()));
    }
    file_.Load();
    Extract();
    TakeDisplayAsShown();  // what the file holds is what the last run showed
}

void TSettingsStore::Fill() {
    TSettings saved = settings_;
    if (hooks_.playerSwitches) hooks_.playerSwitches(saved);
    WriteSettings(saved, GameVersion, file_);
}

void TSettingsStore::Extract() {
    settings_ = ReadSettings(file_, settings_);
    ApplyLanguage();
}

int TSettingsStore::Update(int markChanged) {
    Fill();
    const std::string display = DisplayLines(file_);
    if (trial_.NeedsWayBack(display, markChanged != 0)) {
        // The way back is on the disk before the new display is: a crash in between finds it.
        if (!SaveFileAtomically(paths_.SubPath + INI_CHANGED, trial_.Shown())) return 0;
        trial_.Start(MilliSecs());
    }
    // A failed save is already logged and told; the game goes on with the settings in memory.
    file_.Save();
    return 1;
}

void TSettingsStore::ApplyLanguage() {
    resources_.SetLanguage(ChosenLanguage(settings_.Language, [](const char* name) { return std::getenv(name); }));
}

void TSettingsStore::SetLanguage(const std::string& code) {
    settings_.Language = code;
    ApplyLanguage();
    Update(0);
    if (hooks_.languageChanged) hooks_.languageChanged();
}

void TSettingsStore::SetParticles(int amount, int save) {
    settings_.Particles = Percent(amount);
    if (save != 1) return;
    Update(1);
    if (hooks_.restartTiming) hooks_.restartTiming();
}

void TSettingsStore::ChangeParticles(int step) { SetParticles(settings_.Particles + step, 1); }

int TSettingsStore::CheckGoodExit() {
    const std::string good = paths_.SubPath + GOOD_EXIT;
    const std::string changed = paths_.SubPath + INI_CHANGED;
    if (FileType(good) != FILETYPE_NONE) {
        if (!DeleteFile(good)) return 0;
    } else if (FileType(changed) != FILETYPE_NONE) {
        // The last run changed its display and crashed before the new one had been shown
        // for long: the marker holds the display it had before, which comes back. Everything
        // else the player chose stays.
        const std::string ini = SettingsFileBase(paths_.SubPath) + ".ini";
        const auto undo = LoadText(changed);
        const auto settings = LoadText(ini);
        // Kept on failure, so that the next start tries again.
        if (undo && settings && !SaveFileAtomically(ini, WithDisplayUndone(*settings, *undo))) return 0;
    }
    return Gone(changed) ? 1 : 0;
}

int TSettingsStore::MakeGoodExit() { return SaveFileAtomically(paths_.SubPath + GOOD_EXIT, "") ? 1 : 0; }

void TSettingsStore::NoteDisplayShown() {
    if (!trial_.Lasted(MilliSecs())) return;
    trial_.TakeAsShown(DisplayLines(file_));
    Gone(paths_.SubPath + INI_CHANGED);
}

void TSettingsStore::TakeDisplayAsShown() {
    Fill();
    trial_.TakeAsShown(DisplayLines(file_));
}
