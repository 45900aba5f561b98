#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/Image.h"
#include "media/ImageFont.h"
#include "media/Pixmap.h"

// The 2D drawing context. All game drawing goes through these functions; the back-end
// behind them is OpenGL in a window, or the headless recorder (MediaBackend, Platform.h).

enum BlendMode {
    MASKBLEND = 1,         // no blending; texels with alpha > 0.5 opaque, others skipped
    SOLIDBLEND = 2,        // no blending, no alpha test
    ALPHABLEND = 3,        // src * a + dst * (1 - a)
    LIGHTBLEND = 4,        // src * a + dst (additive)
    SHADEBLEND = 5,        // dst * src colour (multiply)
    DOUBLESHADEBLEND = 6,  // dst * src + src * dst
};

struct TGraphicsMode {
    int width = 0, height = 0, depth = 0, hertz = 0;
};

// The drawing state of the open display; every setter below changes one field.
struct TMax2DGraphics {
    int color_red = 255, color_green = 255, color_blue = 255;
    float color_alpha = 1.0f;
    int clscolor_red = 0, clscolor_green = 0, clscolor_blue = 0;
    float line_width = 1.0f;
    float tform_rot = 0.0f;
    float tform_scale_x = 1.0f, tform_scale_y = 1.0f;
    float tform_ix = 1.0f, tform_iy = 0.0f, tform_jx = 0.0f, tform_jy = 1.0f;
    int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
    float origin_x = 0.0f, origin_y = 0.0f;
    float handle_x = 0.0f, handle_y = 0.0f;
    std::shared_ptr<TImageFont> image_font;  // null: the built-in default font
    int blend_mode = MASKBLEND;
    float vres_width = 0.0f, vres_height = 0.0f;
    float vres_mousexscale = 1.0f, vres_mouseyscale = 1.0f;
    int g_width = 0, g_height = 0;
};

// --- Display ---
std::vector<TGraphicsMode> GraphicsModes();
bool GraphicsModeExists(int width, int height, int depth = 0, int hertz = 0);  // 0 = any
// depth 0 opens a window, otherwise full screen. hertz paces a window's frames in software
// when vertical sync is unavailable. Returns null when the mode cannot be opened.
TMax2DGraphics* Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
TMax2DGraphics* CurrentGraphics();  // null while no display is open
void EndGraphics();
int GraphicsWidth();
int GraphicsHeight();
void SetWindowTitle(const std::string& title);
// The picture the window system shows for the game's window (task bar, window switcher);
// kept for windows opened later. An empty pixmap leaves the system's default.
void SetWindowIcon(const TPixmap& icon);
// Switches the open window between windowed and desktop full screen in place (the drawing
// follows the new size). False when there is no display or the window system refuses.
bool SetFullScreen(bool fullScreen);
void MinimizeWindow();
// The window's size for displays opened from now on (0 x 0: the display's own size). The
// display keeps its size and is scaled into the window, keeping its shape.
void SetOpeningWindowSize(int w, int h);
// The window's size on the desktop; false without a window (headless).
bool WindowSize(int& w, int& h);
// The window is maximised: its size is the desktop's, not one the player chose.
bool WindowMaximized();
bool IsFullScreen();
// The desktop's size; false when it is not known (headless).
bool DesktopSize(int& w, int& h);
// A window without its frame and title bar (for this and later windows).
void SetWindowBorderless(bool borderless);
// sync 1: wait for vertical blank; 0: don't; -1: default (software pacing in a window).
void Flip(int sync = -1);
// Ends a pass that drew nothing: the window keeps the frame it shows, and the pass is paced
// as a frame the screen already shows (the window system's input cuts the wait short).
// Nothing happens without a window (headless).
void HoldFrame(int sync = -1);
// True when a window is open, where holding a frame saves its drawing, and drawing in full
// was not asked for.
bool HoldsFrames();
// Draws every pass in full as a screen without rest would: no pass is held and no layer is
// kept (HoldsFrames and ScreenLayerFits answer false). The pictures must be the same either
// way; this is how that is checked, and what the saving is measured against.
void SetDrawInFull(bool inFull);
bool VSyncAvailable();

