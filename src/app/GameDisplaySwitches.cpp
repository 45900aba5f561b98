// The player's display switches. The window flips between windowed and desktop full screen
// in place; the logical screen is scaled to whatever the window shows.
#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "resources/LogicClock.h"

namespace {
constexpr int WINDOW_SIZE_REST_MS = 500;
}  // namespace

int TGame::ToggleFullScreen() {
    if (!Settings.FullScreen && ForceWindowedMode) return 0;
    const int wanted = !Settings.FullScreen;
    if (!SetFullScreen(wanted != 0)) {
        // Full screen failed: the game stays in its window for the rest of the run.
        if (wanted) ForceWindowedMode = 1;
        return 0;
    }
    Settings.FullScreen = wanted;
    if (Settings.FullScreen && Settings.CustomMousePointer) HideMouse();
    Input.ClearButtons();
    WindowWidth = GraphicsWidth();
    WindowHeight = GraphicsHeight();
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 1;
}

void TGame::ToggleVSync() {
    Settings.VSync = !Settings.VSync;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
}

void TGame::ToggleBorderless() {
    Settings.BorderlessWindow = !Settings.BorderlessWindow;
    SetWindowBorderless(Settings.BorderlessWindow != 0);
    Input.ClearButtons();
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
}

void TGame::ApplyDisplaySettings() {
    SetWindowBorderless(Settings.BorderlessWindow != 0);
    if (Settings.FullScreen && !SetFullScreen(true)) {
        Settings.FullScreen = 0;
        ForceWindowedMode = 1;
        // The next start must not try (and fail) again.
        IniUpdate(0);
    }
    WindowWidth = GraphicsWidth();
    WindowHeight = GraphicsHeight();
    // The size the window opened at is not news for the settings file.
    int w = 0, h = 0;
    if (!Settings.FullScreen && WindowSize(w, h)) {
        Settings.WindowedWidth = w;
        Settings.WindowedHeight = h;
    }
}

void TGame::WindowSizeManage() {
    int w = 0, h = 0;
    // Full screen and a maximised window are the desktop's sizes, not the player's.
    if (!IsFullScreen() && !WindowMaximized() && WindowSize(w, h) && (w != Settings.WindowedWidth || h != Settings.WindowedHeight)) {
        Settings.WindowedWidth = w;
        Settings.WindowedHeight = h;
        WindowSizeSaveCounter = LogicClock().TicksForMs(WINDOW_SIZE_REST_MS);
    }
    if (WindowSizeSaveCounter <= 0.0f) return;
    WindowSizeSaveCounter -= Delta;
    if (WindowSizeSaveCounter <= 0.0f) {
        WindowSizeSaveCounter = 0.0f;
        IniUpdate(0);
    }
}
