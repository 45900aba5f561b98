/*
 * Draws a developer overlay as text lines through a TTextCursor: timings, drivers, volumes,
 * display geometry and the pointer, or the frame rate alone. Toggle turns it on with fresh
 * timings, Reset clears the timing records and the logic counter's maximum, and Draw runs each
 * frame with the loop's current state, reading the shared settings, display and input it was built
 * with.
 */
#include "app/DebugPanel.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/Display.h"
#include "app/FixedRateLogic.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "media/Graphics.h"
#include "resources/TextCursor.h"
#include "ui/InputSnapshot.h"

namespace {

// Rounds half up to an integer string, so 2.5 gives "3" and -2.5 gives "-2".
std::string Num(float v) { return std::to_string(static_cast<int>(std::floor(v + 0.5f))); }

// Resident memory of the process, for the "GC Memory" line.
std::string MemoryInUse() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    // The second field of the Linux proc file is the resident page count, so 1000 pages of 4096
    // bytes show "4000 KB"; an unreadable file shows "?".
    if (!(statm >> pages >> resident)) return "?";
    return std::to_string(resident * sysconf(_SC_PAGESIZE) / 1024) + " KB";
}

std::string Decimal(float v) {
    std::ostringstream out;
    // Uses default stream formatting, so 0.5 shows "0.5" rather than to_string's "0.500000".
    out << v;
    return out.str();
}

std::string OnOff(int on) { return on ? "on" : "off"; }

// "Mouse X = 15 (Diff = 5)": the distance from the stored position once there is one.
std::string PointerLine(const char* label, int now, int stored, bool kept) {
    std::string line = label;
    line += std::to_string(now);
    // Without a stored position only the current value shows; with one, now 7 and stored 10 give
    // "(Diff = -3)".
    if (!kept) return line;
    line += " (Diff = ";
    line += std::to_string(now - stored);
    line += ")";
    return line;
}

// Sizes the backdrop of the full panel at 41 * 12 + 10 = 502 pixels tall, against 22 for the frame
// rate alone.
constexpr int FULL_LINES = 41;

}  // namespace

TDebugPanel::TDebugPanel(const TSettings& settings, const TDisplay& display, TFixedRateLogic& ticks,
                         const TInputSnapshot& input)
    : settings_(settings), display_(display), ticks_(ticks), input_(input) {
    LogicTime.Label = "Logic   ";
    DrawTime.Label = "Draw    ";
    FPS.Label = "FPS     ";
}

void TDebugPanel::Toggle(bool fpsOnly) {
    On = !On;
    // Turning the panel off only hides it; turning it on clears the timings and restarts
    // LogicTime.
    if (!On) return;
    Reset();
    LogicTime.Start();
    FPSOnly = fpsOnly ? 1 : 0;
}

void TDebugPanel::StorePointer() {
    StoredX = input_.PointerX();
    StoredY = input_.PointerY();
}

void TDebugPanel::Reset() {
    // Clears the logic counter's recorded maximum along with the three timing records.
    ticks_.maximum = 0;
    LogicTime.Init();
    DrawTime.Init();
    FPS.Init();
}

