#include "app/Settings.h"

#include <algorithm>

#include "app/IniFile.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "persistence/NameRules.h"
#include "resources/Languages.h"

namespace {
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

struct IntKey {
    const char* name;  // as the file has it; read back upper-cased
    int TSettings::*field;
    bool percent;  // clamped to 0..100 as the setters do
};

// The file's first 26 keys in their order, less the three that are not numbers.
constexpr IntKey INT_KEYS[] = {
    {"Full Screen", &TSettings::FullScreen, false},
    {"WideScreen", &TSettings::WideScreen, false},
    {"Borderless Window", &TSettings::BorderlessWindow, false},
    {"Sound", &TSettings::Sound, false},
    {"Music", &TSettings::Music, false},
    {"Speech", &TSettings::Speech, false},
    {"Sound Volume", &TSettings::SoundVolume, true},
    {"Music Volume", &TSettings::MusicVolume, true},
    {"Speech Volume", &TSettings::SpeechVolume, true},
    {"Fade", &TSettings::Fade, false},
    {"Particles", &TSettings::Particles, true},
    {"Portal Splash", &TSettings::PortalSplash, false},
    {"Portal Splash2", &TSettings::PortalSplash2, false},
    {"Intro", &TSettings::IntroShow, false},
    {"VSync", &TSettings::VSync, false},
    {"Driver", &TSettings::Driver, false},
    {"Full Screen Process Priority", &TSettings::FullScreenProcess, false},
    {"Full Screen Thread Priority", &TSettings::FullScreenThread, false},
    {"Windowed Process Priority", &TSettings::WindowedProcess, false},
    {"Windowed Thread Priority", &TSettings::WindowedThread, false},
    {"Region", &TSettings::Region, false},
    {"Sub-Region", &TSettings::SubRegion, false},
    {"Custom Mouse Pointer", &TSettings::CustomMousePointer, false},
};
}  // namespace

TSettings ReadSettings(const TIniFile& ini, TSettings settings) {
    for (const auto& line : ini.Lines) {
        if (line->Name == "VERSION NO") settings.VersionNumber = line->Value;
        else if (line->Name == "SOUND DRIVER") settings.SoundDriver = line->Value;
        else if (line->Name == "PROFILE NAME") settings.ProfileName = SafeProfileName(line->Value);
        else if (line->Name == "WINDOW SIZE")
            ReadWindowSize(line->Value, settings.WindowedWidth, settings.WindowedHeight);
        else if (line->Name == "DEBUG") settings.DebugSetting = IniIntValue(line->Value) != 0;
        // A language the game lacks (an edit by hand, a newer version's) follows the desktop.
        else if (line->Name == "LANGUAGE") settings.Language = IsShippedLanguage(line->Value) ? line->Value : "";
        else {
            for (const IntKey& key : INT_KEYS) {
                if (line->Name != UpperCase(key.name)) continue;
                const int value = IniIntValue(line->Value);
                settings.*key.field = key.percent ? Percent(value) : value;
                break;
            }
        }
    }
    return settings;
}

void WriteSettings(const TSettings& settings, const std::string& version, TIniFile& ini) {
    ini.Clear();
    auto add = [&](const char* name, int value) { ini.Add(name, std::to_string(value)); };
    ini.Add("Version No", version);
    for (const IntKey& key : INT_KEYS) {
        add(key.name, settings.*key.field);
        // The text keys stand among the numbers where the file has always had them.
        if (key.field == &TSettings::Driver) ini.Add("Sound Driver", settings.SoundDriver);
        if (key.field == &TSettings::WindowedThread) ini.Add("Profile Name", settings.ProfileName);
    }
    // Added after the first 26 keys; older files simply lack it.
    ini.Add("Window Size", std::to_string(settings.WindowedWidth) + "x" + std::to_string(settings.WindowedHeight));
    if (settings.DebugSetting) add("Debug", settings.DebugSetting);
    if (!settings.Language.empty()) ini.Add("LANGUAGE", settings.Language);
}
