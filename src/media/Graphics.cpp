/*
 * Implements the immediate-mode 2D drawing API on one process-wide GraphicsContext. Each drawing
 * call reads the current TMax2DGraphics state (colour, blend, matrix, origin, handle), turns a
 * shape into a quad or fan, and adds it to the sprite batch, whose sink is the GLRenderer, or null
 * when headless. Graphics() must come first: it opens the renderer, probes vsync, builds the state
 * and sets the clip, and EndGraphics undoes it. In headless mode every draw is also kept as a
 * DrawRecord, and Flip swaps the current and last lists. With a window, Flip ends the batch, lets
 * the renderer skip a frame the screen already shows, and paces by swap interval or pacer.
 */
#include "media/Graphics.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "media/Clock.h"
#include "media/Events.h"
#include "media/FontText.h"
#include "media/GLRenderer.h"
#include "media/GraphicsInternal.h"
#include "media/HeadlessGraphics.h"
#include "media/Platform.h"
#include "media/RealWindow.h"

namespace media {

// Every function here reaches the shared state through this accessor; the context is built on the
// first call.
GraphicsContext& Gfx() {
    // Never destroyed: images and fonts may outlive everything else at exit.
    static GraphicsContext* context = new GraphicsContext();
    return *context;
}

// Null while no window is open: before Graphics(), in headless mode and after EndGraphics.
SDL_Window* CurrentSDLWindow() {
    const GraphicsContext& gfx = Gfx();
    return gfx.gl ? gfx.gl->Window() : nullptr;
}

// Leaves x and y unchanged when no renderer exists.
void WindowToDisplay(int& x, int& y) {
    const GraphicsContext& gfx = Gfx();
    if (gfx.gl) gfx.gl->WindowToDisplay(x, y);
}

// The flush runs first so geometry queued so far reaches the renderer before its drawable size and
// layout change.
void NoteWindowResized() {
    GraphicsContext& gfx = Gfx();
    if (!gfx.gl) return;
    gfx.batch.Flush();
    gfx.gl->SyncDrawableSize();
}

// Makes the next EndFrame draw and present even if its content matches the frame last shown.
void NoteScreenLost() {
    if (GraphicsContext& gfx = Gfx(); gfx.gl) gfx.gl->ScreenLost();
}

// Hands back the values ApplyClip last computed, in display pixels; they are not reset by
// EndGraphics.
void PhysicalClipRect(int& x, int& y, int& w, int& h) {
    const GraphicsContext& gfx = Gfx();
    x = gfx.clipX;
    y = gfx.clipY;
    w = gfx.clipW;
    h = gfx.clipH;
}

// Filled only in headless mode, as Record returns null otherwise; a later Record may grow the
// vector and Flip swaps it, so the span should not be kept across either.
std::span<const DrawRecord> CurrentFrameDraws() {
    const GraphicsContext& gfx = Gfx();
    return {gfx.current.data(), gfx.currentCount};
}

std::span<const DrawRecord> LastFrameDraws() {
    const GraphicsContext& gfx = Gfx();
    return {gfx.last.data(), gfx.lastCount};
}

long long FlipCount() { return Gfx().flips; }

// Headless only: returns null with a window or without open graphics, so callers must check. The
// vector only grows and currentCount marks its used prefix, so entries are rewritten in place;
// after a frame of 5 draws and a frame of 3, the vector still holds 5 entries with a count of 3.
// Colour, alpha, blend and transform are copied from the state at call time.
DrawRecord* Record(DrawKind kind, float x, float y, float w, float h) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.headless || !gfx.state) return nullptr;
    if (gfx.currentCount == gfx.current.size()) gfx.current.emplace_back();
    DrawRecord& r = gfx.current[gfx.currentCount++];
    const TMax2DGraphics& s = *gfx.state;
    r.kind = kind;
    r.image = nullptr;
    r.frame = 0;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    r.r = s.color_red;
    r.g = s.color_green;
    r.b = s.color_blue;
    r.alpha = s.color_alpha;
    r.blend = s.blend_mode;
    r.rotation = s.tform_rot;
    r.scaleX = s.tform_scale_x;
    r.scaleY = s.tform_scale_y;
    r.originX = s.origin_x;
    r.originY = s.origin_y;
    r.handleX = s.handle_x;
    r.handleY = s.handle_y;
    r.text.clear();  // keeps its capacity for the next frame
    return &r;
}

