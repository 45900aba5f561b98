// The application's settings: the 26 keys of the settings file, saving on every change and
// the start-up markers that undo a display change which made the game crash.
#include <algorithm>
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
#include "persistence/NameRules.h"
#include "persistence/SafeFile.h"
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

// "WIDTHxHEIGHT"; anything else, or a size no screen has, means none chosen.
void ReadWindowSize(const std::string& value, int& w, int& h) {
    constexpr int LARGEST = 16384;
    const auto x = value.find_first_of("xX");
    w = h = 0;
    if (x == std::string::npos) return;
    const int width = IniIntValue(value.substr(0, x)), height = IniIntValue(value.substr(x + 1));
    if (width <= 0 || height <= 0 || width > LARGEST || height > LARGEST) return;
    w = width;
    h = height;
}

// The settings file can be edited by hand, and the name becomes a file name in the profiles
// folder: one that could leave it, or that the name prompt would refuse, means no player.
std::string SafeProfileName(const std::string& name) {
    if (name.empty() || IsSafeProfileName(name)) return name;
    ErrorLogWrite("The player name in the settings file is not a valid name and was ignored: " + name);
    return "";
}
}  // namespace

void TGame::IniFill() {
    Ini->Clear();
    auto add = [this](const char* name, int value) { Ini->Add(name, std::to_string(value)); };
    Ini->Add("Version No", GameVersion);
    add("Full Screen", FullScreen);
    add("WideScreen", WideScreen);
    add("Borderless Window", BorderlessWindow);
    add("Sound", Sound);
    // A pause or the background turns music and speech off only for a while: the file keeps
    // the player's own switches.
    const bool quietedForAWhile = Paused || Suspended;
    add("Music", quietedForAWhile ? PausedMusicState : Music);
    add("Speech", quietedForAWhile ? PausedSpeechState : Speech);
    add("Sound Volume", SoundVolume);
    add("Music Volume", MusicVolume);
    add("Speech Volume", SpeechVolume);
    add("Fade", Fade);
    add("Particles", Particles);
    add("Portal Splash", PortalSplash);
    add("Portal Splash2", PortalSplash2);
    add("Intro", IntroShow);
    add("VSync", VSync);
    add("Driver", Driver);
    Ini->Add("Sound Driver", SoundDriver);
    add("Full Screen Process Priority", FullScreenProcess);
    add("Full Screen Thread Priority", FullScreenThread);
    add("Windowed Process Priority", WindowedProcess);
    add("Windowed Thread Priority", WindowedThread);
    Ini->Add("Profile Name", ProfileName);
    add("Region", Region);
    add("Sub-Region", SubRegion);
    add("Custom Mouse Pointer", CustomMousePointer);
    // Added after the first 26 keys; older files simply lack it.
    Ini->Add("Window Size", std::to_string(WindowedWidth) + "x" + std::to_string(WindowedHeight));
    if (DebugSetting) add("Debug", DebugSetting);
}

void TGame::IniExtract() {
    struct IntKey {
        const char* name;
        int TGame::*field;
        bool percent;  // clamped to 0..100 as the setters do
    };
    static const IntKey INT_KEYS[] = {
        {"FULL SCREEN", &TGame::FullScreen, false},
        {"WIDESCREEN", &TGame::WideScreen, false},
        {"BORDERLESS WINDOW", &TGame::BorderlessWindow, false},
        {"SOUND", &TGame::Sound, false},
        {"MUSIC", &TGame::Music, false},
        {"SPEECH", &TGame::Speech, false},
        {"SOUND VOLUME", &TGame::SoundVolume, true},
        {"MUSIC VOLUME", &TGame::MusicVolume, true},
        {"SPEECH VOLUME", &TGame::SpeechVolume, true},
        {"FADE", &TGame::Fade, false},
        {"PARTICLES", &TGame::Particles, true},
        {"PORTAL SPLASH", &TGame::PortalSplash, false},
        {"PORTAL SPLASH2", &TGame::PortalSplash2, false},
        {"INTRO", &TGame::IntroShow, false},
        {"VSYNC", &TGame::VSync, false},
        {"DRIVER", &TGame::Driver, false},
        {"FULL SCREEN PROCESS PRIORITY", &TGame::FullScreenProcess, false},
        {"FULL SCREEN THREAD PRIORITY", &TGame::FullScreenThread, false},
        {"WINDOWED PROCESS PRIORITY", &TGame::WindowedProcess, false},
        {"WINDOWED THREAD PRIORITY", &TGame::WindowedThread, false},
        {"REGION", &TGame::Region, false},
        {"SUB-REGION", &TGame::SubRegion, false},
        {"CUSTOM MOUSE POINTER", &TGame::CustomMousePointer, false},
    };
    for (const auto& line : Ini->Lines) {
        if (line->Name == "VERSION NO") VersionNumber = line->Value;
        else if (line->Name == "SOUND DRIVER") SoundDriver = line->Value;
        else if (line->Name == "PROFILE NAME") ProfileName = SafeProfileName(line->Value);
        else if (line->Name == "WINDOW SIZE") ReadWindowSize(line->Value, WindowedWidth, WindowedHeight);
        else {
            for (const IntKey& key : INT_KEYS) {
                if (line->Name != key.name) continue;
                const int value = IniIntValue(line->Value);
                this->*key.field = key.percent ? Percent(value) : value;
                break;
            }
        }
    }
}

int TGame::IniUpdateAttempt(int markChanged) {
    IniFill();
    const std::string display = DisplayLines(*Ini);
    if (ShownDisplay.empty()) ShownDisplay = display;
    if (markChanged && display != ShownDisplay && !DisplayOnTrial) {
        // The way back is on the disk before the new display is: a crash in between finds it.
        if (!SaveFileAtomically(SubPath + INI_CHANGED, ShownDisplay)) return 0;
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
    Gone(SubPath + INI_CHANGED);
}

int TGame::CheckGoodExitAttempt() {
    const std::string good = SubPath + GOOD_EXIT;
    const std::string changed = SubPath + INI_CHANGED;
    if (FileType(good) != FILETYPE_NONE) {
        if (!DeleteFile(good)) return 0;
    } else if (FileType(changed) != FILETYPE_NONE) {
        // The last run changed its display and crashed before the new one had been shown
        // for long: the marker holds the display it had before, which comes back. Everything
        // else the player chose stays.
        const std::string ini = SettingsFileBase(SubPath) + ".ini";
        const auto undo = LoadText(changed);
        const auto settings = LoadText(ini);
        // Kept on failure, so that the next start tries again.
        if (undo && settings && !SaveFileAtomically(ini, WithDisplayUndone(*settings, *undo))) return 0;
    }
    return Gone(changed) ? 1 : 0;
}

void TGame::CheckGoodExit() { CheckGoodExitAttempt(); }

void TGame::ParticlesSet(int amount, int save) {
    Particles = Percent(amount);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
}

void TGame::ParticlesChange(int step) {
    Particles = Percent(Particles + step);
    IniUpdate(1);
    FixedRateLogic->Init();
}