void SetVirtualResolution(float width, float height);
void SetViewport(int x, int y, int w, int h);
void GetViewport(int& x, int& y, int& w, int& h);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetClsColor(int r, int g, int b);
void Cls();

// The back buffer: a rectangle (virtual units) into a pixmap; the 1 x 1 form makes the
// back-end finish its queued drawing. A pixmap saves as PNG with SavePixmapPNG.
TPixmap GrabPixmap(int x, int y, int w, int h);
void GrabImage(const std::shared_ptr<TImage>& image, int x, int y, int frame = 0);
// Keeps what the back buffer holds so far as `image` (made, or remade, at the virtual
// screen's size), for a screen to draw in one go instead of the layers it drew. False,
// keeping nothing, when the display is scaled (the picture would not come back pixel for
// pixel) or there is no window.
bool GrabScreenLayer(std::shared_ptr<TImage>& image);
// True when the virtual screen covers the window pixel for pixel, where a kept layer
// comes back exactly as it was drawn.
bool ScreenLayerFits();

// --- Drawing state ---
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);  // clamped to 0..1, NaN gives 0
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float x, float y);
void GetScale(float& x, float& y);
void SetTransform(float degrees, float scaleX, float scaleY);
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
void SetLineWidth(float width);
float GetLineWidth();
void SetImageFont(const std::shared_ptr<TImageFont>& font);  // null: default font
std::shared_ptr<TImageFont> GetImageFont();

// --- Primitives (through origin, handle, scale and rotation) ---
void Plot(float x, float y);
void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel = true);
void DrawRect(float x, float y, float w, float h);
void DrawOval(float x, float y, float w, float h);
void DrawPoly(const std::vector<float>& xy);
void DrawText(std::string_view utf8, float x, float y);
int TextWidth(std::string_view utf8);
int TextHeight();
void DrawPixmap(const TPixmap& pixmap, int x, int y);

// --- Images ---
// Loaders return null when the file is missing or cannot be decoded; they never stop
// the program. Paths resolve case-insensitively.
std::shared_ptr<TImage> LoadImage(const std::string& path, int flags = -1);
std::shared_ptr<TImage> LoadImage(const TPixmap& pixmap, int flags = -1);
// Cells are cut left to right, top to bottom; null when the picture holds fewer than
// first + count cells.
std::shared_ptr<TImage> LoadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                                      int first, int count, int flags = -1);
std::shared_ptr<TImage> LoadAnimImage(const TPixmap& pixmap, int cellWidth, int cellHeight,
                                      int first, int count, int flags = -1);
std::shared_ptr<TImage> CreateImage(int width, int height, int frames = 1, int flags = -1);
int ImageWidth(const std::shared_ptr<TImage>& image);
int ImageHeight(const std::shared_ptr<TImage>& image);
void SetImageHandle(const std::shared_ptr<TImage>& image, float x, float y);
void MidHandleImage(const std::shared_ptr<TImage>& image);
void SetMaskColor(int r, int g, int b);
void AutoMidHandle(bool on);
bool AutoMidHandleOn();
// Gives write access to a frame's pixels; UnlockImage sends them to the display again.
TPixmap& LockImage(const std::shared_ptr<TImage>& image, int frame = 0);
void UnlockImage(const std::shared_ptr<TImage>& image, int frame = 0);

void DrawImage(const std::shared_ptr<TImage>& image, float x, float y, int frame = 0);
void DrawImageRect(const std::shared_ptr<TImage>& image, float x, float y, float w, float h,
                   int frame = 0);
void DrawSubImageRect(const std::shared_ptr<TImage>& image, float x, float y, float w, float h,
                      float sx, float sy, float sw, float sh, int frame = 0);
// Sends every frame to the display now rather than on first draw.
void PrecacheImage(const std::shared_ptr<TImage>& image);

// --- Image fonts ---
enum FontStyle { BOLDFONT = 1, ITALICFONT = 2, SMOOTHFONT = 4 };
std::shared_ptr<TImageFont> LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);

// --- Figures for the debug panel and tests ---
struct RenderStats {
    int drawCalls = 0;    // back-end draw calls in the last completed frame
    int quads = 0;        // quads submitted in the last completed frame
    int textures = 0;     // live textures
    long long textureBytes = 0;
};
RenderStats LastFrameStats();
