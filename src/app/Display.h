#pragma once
#include <functional>
#include <memory>

class TColor;
struct TSettings;

// A point in pixels: of the window, or of the logical screen the game draws in.
struct TScreenPoint {
    int x = 0, y = 0;
    bool operator==(const TScreenPoint&) const = default;
};

// What a display switch asks of the rest of the application.
struct TDisplayServices {
    std::function<void(int markChanged)> saveSettings;  // the switch is saved at once
    std::function<void()> restartTiming;  // a switch takes time that is no game time
    std::function<void()> forgetButtons;  // buttons held through a switch are let go
};

// The game's window on the desktop: its size and place, full screen or windowed, borders,
// how frames are synchronised with the screen, the colour a frame is cleared to, and how
// the window's pixels map to the logical screen when a virtual resolution is in use.
class TDisplay {
public:
    explicit TDisplay(TSettings& settings, TDisplayServices services = {});

    // Full screen failed once this run: the game stays in its window.
    int ForceWindowedMode = 0;
    int UseDesktopResolution = 0;
    int Hertz = 60;  // refresh rate the window asks for
    int DesktopRefreshRate = 0, GameRefreshRate = 0;
    // The sync argument of every flip (1 waits for the screen, 0 does not, -1 adapts);
    // LastFlipSync keeps it while fast mode flips unsynchronised.
    int FlipSync = 1;
    int LastFlipSync = 0;
    int WindowX = 0, WindowY = 0, ClientX = 0, ClientY = 0;
    int DesktopWidth = 0, DesktopHeight = 0;
    int WindowWidth = 0, WindowHeight = 0;
    // With a virtual resolution the window's pixels are scaled by VirtualRatio and shifted
    // by the offset to reach the logical screen.
    int UsingVirtualResolution = 0;
    float VirtualRatioX = 1.0f, VirtualRatioY = 1.0f;
    float vxOff = 0.0f, vyOff = 0.0f;
    std::shared_ptr<TColor> ClsColor;  // null: black

    // A window pixel in the logical screen, and a logical point in the window; without a
    // virtual resolution (or with a ratio that maps nothing) the point is the same.
    TScreenPoint ToVirtual(TScreenPoint window) const;
    TScreenPoint ToWindow(TScreenPoint logical) const;

    // --- The window ---
    void SetWindowCoords();
    void SetClientCoords();
    // True when the window's outer position differs from WindowX/WindowY.
    bool WindowMovedSinceLastCheck() const;
    // Once the window is open: borderless and full screen as the settings ask. Full screen
    // that cannot open leaves the game in its window for the run, and the settings say so.
    void ApplyDisplaySettings();
    // Notes a window size the player chose and saves it once it rests; once an update.
    void WindowSizeManage();

    // --- The player's switches ---
    int ToggleFullScreen();
    void ToggleBorderless();
    void ToggleVSync();
    // The flip sync as the settings' vertical sync asks.
    void SetFlipSync();
    // Fast mode flips without waiting for the screen; its end puts the sync back.
    void FlipUnsynced();
    void RestoreFlipSync();

private:
    void Save(int markChanged);
    void AfterSwitch();

    TSettings& settings_;
    TDisplayServices services_;
    // A window size the player chose is written once the size has rested a moment.
    float windowSizeSaveCounter_ = 0.0f;
};
