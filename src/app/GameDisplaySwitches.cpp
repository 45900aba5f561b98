// The player's display switches. The window flips between windowed and desktop full screen
// in place; the logical screen is scaled to whatever the window shows.
#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "media/Graphics.h"
#include "media/Input.h"

int TGame::ToggleFullScreen() {
    if (!FullScreen && ForceWindowedMode) return 0;
    const int wanted = !FullScreen;
    if (!SetFullScreen(wanted != 0)) {
        // Full screen failed: the game stays in its window for the rest of the run.
        if (wanted) ForceWindowedMode = 1;
        return 0;
    }
    FullScreen = wanted;
    if (FullScreen && CustomMousePointer) HideMouse();
    Mouse->ClearButtons();
    WindowWidth = GraphicsWidth();
    WindowHeight = GraphicsHeight();
    IniUpdate(1);
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 1;
}

void TGame::ToggleVSync() {
    VSync = !VSync;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
}
