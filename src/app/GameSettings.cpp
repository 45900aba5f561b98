// The application's settings: the 26 keys of the settings file, saving on every change and
// the start-up markers that undo a settings change which made the game crash.
#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "media/Clock.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/NameRules.h"
#include "persistence/SafeFile.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr int ATTEMPTS = 5;
constexpr int RETRY_MS = 200;
constexpr const char* GOOD_EXIT = "GoodExit.dat";
constexpr const char* INI_CHANGED = "inichanged.dat";

// Retries `attempt` until it returns non-zero, at most five times, 200 ms apart.
template <typename Attempt>
int Retry(Attempt attempt) {
    for (int i = 0; i < ATTEMPTS; ++i) {
        if (i > 0) Delay(RETRY_MS);
        if (attempt()) return 1;
    }
    return 0;
}

bool CreateMarker(const std::string& path) { return SaveFileAtomically(path, ""); }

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
    // A save that failed five times is already in the error log; with nothing new on the
    // disk there is no change for the crash marker to guard.
    if (!Ini->Save()) return 1;
    if (markChanged && !CreateMarker(SubPath + INI_CHANGED)) return 0;
    return 1;
}

int TGame::IniUpdate(int markChanged) {
    return Retry([&] { return IniUpdateAttempt(markChanged); });
}

int TGame::CheckGoodExitAttempt() {
    const std::string good = SubPath + GOOD_EXIT;
    const std::string changed = SubPath + INI_CHANGED;
    if (FileType(good) != FILETYPE_NONE) {
        if (!DeleteFile(good)) return 0;
    } else if (FileType(changed) != FILETYPE_NONE) {
        // The last run changed its settings and then crashed: the defaults come back, with
        // the player's name kept. The replacement is complete before the old file goes.
        const std::string ini = SettingsFileBase(SubPath) + ".ini";
        const std::string name = IniReadValue(ini, "profile name");
        std::string text;
        const auto defaults = Resources.Locate(shipped::DefaultSettings());
        if (!defaults || !IniTextWithValue(*defaults, "profile name", name, text)) {
            TGame defaults;
            defaults.ProfileName = name;
            defaults.IniFill();
            text = defaults.Ini->Text();
        }
        // Kept on failure, so that the next start tries again.
        if (!SaveFileAtomically(ini, text)) return 0;
    }
    return Gone(changed) ? 1 : 0;
}

void TGame::CheckGoodExit() {
    Retry([this] { return CheckGoodExitAttempt(); });
}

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
