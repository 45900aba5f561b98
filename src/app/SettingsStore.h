#pragma once
#include <functional>
#include <string>

#include "app/DisplayTrial.h"
#include "app/IniFile.h"

class TGamePaths;
class TResourceRegistry;
struct TSettings;

// The settings file in the shared folder and the start-up markers beside it: it writes the
// settings value on every change (through a temporary file, flushed and renamed), reads it at
// start, and puts back a display change that made the last run crash.
class TSettingsStore {
public:
    struct Hooks {
        // The settings as the file keeps them: a pause holds some switches off for a while.
        std::function<void(TSettings&)> playerSwitches;
        // A save that took time the logic timer must not count as game time.
        std::function<void()> restartTiming;
        // The texts' language changed: what holds worded pictures for the whole run reloads.
        std::function<void()> languageChanged;
    };

    TSettingsStore(TSettings& settings, const TGamePaths& paths, TResourceRegistry& resources, Hooks hooks = {});

    TIniFile& File() { return file_; }

    // The settings file of the shared folder, read into the settings; a first start copies
    // the shipped defaults. What it holds counts as the display last shown.
    void Load();
    // The file's lines from the settings, in the file's order.
    void Fill();
    // The settings from the file's lines; the language takes effect.
    void Extract();
    // Writes the settings. With `markChanged`, a display change goes on trial first: the
    // display shown until now is left on the disk, so that a crash before the new one has
    // been shown for long puts it back. 0 only when that way back could not be saved.
    int Update(int markChanged);

    // The texts' and worded pictures' language from the settings, or the desktop's.
    void ApplyLanguage();
    // The player's choice in the options (a shipped code, or "" for the desktop's): takes
    // effect for every file loaded from now on, and is saved at once.
    void SetLanguage(const std::string& code);
    // The particle amount in percent, clamped to 0..100; saved when `save` is 1.
    void SetParticles(int amount, int save);
    void ChangeParticles(int step);

    // At start: the marker of a clean end is taken away; without it, a display change on
    // trial when the last run ended is undone. 0 when a marker could not be dealt with (the
    // next start tries again).
    int CheckGoodExit();
    // The marker that says this run ended normally. 1 when written.
    int MakeGoodExit();
    // Called after every flip: ends a display trial once it has lasted long enough.
    void NoteDisplayShown();
    // The display the settings now hold counts as shown without trouble.
    void TakeDisplayAsShown();
    const TDisplayTrial& Trial() const { return trial_; }

private:
    TSettings& settings_;
    const TGamePaths& paths_;
    TResourceRegistry& resources_;
    Hooks hooks_;
    TIniFile file_;
    TDisplayTrial trial_;
};
