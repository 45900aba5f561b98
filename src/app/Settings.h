#pragma once
#include <string>

class TIniFile;

// What the player chose and the next start finds again: the keys of the settings file as a
// plain value. A default-made one holds the settings of a first start.
struct TSettings {
    std::string VersionNumber;  // of the program that last wrote the file ("" until read)
    int FullScreen = 1;
    int WideScreen = 0;
    int BorderlessWindow = 0;
    int Sound = 1, Music = 1, Speech = 1;
    int SoundVolume = 100, MusicVolume = 100, SpeechVolume = 100;  // 0..100
    int Fade = 1;
    int Particles = 80;  // 0..100
    int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;
    int VSync = 1;
    int Driver = 0;
    std::string SoundDriver = "OpenAL Generic Software";  // as the default settings file has it
    int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;
    std::string ProfileName;
    int Region = 0, SubRegion = 0;
    int CustomMousePointer = 1;
    // The window's size as the player left it (0: none chosen yet).
    int WindowedWidth = 0, WindowedHeight = 0;
    // "Debug": the debug switch on at every start, for level designers. Written back only
    // while on, so players' files never carry it.
    int DebugSetting = 0;
    // "LANGUAGE": the language the player chose in the options ("de"); "" follows the
    // desktop's language. Written only once chosen.
    std::string Language;

    bool operator==(const TSettings&) const = default;
};

// `base` with every value `ini` holds in its place; values out of range are brought in and a
// player name that is no safe file name is dropped.
TSettings ReadSettings(const TIniFile& ini, TSettings base = {});
// Replaces the lines of `ini` with these settings, in the file's fixed order, stamped with
// `version` (the program writing them).
void WriteSettings(const TSettings& settings, const std::string& version, TIniFile& ini);