namespace {

// Applies the 2x2 matrix to the local point and adds the translation; at 90 degrees and scale 1
// the matrix is ix=0, iy=-1, jx=1, jy=0, so local (1, 0) lands at (tx, ty + 1).
void Transform(const TMax2DGraphics& s, float px, float py, float tx, float ty, float& ox, float& oy) {
    ox = tx + px * s.tform_ix + py * s.tform_iy;
    oy = ty + px * s.tform_jx + py * s.tform_jy;
}

// Exact compares work because rotation 0 and scale 1 give cos 0 = 1 and -sin 0 = -0.0f, which
// equals 0.0f, so the default state takes the untransformed path.
bool IdentityMatrix(const TMax2DGraphics& s) {
    return s.tform_ix == 1.0f && s.tform_iy == 0.0f && s.tform_jx == 0.0f && s.tform_jy == 1.0f;
}

// Caches the packed vertex colour used by every draw; it must run after any change to the colour
// or to alpha8.
void UpdateColour(GraphicsContext& gfx) {
    const TMax2DGraphics& s = *gfx.state;
    gfx.rgba = PackRGBA(s.color_red, s.color_green, s.color_blue, gfx.alpha8);
}

// The columns are the scaled x and y axes rotated by tform_rot degrees; rotation 0 with scale (2,
// 3) gives ix=2, jy=3 and iy=jx=0.
void UpdateMatrix(TMax2DGraphics& s) {
    const double radians = s.tform_rot * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
    s.tform_ix = c * s.tform_scale_x;
    s.tform_iy = -sn * s.tform_scale_y;
    s.tform_jx = sn * s.tform_scale_x;
    s.tform_jy = c * s.tform_scale_y;
}

// Computed in double and floored toward negative infinity; with 640 virtual units on 960 pixels,
// -1 maps to floor(-1.5) = -2.
int ToPhysical(double virtualUnits, int physicalSize, float virtualSize) {
    return static_cast<int>(std::floor(virtualUnits * physicalSize / virtualSize));
}

void ApplyClip(GraphicsContext& gfx) {
    TMax2DGraphics& s = *gfx.state;
    // Each edge of the virtual rectangle is divided by the scale and floored. The scale is
    // taken as the exact ratio of the sizes: dividing by the rounded float scale would
    // floor 133 / (1064 / 640) to 79 instead of 80 and shift the clip by a pixel.
    gfx.clipX = ToPhysical(s.viewport_x, s.g_width, s.vres_width);
    gfx.clipY = ToPhysical(s.viewport_y, s.g_height, s.vres_height);
    gfx.clipW = ToPhysical(s.viewport_w, s.g_width, s.vres_width);
    gfx.clipH = ToPhysical(s.viewport_h, s.g_height, s.vres_height);
    // Geometry queued under the old clip is sent before the clip changes.
    gfx.batch.Flush();
    // Headless keeps the numbers only for PhysicalClipRect.
    if (gfx.gl) gfx.gl->SetClip(gfx.clipX, gfx.clipY, gfx.clipW, gfx.clipH);
}

bool ProbeVSync(GLRenderer& gl, int refreshHertz) {
    // Swaps with a swap interval of 1 that come back much faster than the display
    // refreshes did not wait for it (a virtual X server, a driver that ignores it).
    if (!gl.Swap(1)) return false;
    // The probe receives the time after each swap, in milliseconds since the first; VSyncProbe
    // decides how many swaps it needs.
    VSyncProbe probe;
    probe.Reset(refreshHertz);
    const auto start = std::chrono::steady_clock::now();
    const auto now = [&] {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    };
    probe.Observe(now());
    while (!probe.Decided()) {
        // Only the first Swap's result is checked; the loop just times later swaps of cleared
        // frames.
        gl.Clear(0, 0, 0);
        gl.Swap(1);
        probe.Observe(now());
    }
    return probe.Working();
}

// The surface wraps the icon's own pixel buffer without a copy, so gfx.icon must stay alive while
// it exists; it is freed right after SDL_SetWindowIcon.
void ApplyWindowIcon(GraphicsContext& gfx) {
    if (!gfx.gl || gfx.icon.Empty()) return;
    TPixmap& icon = gfx.icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.pitch, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // the window keeps the system's icon
    SDL_SetWindowIcon(gfx.gl->Window(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// Emits the corners top-left, top-right, bottom-right, bottom-left of the local rectangle (x0,
// y0)-(x1, y1) moved by (tx, ty). Without rotation or scale, snap shifts the whole quad so its
// top-left corner lands on a whole pixel while the width stays exact: ax 10.6 moves by 0.4 to 11
// and bx 42.6 to 43.
void EmitQuad(const TextureHandle* texture, float x0, float y0, float x1, float y1, float tx,
              float ty, float u0, float v0, float u1, float v1, bool snap) {
    GraphicsContext& gfx = Gfx();
    const TMax2DGraphics& s = *gfx.state;
    float xy[8];
    if (IdentityMatrix(s)) {
        float ax = tx + x0, ay = ty + y0, bx = tx + x1, by = ty + y1;
        if (snap) {
            const float dx = std::floor(ax + 0.5f) - ax, dy = std::floor(ay + 0.5f) - ay;
            ax += dx; bx += dx; ay += dy; by += dy;
        }
        xy[0] = ax; xy[1] = ay; xy[2] = bx; xy[3] = ay;
        xy[4] = bx; xy[5] = by; xy[6] = ax; xy[7] = by;
    } else {
        Transform(s, x0, y0, tx, ty, xy[0], xy[1]);
        Transform(s, x1, y0, tx, ty, xy[2], xy[3]);
        Transform(s, x1, y1, tx, ty, xy[4], xy[5]);
        Transform(s, x0, y1, tx, ty, xy[6], xy[7]);
    }
    gfx.batch.AddQuad(texture, s.blend_mode, xy, u0, v0, u1, v1, gfx.rgba);
}

}  // namespace media

using media::Gfx;
using media::GraphicsContext;

// --- Display ---

std::vector<TGraphicsMode> GraphicsModes() {
    // Headless returns a fixed list at depth 32 and 60 Hz. Otherwise each mode of each display is
    // read; 24 or more bits count as 32, an unknown refresh rate (0) as 60, and modes equal after
    // that mapping are kept once, so the same 1920x1080 mode on two monitors appears once.
    std::vector<TGraphicsMode> modes;
    if (CurrentMediaBackend() == MediaBackend::Headless) {
        // A plain desktop monitor, so that mode choice runs the same way in tests.
        for (const auto& [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}})
            modes.push_back({w, h, 32, 60});
        return modes;
    }
    // Paired with the SDL_QuitSubSystem below so modes can be listed before any window exists.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return modes;
    const int displays = SDL_GetNumVideoDisplays();
    for (int d = 0; d < displays; ++d) {
        for (int m = 0; m < SDL_GetNumDisplayModes(d); ++m) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(d, m, &mode) != 0) continue;
            const int bits = SDL_BITSPERPIXEL(mode.format);
            const TGraphicsMode g{mode.w, mode.h, bits >= 24 ? 32 : bits, mode.refresh_rate ? mode.refresh_rate : 60};
            if (std::none_of(modes.begin(), modes.end(), [&](const TGraphicsMode& o) {
                    return o.width == g.width && o.height == g.height && o.depth == g.depth && o.hertz == g.hertz;
                }))
                modes.push_back(g);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return modes;
}

// A zero argument matches any value, so (0, 0, 32, 0) asks whether any 32-bit mode exists; every
// call enumerates the modes afresh.
bool GraphicsModeExists(int width, int height, int depth, int hertz) {
    for (const TGraphicsMode& m : GraphicsModes()) {
        if ((width == 0 || m.width == width) && (height == 0 || m.height == height) &&
            (depth == 0 || m.depth == depth) && (hertz == 0 || m.hertz == hertz))
            return true;
    }
    return false;
}

TMax2DGraphics* Graphics(int width, int height, int depth, int hertz, int flags) {
    (void)flags;
    GraphicsContext& gfx = Gfx();
    // Any open graphics are closed first, so a failed call leaves none open.
    if (gfx.state) EndGraphics();
    if (width <= 0 || height <= 0) return nullptr;
    gfx.headless = CurrentMediaBackend() == MediaBackend::Headless;
    // Any nonzero depth selects full screen.
    gfx.fullScreen = depth != 0;
    gfx.hertz = hertz;
    if (!gfx.headless) {
        gfx.gl = media::GLRenderer::Open(width, height, gfx.fullScreen, gfx.title, gfx.openingWindowW,
                                         gfx.openingWindowH);
        // The state is created only after the window opens, so a failed open returns null with
        // gfx.state still empty.
        if (!gfx.gl) return nullptr;
        if (gfx.borderless) SDL_SetWindowBordered(gfx.gl->Window(), SDL_FALSE);
        media::ApplyWindowIcon(gfx);
        // The probe swaps frames with interval 1 before anything is drawn; its answer decides
        // whether Flip asks for vsync or paces frames itself.
        gfx.vsyncAvailable = media::ProbeVSync(*gfx.gl, gfx.gl->RefreshHertz());
        if (gfx.fullScreen) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(gfx.gl->Window(), &ww, &wh);
            // In full screen the pointer starts at the window's centre.
            SDL_WarpMouseInWindow(gfx.gl->Window(), ww / 2, wh / 2);
        }
        // From here batched geometry goes to this renderer.
        gfx.batch.SetSink(gfx.gl.get());
    } else {
        gfx.vsyncAvailable = false;
        gfx.batch.SetSink(nullptr);
    }
    // A fresh state starts with the virtual resolution and viewport equal to the physical size,
    // full alpha, and the clip applied once.
    gfx.state = std::make_unique<TMax2DGraphics>();
    TMax2DGraphics& s = *gfx.state;
    s.g_width = width;
    s.g_height = height;
    s.vres_width = static_cast<float>(width);
    s.vres_height = static_cast<float>(height);
    s.viewport_w = width;
    s.viewport_h = height;
    gfx.alpha8 = 255;
    media::UpdateColour(gfx);
    media::ApplyClip(gfx);
    gfx.pacer.Reset();
    gfx.currentCount = gfx.lastCount = 0;
    gfx.flips = 0;
    return gfx.state.get();
}

TMax2DGraphics* CurrentGraphics() { return Gfx().state.get(); }

// The batch's last geometry is ended while the sink still exists, then the sink is cleared before
// the renderer is destroyed.
void EndGraphics() {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    gfx.batch.EndFrame();
    gfx.batch.SetSink(nullptr);
    gfx.gl.reset();  // textures of the old context are re-made on their next draw
    gfx.state.reset();
}

int GraphicsWidth() { return Gfx().state ? Gfx().state->g_width : 0; }
int GraphicsHeight() { return Gfx().state ? Gfx().state->g_height : 0; }

// Only RGBA8 pixmaps are kept; any other format stores an empty pixmap, which ApplyWindowIcon
// ignores. The stored icon is also applied to windows opened later by Graphics().
void SetWindowIcon(const TPixmap& icon) {
    GraphicsContext& gfx = Gfx();
    gfx.icon = icon.format == PixelFormat::RGBA8 ? icon : TPixmap();
    if (gfx.gl) media::ApplyWindowIcon(gfx);
}

// Kept so later windows open with the same title.
void SetWindowTitle(const std::string& title) {
    GraphicsContext& gfx = Gfx();
    gfx.title = title;
    if (gfx.gl) SDL_SetWindowTitle(gfx.gl->Window(), title.c_str());
}

// Negative sizes become 0, which Open reads as the display's size.
void SetOpeningWindowSize(int w, int h) {
    GraphicsContext& gfx = Gfx();
    gfx.openingWindowW = std::max(0, w);
    gfx.openingWindowH = std::max(0, h);
}

// Without a window it returns false and leaves w and h untouched.
bool WindowSize(int& w, int& h) {
    const GraphicsContext& gfx = Gfx();
    if (!gfx.gl) return false;
    SDL_GetWindowSize(gfx.gl->Window(), &w, &h);
    return w > 0 && h > 0;
}

bool WindowMaximized() {
    const GraphicsContext& gfx = Gfx();
    return gfx.gl && (SDL_GetWindowFlags(gfx.gl->Window()) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool IsFullScreen() { return Gfx().state && Gfx().fullScreen; }

bool DesktopSize(int& w, int& h) {
    if (CurrentMediaBackend() == MediaBackend::Headless) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_DisplayMode mode;
    // Uses the display holding the window, or display 0 when none is open or SDL reports an error
    // (a negative index).
    const int display = Gfx().gl ? std::max(0, SDL_GetWindowDisplayIndex(Gfx().gl->Window())) : 0;
    const bool known = SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0;
    if (known) {
        w = mode.w;
        h = mode.h;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known;
}

// Stored so the next Graphics() window is opened the same way.
void SetWindowBorderless(bool borderless) {
    GraphicsContext& gfx = Gfx();
    gfx.borderless = borderless;
    if (gfx.gl) SDL_SetWindowBordered(gfx.gl->Window(), borderless ? SDL_FALSE : SDL_TRUE);
}

namespace media {
void RefuseFullScreen(bool refuse) { Gfx().refuseFullScreen = refuse; }
}  // namespace media

// Headless has no window to change, so the request succeeds unless RefuseFullScreen(true) was
// called. With a window, full screen takes the desktop size and the drawable size is then
// followed.
bool SetFullScreen(bool fullScreen) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return false;
    if (fullScreen && gfx.headless && gfx.refuseFullScreen) return false;
    if (gfx.gl && SDL_SetWindowFullscreen(gfx.gl->Window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    gfx.fullScreen = fullScreen;
    if (gfx.gl) gfx.gl->SyncDrawableSize();
    return true;
}

void MinimizeWindow() {
    GraphicsContext& gfx = Gfx();
    if (gfx.gl) SDL_MinimizeWindow(gfx.gl->Window());
}

namespace {
// sync above 0 asks for vsync; a negative sync asks for it only in full screen with a requested
// rate; 0 never does.
bool WantsVSync(const GraphicsContext& gfx, int sync) {
    return sync > 0 || (sync < 0 && gfx.fullScreen && gfx.hertz != 0);
}

// The rate frames are paced at by the game itself (0: by the swap).
int SoftHertz(const GraphicsContext& gfx, int sync) {
    // When vsync is wanted but the probe found it not working, frames are paced at the monitor
    // rate rather than swapped unthrottled. Windowed with sync -1 and hertz 60 gives 60; sync 1
    // with working vsync gives 0.
    if (WantsVSync(gfx, sync) && !gfx.vsyncAvailable) return gfx.gl->RefreshHertz();  // not spinning
    if (sync < 0 && !gfx.fullScreen) return gfx.hertz;
    return 0;
}

// The screen already shows the frame: nothing is drawn or presented. The game waits for the
// time the next frame is due, as a swap would have, but the window system (a click, a key, a
// move of the pointer) wakes it at once, and the frame answering it is then presented
// without waiting for the schedule.
void WaitAsShown(GraphicsContext& gfx, int softHertz) {
    // Without a soft rate the pacer uses the refresh rate, so an unchanged frame still takes about
    // one refresh.
    gfx.pacer.SetHertz(softHertz > 0 ? softHertz : gfx.gl->RefreshHertz());
    const int ahead = gfx.pacer.Advance();
    if (ahead > 0 && WaitForWindowEvent(ahead)) gfx.pacer.Reset();
}
}  // namespace

// Frames are held only with a real window and while drawInFull is off.
bool HoldsFrames() {
    const GraphicsContext& gfx = Gfx();
    return gfx.state && !gfx.headless && gfx.gl && !gfx.drawInFull;
}

void SetDrawInFull(bool inFull) { Gfx().drawInFull = inFull; }

// Used in place of drawing a frame: waits as if the unchanged frame had been shown.
void HoldFrame(int sync) {
    GraphicsContext& gfx = Gfx();
    if (!HoldsFrames()) return;
    WaitAsShown(gfx, SoftHertz(gfx, sync));
}

void Flip(int sync) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    gfx.batch.EndFrame();
    if (gfx.headless) {
        // The finished list becomes the last one and the old last list is reused for the next
        // frame.
        std::swap(gfx.current, gfx.last);
        gfx.lastCount = gfx.currentCount;
        gfx.currentCount = 0;
        ++gfx.flips;
        return;
    }
    if (gfx.pixelsLetGo) {
        // Freed picture pixels sit between live blocks of the heap; without a trim the
        // process would keep holding the memory.
        gfx.pixelsLetGo = false;
        malloc_trim(0);
    }
    // Both are worked out before EndFrame so the skipped-frame path can pace the same way.
    const bool wantVSync = WantsVSync(gfx, sync);
    const int softHertz = SoftHertz(gfx, sync);
    // False means the ledger found the screen already shows this frame: no swap and no flip count.
    if (!gfx.gl->EndFrame()) {
        WaitAsShown(gfx, softHertz);
        return;
    }
    // In full screen the display does not run frames ahead of the input.
    if (gfx.fullScreen) gfx.gl->FinishDrawing();
    // With soft pacing the wait comes before the swap; otherwise the swap paces frames and the
    // pacer's schedule is reset.
    if (softHertz > 0) {
        gfx.pacer.SetHertz(softHertz);
        gfx.pacer.Wait();
    } else {
        gfx.pacer.Reset();
    }
    // Interval 1 is asked only when vsync is wanted and working; if setting it fails while wanted,
    // vsync is marked unavailable and SoftHertz paces later frames at the refresh rate.
    if (!gfx.gl->Swap(wantVSync && gfx.vsyncAvailable ? 1 : 0) && wantVSync) gfx.vsyncAvailable = false;
    ++gfx.flips;
}

bool VSyncAvailable() { return Gfx().vsyncAvailable; }

void SetVirtualResolution(float width, float height) {
    GraphicsContext& gfx = Gfx();
    // The negated compares also reject NaN sizes.
    if (!gfx.state || !(width > 0.0f) || !(height > 0.0f)) return;
    TMax2DGraphics& s = *gfx.state;
    gfx.batch.Flush();
    s.vres_width = width;
    s.vres_height = height;
    // Maps physical to virtual units; a 1280-pixel-wide display with 640 virtual units gives 0.5.
    s.vres_mousexscale = width / s.g_width;
    s.vres_mouseyscale = height / s.g_height;
    if (gfx.gl) gfx.gl->SetProjection(width, height, s.g_width, s.g_height);
    // The clip is recomputed because the ratio between virtual and physical units changed.
    media::ApplyClip(gfx);
}

void SetViewport(int x, int y, int w, int h) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    TMax2DGraphics& s = *gfx.state;
    // An unchanged viewport returns early, avoiding the batch flush in ApplyClip.
    if (s.viewport_x == x && s.viewport_y == y && s.viewport_w == w && s.viewport_h == h) return;
    s.viewport_x = x;
    s.viewport_y = y;
    s.viewport_w = w;
    s.viewport_h = h;
    media::ApplyClip(gfx);
}

void GetViewport(int& x, int& y, int& w, int& h) {
    const TMax2DGraphics* s = CurrentGraphics();
    x = s ? s->viewport_x : 0;
    y = s ? s->viewport_y : 0;
    w = s ? s->viewport_w : 0;
    h = s ? s->viewport_h : 0;
}

void SetOrigin(float x, float y) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->origin_x = x;
        s->origin_y = y;
    }
}

void GetOrigin(float& x, float& y) {
    const TMax2DGraphics* s = CurrentGraphics();
    x = s ? s->origin_x : 0.0f;
    y = s ? s->origin_y : 0.0f;
}

// Takes effect at the next Cls; values are clamped to 0-255.
void SetClsColor(int r, int g, int b) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->clscolor_red = std::clamp(r, 0, 255);
        s->clscolor_green = std::clamp(g, 0, 255);
        s->clscolor_blue = std::clamp(b, 0, 255);
    }
}

