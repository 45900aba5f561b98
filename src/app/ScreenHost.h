#pragma once
#include <string>

class TScreen;

// What a screen asks of the application beyond its own services: the fade between screens,
// the screen it came from, the Escape key, messages over every screen, and the switches the
// options change.
class TScreenHost {
public:
    virtual ~TScreenHost() = default;

    // A fade between screens is running: a screen ignores clicks meanwhile.
    virtual bool Fading() = 0;
    // A screen about to read its files shows the loading picture once (see TGame).
    virtual void ShowLoadingIndicator() = 0;
    // The screen that was current before this one (nullptr at the start).
    virtual TScreen* PreviousScreen() = 0;
    // `screen` is the one the main loop updates and draws from now on.
    virtual void MakeCurrent(TScreen& screen) = 0;
    // The logical screen is scaled to the window: backgrounds are read filtered.
    virtual bool ScaledDisplay() = 0;
    // While on, Escape is left to the screen instead of leading out of it.
    virtual void IgnoreEscapeKey(bool on) = 0;
    // A message the player is shown over whatever screen is current.
    virtual void TellPlayer(const std::string& message) = 0;
    virtual int MaxLevels() = 0;
    // The debug switch: the level keys of the board.
    virtual bool DebugKeys() = 0;
    // The player quits: the program closes as if its window were closed.
    virtual void Close() = 0;
    // Writes the settings file; `markChanged` puts the display settings on trial.
    virtual void SaveSettings(bool markChanged) = 0;
    virtual void SetParticles(int percent) = 0;
    virtual void ToggleFullScreen() = 0;
    // The language the player chose (a shipped code, or "" for the desktop's), saved at once.
    virtual void SetLanguage(const std::string& code) = 0;
};
