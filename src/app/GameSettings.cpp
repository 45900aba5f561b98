// The application's settings file: saving on every change, and the start-up markers that
// undo a display change which made the game crash.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/Game.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "media/Clock.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "persistence/SafeFile.h"
#include "resources/Assets.h"
#include "resources/Languages.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr const char* GOOD_EXIT = "GoodExit.dat";
constexpr const char* INI_CHANGED = "inichanged.dat";

// The settings that can leave the game without a picture. Only these are undone after a
// crash: volumes, detail, language and the player are the player's choices and stay.
constexpr const char* DISPLAY_KEYS[] = {"FULL SCREEN", "WIDESCREEN", "BORDERLESS WINDOW", "DRIVER", "WINDOW SIZE"};
// How long a new display must have been shown before a crash no longer counts against it.
constexpr std::uint32_t TRIAL_MS = 5000;

std::string DisplayLines(const TIniFile& ini) {
    std::string text;
    for (const char* key : DISPLAY_KEYS) text += std::string(key) + "=" + ini.Get(key) + "\n";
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

void TGame::IniFill() {
    // A pause or the background turns music and speech off only for a while: the file keeps
    // the player's own switches.
    TSettings saved = Settings;
    if (!Pause.Playing()) {
        saved.Music = Audio.HeldMusic();
        saved.Speech = Audio.HeldSpeech();
    }
    WriteSettings(saved, GameVersion, *Ini);
}

void TGame::IniExtract() {
    Settings = ReadSettings(*Ini, Settings);
    ApplyLanguage();
}

void TGame::ApplyLanguage() {
    Resources.SetLanguage(ChosenLanguage(Settings.Language, [](const char* name) { return std::getenv(name); }));
}

void TGame::SetLanguage(const std::string& code) {
    Settings.Language = code;
    ApplyLanguage();
    IniUpdate(0);
    // The one worded picture the game holds for the whole run: the pause overlay. (Screens
    // load theirs afresh, and the asset owner files pictures by the file they came from.)
    if (Pause.Picture) {
        TAssets::SharedLoads forTheRun(Assets());
        Pause.SetPicture(Assets().Picture(TAssetRequest::Localised("paused")));
    }
}

int TGame::IniUpdateAttempt(int markChanged) {
    IniFill();
    const std::string display = DisplayLines(*Ini);
    if (ShownDisplay.empty()) ShownDisplay = display;
    if (markChanged && display != ShownDisplay && !DisplayOnTrial) {
        // The way back is on the disk before the new display is: a crash in between finds it.
        if (!SaveFileAtomically(Paths.SubPath + INI_CHANGED, ShownDisplay)) return 0;
        DisplayOnTrial = 1;
        DisplayTrialStart = MilliSecs();
    }
    // A failed save is already logged and told; the game goes on with the settings in memory.
    Ini->Save();
    return 1;
}

int TGame::IniUpdate(int markChanged) { return IniUpdateAttempt(markChanged); }

void TGame::TakeDisplayAsShown() {
    IniFill();
    ShownDisplay = DisplayLines(*Ini);
}

void TGame::NoteDisplayShown() {
    if (!DisplayOnTrial || MilliSecs() - DisplayTrialStart < TRIAL_MS) return;
    DisplayOnTrial = 0;
    ShownDisplay = DisplayLines(*Ini);
    Gone(Paths.SubPath + INI_CHANGED);
}

int TGame::CheckGoodExitAttempt() {
    const std::string good = Paths.SubPath + GOOD_EXIT;
    const std::string changed = Paths.SubPath + INI_CHANGED;
    if (FileType(good) != FILETYPE_NONE) {
        if (!DeleteFile(good)) return 0;
    } else if (FileType(changed) != FILETYPE_NONE) {
        // The last run changed its display and crashed before the new one had been shown
        // for long: the marker holds the display it had before, which comes back. Everything
        // else the player chose stays.
        const std::string ini = SettingsFileBase(Paths.SubPath) + ".ini";
        const auto undo = LoadText(changed);
        const auto settings = LoadText(ini);
        // Kept on failure, so that the next start tries again.
        if (undo && settings && !SaveFileAtomically(ini, WithDisplayUndone(*settings, *undo))) return 0;
    }
    return Gone(changed) ? 1 : 0;
}

void TGame::CheckGoodExit() { CheckGoodExitAttempt(); }

void TGame::ParticlesSet(int amount, int save) {
    Settings.Particles = Percent(amount);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
}

void TGame::ParticlesChange(int step) {
    Settings.Particles = Percent(Settings.Particles + step);
    IniUpdate(1);
    FixedRateLogic->Init();
}