void Cls() {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    // Flushed so earlier draws come before the clear; headless has nothing to clear.
    gfx.batch.Flush();
    if (gfx.gl) gfx.gl->Clear(gfx.state->clscolor_red, gfx.state->clscolor_green, gfx.state->clscolor_blue);
}

// The virtual rectangle is converted to display pixels with at least 1 pixel per side; at 640
// virtual units on 1280 pixels, w=3 becomes 6. Headless returns a pixmap filled with the clear
// colour.
TPixmap GrabPixmap(int x, int y, int w, int h) {
    GraphicsContext& gfx = Gfx();
    TPixmap out;
    if (!gfx.state || w <= 0 || h <= 0) return out;
    const TMax2DGraphics& s = *gfx.state;
    const int px = media::ToPhysical(x, s.g_width, s.vres_width);
    const int py = media::ToPhysical(y, s.g_height, s.vres_height);
    const int pw = std::max(1, media::ToPhysical(w, s.g_width, s.vres_width));
    const int ph = std::max(1, media::ToPhysical(h, s.g_height, s.vres_height));
    // Pending geometry is sent to the renderer before the pixels are read.
    gfx.batch.Flush();
    if (gfx.gl) {
        gfx.gl->ReadPixels(px, py, pw, ph, out);
        // The back buffer's alpha is whatever blending left there; a grab is a picture.
        for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
        return out;
    }
    out = TPixmap::Create(pw, ph, PixelFormat::RGBA8);
    const std::uint32_t argb = 0xFF000000u | (static_cast<std::uint32_t>(s.clscolor_red) << 16) |
                               (static_cast<std::uint32_t>(s.clscolor_green) << 8) |
                               static_cast<std::uint32_t>(s.clscolor_blue);
    for (int yy = 0; yy < ph; ++yy)
        for (int xx = 0; xx < pw; ++xx) out.WritePixel(xx, yy, argb);
    return out;
}

