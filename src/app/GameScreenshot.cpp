// F12: the whole display saved as a dated PNG in the shared data folder.
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/ImageCodec.h"
#include "persistence/DateTime.h"

std::string TGame::ScreenshotPath() const {
    TDateTime now;
    now.Set_DateTimeCurrent();
    const std::string folder = Paths.SubPath.empty() ? std::string("./") : Paths.SubPath;
    return folder + now.Get_String("YYYY-MM-DD HHNNSS screenshot.png");
}

void TGame::TakeScreenshot() {
    // Grabbed in logical units: the drawing layer maps them to the window's pixels.
    const int w = Display.UsingVirtualResolution || Display.WindowWidth <= 0 ? ScreenWidth : Display.WindowWidth;
    const int h = Display.UsingVirtualResolution || Display.WindowHeight <= 0 ? ScreenHeight : Display.WindowHeight;
    const TPixmap shot = GrabPixmap(0, 0, w, h);
    // The OpenGL back buffer gives RGBA; the picture is stored as 24-bit RGB, packed hard.
    if (!shot.Empty()) SavePixmapPNG(shot.Convert(PixelFormat::RGB8), ScreenshotPath(), 9);
    Input.FlushKeys();
    FixedRateLogic->Init();
}
