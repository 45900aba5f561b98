// The player's display switches. The window flips between windowed and desktop full screen
// in place; the logical screen is scaled to whatever the window shows.
#include "app/Display.h"

#include <cmath>
#include <utility>

#include "app/Settings.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "resources/LogicClock.h"

namespace {
constexpr int WINDOW_SIZE_REST_MS = 500;

int Nearest(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
}  // namespace

TDisplay::TDisplay(TSettings& settings, TDisplayServices services)
    : settings_(settings), services_(std::move(services)) {}

void TDisplay::Save(int markChanged) {
    if (services_.saveSettings) services_.saveSettings(markChanged);
}

void TDisplay::AfterSwitch() {
    if (services_.restartTiming) services_.restartTiming();
}

TScreenPoint TDisplay::ToVirtual(TScreenPoint window) const {
    if (!UsingVirtualResolution) return window;
    return {static_cast<int>(Nearest(window.x * VirtualRatioX) - vxOff),
            static_cast<int>(Nearest(window.y * VirtualRatioY) - vyOff)};
}

TScreenPoint TDisplay::ToWindow(TScreenPoint logical) const {
    if (!UsingVirtualResolution || VirtualRatioX <= 0 || VirtualRatioY <= 0) return logical;
    return {Nearest((logical.x + vxOff) / VirtualRatioX), Nearest((logical.y + vyOff) / VirtualRatioY)};
}

// --- The window ---

void TDisplay::SetWindowCoords() { WindowPosition(WindowX, WindowY); }

void TDisplay::SetClientCoords() {
    // The window system reports the client area's position as the window's position.
    WindowPosition(ClientX, ClientY);
}

bool TDisplay::WindowMovedSinceLastCheck() const {
    int x = 0, y = 0;
    if (!WindowPosition(x, y)) return false;
    return x != WindowX || y != WindowY;
}

void TDisplay::ApplyDisplaySettings() {
    SetWindowBorderless(settings_.BorderlessWindow != 0);
    if (settings_.FullScreen && !SetFullScreen(true)) {
        settings_.FullScreen = 0;
        ForceWindowedMode = 1;
        // The next start must not try (and fail) again.
        Save(0);
    }
    WindowWidth = GraphicsWidth();
    WindowHeight = GraphicsHeight();
    // The size the window opened at is not news for the settings file.
    int w = 0, h = 0;
    if (!settings_.FullScreen && WindowSize(w, h)) {
        settings_.WindowedWidth = w;
        settings_.WindowedHeight = h;
    }
}

void TDisplay::WindowSizeManage() {
    int w = 0, h = 0;
    // Full screen and a maximised window are the desktop's sizes, not the player's.
    if (!IsFullScreen() && !WindowMaximized() && WindowSize(w, h) &&
        (w != settings_.WindowedWidth || h != settings_.WindowedHeight)) {
        settings_.WindowedWidth = w;
        settings_.WindowedHeight = h;
        windowSizeSaveCounter_ = LogicClock().TicksForMs(WINDOW_SIZE_REST_MS);
    }
    if (windowSizeSaveCounter_ <= 0.0f) return;
    windowSizeSaveCounter_ -= LogicClock().Delta;
    if (windowSizeSaveCounter_ <= 0.0f) {
        windowSizeSaveCounter_ = 0.0f;
        Save(0);
    }
}

// --- The player's switches ---

int TDisplay::ToggleFullScreen() {
    if (!settings_.FullScreen && ForceWindowedMode) return 0;
    const int wanted = !settings_.FullScreen;
    if (!SetFullScreen(wanted != 0)) {
        // Full screen failed: the game stays in its window for the rest of the run.
        if (wanted) ForceWindowedMode = 1;
        return 0;
    }
    settings_.FullScreen = wanted;
    if (settings_.FullScreen && settings_.CustomMousePointer) HideMouse();
    if (services_.forgetButtons) services_.forgetButtons();
    WindowWidth = GraphicsWidth();
    WindowHeight = GraphicsHeight();
    Save(1);
    AfterSwitch();
    return 1;
}

void TDisplay::ToggleVSync() {
    settings_.VSync = !settings_.VSync;
    Save(1);
    SetFlipSync();
    AfterSwitch();
}

void TDisplay::ToggleBorderless() {
    settings_.BorderlessWindow = !settings_.BorderlessWindow;
    SetWindowBorderless(settings_.BorderlessWindow != 0);
    if (services_.forgetButtons) services_.forgetButtons();
    Save(1);
    AfterSwitch();
}

void TDisplay::SetFlipSync() { FlipSync = settings_.VSync ? 1 : 0; }

void TDisplay::FlipUnsynced() {
    LastFlipSync = FlipSync;
    FlipSync = 0;
}

void TDisplay::RestoreFlipSync() { FlipSync = LastFlipSync; }