void GrabImage(const std::shared_ptr<TImage>& image, int x, int y, int frame) {
    // An out-of-range frame or empty grab leaves the image unchanged.
    if (!image || frame < 0 || frame >= image->FrameCount()) return;
    const TPixmap grabbed = GrabPixmap(x, y, image->width, image->height);
    if (grabbed.Empty()) return;
    media::KeepPixels(*image);
    TPixmap& target = image->pixmaps[frame];
    // A frame of another size or format is replaced by a new RGBA8 pixmap.
    if (target.width != image->width || target.height != image->height || target.format != PixelFormat::RGBA8)
        target = TPixmap::Create(image->width, image->height, PixelFormat::RGBA8);
    // The grab is in display pixels; with a virtual resolution it is resampled to the frame.
    for (int yy = 0; yy < image->height; ++yy)
        for (int xx = 0; xx < image->width; ++xx)
            target.WritePixel(xx, yy, grabbed.ReadPixel(xx * grabbed.width / image->width,
                                                        yy * grabbed.height / image->height));
    // Resampling is nearest pixel: grabbed 64 wide into a 32-wide frame, xx=5 reads column 10.
    image->dirty = true;
}

// True only when virtual, logical and drawable sizes are the same whole numbers, so one display
// pixel maps to one image pixel; a virtual width of 640.5 fails.
bool ScreenLayerFits() {
    const GraphicsContext& gfx = Gfx();
    if (!gfx.state || !gfx.gl || gfx.drawInFull) return false;
    const TMax2DGraphics& s = *gfx.state;
    const int w = static_cast<int>(s.vres_width), h = static_cast<int>(s.vres_height);
    return s.vres_width == static_cast<float>(w) && s.vres_height == static_cast<float>(h) && s.g_width == w &&
           s.g_height == h && gfx.gl->DrawableWidth() == w && gfx.gl->DrawableHeight() == h;
}

