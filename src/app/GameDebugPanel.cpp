// The debug panel: timings, drivers, volumes, display geometry and the pointer.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/TextCursor.h"

namespace {

// Rounds to the nearest integer by adding 0.5 and flooring; e.g. 2.5 gives 3 and -2.5 gives -2.
std::string Num(float v) { return std::to_string(static_cast<int>(std::floor(v + 0.5f))); }

// Resident memory of the process, for the "GC Memory" line.
std::string MemoryInUse() {
    // /proc/self/statm holds total and resident sizes in pages; the resident count times the page
    // size gives bytes, e.g. 1000 pages of 4096 bytes show 4000 KB, and "?" shows when it cannot
    // be read.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return "?";
    return std::to_string(resident * sysconf(_SC_PAGESIZE) / 1024) + " KB";
}

std::string Decimal(float v) {
    std::ostringstream out;
    // Default stream formatting, six significant digits.
    out << v;
    return out.str();
}

std::string OnOff(int on) { return on ? "on" : "off"; }

}  // namespace

// Stores the point shown on the "Gfx P X" and "Gfx P Y" lines while GraphicPlacement is on.
void TGame::SetGP(int x, int y) {
    gpX = x;
    gpY = y;
}

void TGame::DebugPrint() {
    if (!Debug) return;
    // The line count sizes the backdrop: 1 for the frame rate alone, else 41, or 43 with the
    // graphic placement lines; 41 lines give a box 41*12+10 = 502 pixels tall.
    const int lines = DebugShowFPSOnly ? 1 : (GraphicPlacement ? 43 : 41);
    // DebugPanel serves as the backdrop's alpha; at 0 no box is drawn, and the box starts 5 pixels
    // up and left of the text, 350 wide.
    if (DebugPanel > 0.0f) {
        SetBlend(ALPHABLEND);
        SetColor(0, 0, 0);
        SetAlpha(DebugPanel);
        DrawRect(static_cast<float>(DebugDisplayX - 5), static_cast<float>(DebugDisplayY - 5), 350.0f,
                 static_cast<float>(lines * 12 + 10));
        // Colour and alpha are reset so the text draws opaque white.
        SetColor(255, 255, 255);
        SetAlpha(1.0f);
    }
    // Measured only on calls that get past the Debug check, so the rate is counted while the panel
    // shows.
    FPS->Calc();
    // The caller's font is kept and restored at the end, so drawing the panel leaves it in place.
    const auto font = GetImageFont();
    SetImageFont(DebugImageFont);
    TTextCursor cursor;
    cursor.Init(DebugDisplayX, DebugDisplayY, DebugImageFontGap);
    cursor.Shadow = DebugShadow ? 1 : 0;
    cursor.OutputNL(FPS->GetDisplay());
    if (!DebugShowFPSOnly) {
        cursor.OutputNL("VSync   " + std::to_string(Settings.VSync));
        cursor.OutputNL("Desk Hz " + std::to_string(Display.DesktopRefreshRate));
        cursor.OutputNL("Game Hz " + std::to_string(Display.GameRefreshRate));
        cursor.OutputNL(LogicTime->GetDisplay());
        cursor.OutputNL(DrawTime->GetDisplay());
        cursor.OutputNL(FixedRateLogic->GetDisplay());
        cursor.OutputNL("Fast    " + std::to_string(Fast));
        cursor.OutputNL("Slow    " + std::to_string(SlowMotion));
        cursor.OutputNL("Timing  " + std::to_string(NoTiming ? 0 : 1));
        cursor.NewLine();
        cursor.OutputNL("Os Version = " + OSVersion);
        cursor.OutputNL("Gfx Driver = OpenGL");
        cursor.OutputNL("Snd Driver = " + Settings.SoundDriver);
        cursor.OutputNL("GC Memory  = " + MemoryInUse());
        cursor.NewLine();
        cursor.OutputNL("Music Vol.  = " + std::to_string(Settings.MusicVolume) + " (" + OnOff(Settings.Music) + ")");
        cursor.OutputNL("Sound Vol.  = " + std::to_string(Settings.SoundVolume) + " (" + OnOff(Settings.Sound) + ")");
        cursor.OutputNL("Speech Vol. = " + std::to_string(Settings.SpeechVolume) + " (" + OnOff(Settings.Speech) + ")");
        cursor.NewLine();
        cursor.OutputNL("Current Screen = " + (CurrentTScreen ? CurrentTScreen->name : std::string()));
        cursor.OutputNL("Desktop Size   = " + std::to_string(Display.DesktopWidth) + "x" + std::to_string(Display.DesktopHeight));
        cursor.OutputNL("Screen Size    = " + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight));
        cursor.OutputNL("Window Size    = " + std::to_string(Display.WindowWidth) + "x" + std::to_string(Display.WindowHeight));
        cursor.NewLine();
        cursor.OutputNL("Full Screen        = " + std::to_string(Settings.FullScreen ? 1 : 0));
        cursor.OutputNL("Virtual Resolution = " + std::to_string(Display.UsingVirtualResolution ? 1 : 0));
        cursor.OutputNL("Using Desktop Res. = " + std::to_string(Display.UseDesktopResolution ? 1 : 0));
        cursor.OutputNL("Correct Aspect     = " + std::to_string(Settings.WideScreen ? 1 : 0));
        cursor.OutputNL("Borderless Window  = " + std::to_string(Settings.BorderlessWindow ? 1 : 0));
        cursor.OutputNL("Virtual Offset     = " + Num(Display.vxOff) + "," + Num(Display.vyOff));
        cursor.NewLine();
        cursor.OutputNL("Debug1 = " + std::to_string(Debug1));
        cursor.OutputNL("Debug2 = " + std::to_string(Debug2));
        cursor.OutputNL("Debug3 = " + Decimal(Debug3));
        cursor.OutputNL("Debug4 = " + Decimal(Debug4));
        cursor.NewLine();
        cursor.OutputNL("Stored Coords = " + std::to_string(storedX) + "," + std::to_string(storedY));
        // A storedX of -1 means no stored point and no difference is shown; otherwise each
        // coordinate shows the pointer's offset from it.
        const bool stored = storedX != -1;
        cursor.OutputNL("Mouse X = " + std::to_string(Mouse->x) +
                        (stored ? " (Diff = " + std::to_string(Mouse->x - storedX) + ")" : ""));
        cursor.OutputNL("Mouse Y = " + std::to_string(Mouse->y) +
                        (stored ? " (Diff = " + std::to_string(Mouse->y - storedY) + ")" : ""));
        if (GraphicPlacement) {
            cursor.OutputNL("Gfx P X = " + std::to_string(gpX));
            cursor.OutputNL("Gfx P Y = " + std::to_string(gpY));
        }
    }
    SetImageFont(font);
}