void TDebugPanel::Draw(const Loop& loop) {
    if (!On) return;
    const int lines = FPSOnly ? 1 : FULL_LINES;
    // A zero alpha skips the box, which starts 5 pixels up and left of X, Y; colour and alpha go
    // back to opaque white for the text.
    if (BackdropAlpha > 0.0f) {
        SetBlend(ALPHABLEND);
        SetColor(0, 0, 0);
        SetAlpha(BackdropAlpha);
        DrawRect(static_cast<float>(X - 5), static_cast<float>(Y - 5), 350.0f, static_cast<float>(lines * 12 + 10));
        SetColor(255, 255, 255);
        SetAlpha(1.0f);
    }
    // The frame rate is recalculated on each drawn frame before its line is read.
    FPS.Calc();
    // The current font is kept and restored at the end, so the panel's Font does not carry over
    // into later drawing.
    const auto font = GetImageFont();
    SetImageFont(Font);
    TTextCursor cursor;
    cursor.Init(X, Y, LineGap);
    cursor.Shadow = Shadow ? 1 : 0;
    cursor.OutputNL(FPS.GetDisplay());
    if (!FPSOnly) {
        const TSettings& s = settings_;
        const TDisplay& d = display_;
        cursor.OutputNL("VSync   " + std::to_string(s.VSync));
        cursor.OutputNL("Desk Hz " + std::to_string(d.DesktopRefreshRate));
        cursor.OutputNL("Game Hz " + std::to_string(d.GameRefreshRate));
        cursor.OutputNL(LogicTime.GetDisplay());
        cursor.OutputNL(DrawTime.GetDisplay());
        cursor.OutputNL(ticks_.GetDisplay());
        cursor.OutputNL("Fast    " + std::to_string(loop.fast));
        cursor.OutputNL("Slow    " + std::to_string(loop.slowMotion));
        cursor.OutputNL("Timing  " + std::to_string(loop.timing ? 1 : 0));
        cursor.NewLine();
        cursor.OutputNL("Os Version = " + SystemName);
        cursor.OutputNL("Gfx Driver = OpenGL");
        cursor.OutputNL("Snd Driver = " + s.SoundDriver);
        cursor.OutputNL("GC Memory  = " + MemoryInUse());
        cursor.NewLine();
        cursor.OutputNL("Music Vol.  = " + std::to_string(s.MusicVolume) + " (" + OnOff(s.Music) + ")");
        cursor.OutputNL("Sound Vol.  = " + std::to_string(s.SoundVolume) + " (" + OnOff(s.Sound) + ")");
        cursor.OutputNL("Speech Vol. = " + std::to_string(s.SpeechVolume) + " (" + OnOff(s.Speech) + ")");
        cursor.NewLine();
        std::string screen = "Current Screen = ";
        screen += loop.screen;
        cursor.OutputNL(screen);
        cursor.OutputNL("Desktop Size   = " + std::to_string(d.DesktopWidth) + "x" + std::to_string(d.DesktopHeight));
        cursor.OutputNL("Screen Size    = " + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight));
        cursor.OutputNL("Window Size    = " + std::to_string(d.WindowWidth) + "x" + std::to_string(d.WindowHeight));
        cursor.NewLine();
        cursor.OutputNL("Full Screen        = " + std::to_string(s.FullScreen ? 1 : 0));
        cursor.OutputNL("Virtual Resolution = " + std::to_string(d.UsingVirtualResolution ? 1 : 0));
        cursor.OutputNL("Using Desktop Res. = " + std::to_string(d.UseDesktopResolution ? 1 : 0));
        cursor.OutputNL("Correct Aspect     = " + std::to_string(s.WideScreen ? 1 : 0));
        cursor.OutputNL("Borderless Window  = " + std::to_string(s.BorderlessWindow ? 1 : 0));
        cursor.OutputNL("Virtual Offset     = " + Num(d.vxOff) + "," + Num(d.vyOff));
        cursor.NewLine();
        cursor.OutputNL("Debug1 = " + std::to_string(Debug1));
        cursor.OutputNL("Debug2 = " + std::to_string(Debug2));
        cursor.OutputNL("Debug3 = " + Decimal(Debug3));
        cursor.OutputNL("Debug4 = " + Decimal(Debug4));
        cursor.NewLine();
        cursor.OutputNL("Stored Coords = " + std::to_string(StoredX) + "," + std::to_string(StoredY));
        // A stored X of -1 means nothing was stored; StoredY is not checked.
        const bool kept = StoredX != -1;
        cursor.OutputNL(PointerLine("Mouse X = ", input_.PointerX(), StoredX, kept));
        cursor.OutputNL(PointerLine("Mouse Y = ", input_.PointerY(), StoredY, kept));
    }
    SetImageFont(font);
}