bool GrabScreenLayer(std::shared_ptr<TImage>& image) {
    if (!ScreenLayerFits()) return false;
    const TMax2DGraphics& s = *Gfx().state;
    const int w = static_cast<int>(s.vres_width), h = static_cast<int>(s.vres_height);
    TPixmap grabbed = GrabPixmap(0, 0, w, h);
    if (grabbed.width != w || grabbed.height != h) return false;
    // An image of the right size and one frame is reused; otherwise a new one replaces it.
    if (!image || image->width != w || image->height != h || image->FrameCount() != 1) {
        image = CreateImage(w, h, 1, 0);  // sampled texel for pixel, never blurred
        if (!image) return false;
        SetImageHandle(image, 0, 0);
    }
    media::KeepPixels(*image);
    // The grabbed pixmap is moved in rather than copied pixel by pixel.
    image->pixmaps[0] = std::move(grabbed);
    image->dirty = true;
    return true;
}

// --- Drawing state ---

void SetColor(int r, int g, int b) {
    // The packed colour is refreshed so the next draw uses it.
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    gfx.state->color_red = std::clamp(r, 0, 255);
    gfx.state->color_green = std::clamp(g, 0, 255);
    gfx.state->color_blue = std::clamp(b, 0, 255);
    media::UpdateColour(gfx);
}

void GetColor(int& r, int& g, int& b) {
    const TMax2DGraphics* s = CurrentGraphics();
    // White is reported when no graphics are open.
    r = s ? s->color_red : 255;
    g = s ? s->color_green : 255;
    b = s ? s->color_blue : 255;
}

void SetAlpha(float alpha) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    // NaN and negatives become 0 and values above 1 become 1.
    if (std::isnan(alpha) || alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    gfx.state->color_alpha = alpha;
    // Truncates: alpha 0.5 gives 127.
    gfx.alpha8 = static_cast<std::uint8_t>(alpha * 255.0f);
    media::UpdateColour(gfx);
}

float GetAlpha() { return CurrentGraphics() ? CurrentGraphics()->color_alpha : 1.0f; }

void SetBlend(int mode) {
    if (TMax2DGraphics* s = CurrentGraphics()) s->blend_mode = mode;
}

// MASKBLEND is reported when no graphics are open.
int GetBlend() { return CurrentGraphics() ? CurrentGraphics()->blend_mode : MASKBLEND; }

void SetRotation(float degrees) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->tform_rot = degrees;
        media::UpdateMatrix(*s);
    }
}

float GetRotation() { return CurrentGraphics() ? CurrentGraphics()->tform_rot : 0.0f; }

void SetScale(float x, float y) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->tform_scale_x = x;
        s->tform_scale_y = y;
        media::UpdateMatrix(*s);
    }
}

void GetScale(float& x, float& y) {
    const TMax2DGraphics* s = CurrentGraphics();
    x = s ? s->tform_scale_x : 1.0f;
    y = s ? s->tform_scale_y : 1.0f;
}

void SetTransform(float degrees, float scaleX, float scaleY) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->tform_rot = degrees;
        s->tform_scale_x = scaleX;
        s->tform_scale_y = scaleY;
        // Sets rotation and both scales with one matrix rebuild.
        media::UpdateMatrix(*s);
    }
}

void SetHandle(float x, float y) {
    if (TMax2DGraphics* s = CurrentGraphics()) {
        s->handle_x = x;
        s->handle_y = y;
    }
}

void GetHandle(float& x, float& y) {
    const TMax2DGraphics* s = CurrentGraphics();
    x = s ? s->handle_x : 0.0f;
    y = s ? s->handle_y : 0.0f;
}

void SetLineWidth(float width) {
    // Stored as given; DrawLine draws at least 1 pixel wide.
    if (TMax2DGraphics* s = CurrentGraphics()) s->line_width = width;
}

float GetLineWidth() { return CurrentGraphics() ? CurrentGraphics()->line_width : 1.0f; }

void SetImageFont(const std::shared_ptr<TImageFont>& font) {
    if (TMax2DGraphics* s = CurrentGraphics()) s->image_font = font;
}

std::shared_ptr<TImageFont> GetImageFont() {
    const TMax2DGraphics* s = CurrentGraphics();
    // Falls back to the default font when none is set or no graphics are open.
    if (s && s->image_font) return s->image_font;
    return media::DefaultFont();
}

// --- Primitives ---

void Plot(float x, float y) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    media::Record(media::DrawKind::Plot, x, y, 1, 1);
    const TMax2DGraphics& s = *gfx.state;
    // A one-pixel quad at origin plus position; handle and matrix are not applied.
    const float px = s.origin_x + x, py = s.origin_y + y;
    const float xy[8] = {px, py, px + 1, py, px + 1, py + 1, px, py + 1};
    gfx.batch.AddQuad(nullptr, s.blend_mode, xy, 0, 0, 0, 0, gfx.rgba);
}

void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    media::Record(media::DrawKind::Line, x1, y1, x2, y2);
    const TMax2DGraphics& s = *gfx.state;
    const float tx = s.origin_x + x1, ty = s.origin_y + y1;
    float ax, ay, bx, by;
    // Both endpoints are offset by the handle and transformed. Horizontal (0,0)-(4,0), width 1, no
    // last pixel: a=(0.5,0.5), b=(4.5,0.5), direction (1,0), so the quad runs x 0 to 4, y 0 to 1,
    // covering pixels 0-3; with the last pixel it reaches x 5.
    media::Transform(s, -s.handle_x, -s.handle_y, tx, ty, ax, ay);
    media::Transform(s, x2 - x1 - s.handle_x, y2 - y1 - s.handle_y, tx, ty, bx, by);
    // Endpoints are pixel centres; the line covers half a pixel beyond the first and,
    // when asked, beyond the last one.
    ax += 0.5f; ay += 0.5f; bx += 0.5f; by += 0.5f;
    float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    } else {
        // A zero-length line draws nothing, or a 1x1 square when the last pixel is wanted.
        if (!drawLastPixel) return;
        dx = 1.0f;
        dy = 0.0f;
    }
    const float half = std::max(s.line_width, 1.0f) * 0.5f;
    const float end = drawLastPixel ? 0.5f : -0.5f;
    const float sx = ax - dx * 0.5f, sy = ay - dy * 0.5f;
    const float ex = bx + dx * end, ey = by + dy * end;
    const float nx = -dy * half, ny = dx * half;
    const float xy[8] = {sx + nx, sy + ny, ex + nx, ey + ny, ex - nx, ey - ny, sx - nx, sy - ny};
    gfx.batch.AddQuad(nullptr, s.blend_mode, xy, 0, 0, 0, 0, gfx.rgba);
}

void DrawRect(float x, float y, float w, float h) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    media::Record(media::DrawKind::Rect, x, y, w, h);
    const TMax2DGraphics& s = *gfx.state;
    // A filled rectangle offset by the handle and transformed.
    media::EmitQuad(nullptr, -s.handle_x, -s.handle_y, w - s.handle_x, h - s.handle_y,
                    s.origin_x + x, s.origin_y + y, 0, 0, 0, 0);
}

void DrawOval(float x, float y, float w, float h) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    media::Record(media::DrawKind::Oval, x, y, w, h);
    const TMax2DGraphics& s = *gfx.state;
    constexpr int kMaxSegments = 128;
    const float rx = w * 0.5f, ry = h * 0.5f;
    const float cx = rx - s.handle_x, cy = ry - s.handle_y;
    const float size = (std::fabs(rx * s.tform_scale_x) + std::fabs(ry * s.tform_scale_y));
    // Segments follow the scaled radii, clamped to 12-128; a 100x60 oval at scale 1 gives 50 + 30
    // = 80.
    const int segments = std::clamp(static_cast<int>(size), 12, kMaxSegments);
    float xy[kMaxSegments * 2];
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / segments;
        media::Transform(s, cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a)),
                         s.origin_x + x, s.origin_y + y, xy[i * 2], xy[i * 2 + 1]);
    }
    gfx.batch.AddFan(nullptr, s.blend_mode, xy, segments, gfx.rgba);
}

void DrawPoly(const std::vector<float>& xy) {
    GraphicsContext& gfx = Gfx();
    // Needs at least three points; an odd trailing value is ignored. The record keeps the first
    // point and the point count.
    if (!gfx.state || xy.size() < 6) return;
    media::Record(media::DrawKind::Poly, xy[0], xy[1], static_cast<float>(xy.size() / 2), 0);
    const TMax2DGraphics& s = *gfx.state;
    static std::vector<float> points;  // grows to the largest polygon once, then reused
    const int count = static_cast<int>(xy.size() / 2);
    if (points.size() < xy.size()) points.resize(xy.size());
    for (int i = 0; i < count; ++i)
        media::Transform(s, xy[i * 2] - s.handle_x, xy[i * 2 + 1] - s.handle_y, s.origin_x, s.origin_y,
                         points[i * 2], points[i * 2 + 1]);
    // The points are drawn as a fan from the first point, translated by the origin only.
    gfx.batch.AddFan(nullptr, s.blend_mode, points.data(), count, gfx.rgba);
}

void DrawText(std::string_view utf8, float x, float y) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    // In headless mode the record also keeps the text and its measured size.
    if (media::DrawRecord* r = media::Record(media::DrawKind::Text, x, y, 0, 0)) {
        r->text.assign(utf8.data(), utf8.size());
        r->w = static_cast<float>(TextWidth(utf8));
        r->h = static_cast<float>(TextHeight());
    }
    GetImageFont()->Draw(utf8, x, y);
}

int TextWidth(std::string_view utf8) {
    const TMax2DGraphics* s = CurrentGraphics();
    // Same fallback to the default font as GetImageFont.
    TImageFont& font = s && s->image_font ? *s->image_font : *media::DefaultFont();
    return media::MeasureText(font, utf8);
}

int TextHeight() {
    const TMax2DGraphics* s = CurrentGraphics();
    return s && s->image_font ? s->image_font->Height() : media::DefaultFont()->Height();
}

void DrawPixmap(const TPixmap& pixmap, int x, int y) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state || pixmap.Empty()) return;
    media::Record(media::DrawKind::Pixmap, static_cast<float>(x), static_cast<float>(y),
                  static_cast<float>(pixmap.width), static_cast<float>(pixmap.height));
    // The pixmap is copied into one reused scratch image and uploaded on each call since it is
    // marked dirty.
    TImage& scratch = gfx.pixmapScratch;
    scratch.width = pixmap.width;
    scratch.height = pixmap.height;
    scratch.flags = 0;
    scratch.pixmaps.resize(1);
    if (pixmap.format == PixelFormat::RGBA8)
        scratch.pixmaps[0] = pixmap;  // copy-assignment keeps the old buffer when it fits
    else
        scratch.pixmaps[0] = pixmap.Convert(PixelFormat::RGBA8);
    scratch.dirty = true;
    const media::TextureHandle* texture = media::PrepareTexture(scratch);
    if (!texture) return;
    // Unscaled and unrotated: the pixmap's pixels land as they are.
    const TMax2DGraphics& s = *gfx.state;
    // Handle, rotation and scale are not applied; the colour and blend still are.
    const media::FrameRect& f = texture->frames[0];
    const float px = s.origin_x + x, py = s.origin_y + y;
    const float xy[8] = {px, py, px + pixmap.width, py, px + pixmap.width, py + pixmap.height, px, py + pixmap.height};
    gfx.batch.AddQuad(texture, s.blend_mode, xy, f.u0, f.v0, f.u1, f.v1, gfx.rgba);
}

// --- Images ---

void DrawImage(const std::shared_ptr<TImage>& image, float x, float y, int frame) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state || !image || frame < 0 || frame >= image->FrameCount()) return;
    if (media::DrawRecord* r = media::Record(media::DrawKind::Image, x, y, static_cast<float>(image->width),
                                             static_cast<float>(image->height))) {
        r->image = image.get();
        r->frame = frame;
        r->handleX = image->handle_x;
        r->handleY = image->handle_y;
    }
    const media::TextureHandle* texture = media::PrepareTexture(*image);
    if (!texture) return;
    const TMax2DGraphics& s = *gfx.state;
    const media::FrameRect& f = texture->frames[frame];
    // The image's own handle is used, not the state's.
    const float x0 = -image->handle_x, y0 = -image->handle_y;
    media::EmitQuad(texture, x0, y0, x0 + image->width, y0 + image->height, s.origin_x + x,
                    s.origin_y + y, f.u0, f.v0, f.u1, f.v1);
}

void DrawImageRect(const std::shared_ptr<TImage>& image, float x, float y, float w, float h, int frame) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state || !image || frame < 0 || frame >= image->FrameCount()) return;
    if (media::DrawRecord* r = media::Record(media::DrawKind::Image, x, y, w, h)) {
        r->image = image.get();
        r->frame = frame;
        r->handleX = image->handle_x;
        r->handleY = image->handle_y;
    }
    const media::TextureHandle* texture = media::PrepareTexture(*image);
    if (!texture) return;
    const TMax2DGraphics& s = *gfx.state;
    const media::FrameRect& f = texture->frames[frame];
    const float x0 = -image->handle_x, y0 = -image->handle_y;
    // The frame is stretched to w x h.
    media::EmitQuad(texture, x0, y0, x0 + w, y0 + h, s.origin_x + x, s.origin_y + y, f.u0, f.v0, f.u1, f.v1);
}

void DrawSubImageRect(const std::shared_ptr<TImage>& image, float x, float y, float w, float h, float sx,
                      float sy, float sw, float sh, int frame) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state || !image || frame < 0 || frame >= image->FrameCount()) return;
    if (media::DrawRecord* r = media::Record(media::DrawKind::Image, x, y, w, h)) {
        r->image = image.get();
        r->frame = frame;
        r->handleX = 0;
        r->handleY = 0;
    }
    const media::TextureHandle* texture = media::PrepareTexture(*image);
    if (!texture) return;
    const TMax2DGraphics& s = *gfx.state;
    const media::FrameRect& f = texture->frames[frame];
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    // Source pixels are offset by the frame's place in the texture and divided by its size: frame
    // at x 64 in a 256-wide texture with sx 8, sw 16 gives u 0.28125 to 0.34375. No handle is
    // applied.
    media::EmitQuad(texture, 0, 0, w, h, s.origin_x + x, s.origin_y + y, (f.x + sx) / tw, (f.y + sy) / th,
                    (f.x + sx + sw) / tw, (f.y + sy + sh) / th);
}

void PrecacheImage(const std::shared_ptr<TImage>& image) {
    // Uploads now rather than at the image's first draw.
    if (image) media::PrepareTexture(*image);
}

RenderStats LastFrameStats() {
    const GraphicsContext& gfx = Gfx();
    RenderStats stats;
    // Counts come from the last finished batch frame; texture counts are those live now.
    stats.drawCalls = gfx.batch.LastDrawCalls();
    stats.quads = gfx.batch.LastQuads();
    stats.textures = media::LiveTextureCount();
    stats.textureBytes = media::LiveTextureBytes();
    return stats;
}
