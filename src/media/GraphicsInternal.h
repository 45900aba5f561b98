#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/FramePacer.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/SpriteBatch.h"
#include "media/TextureHandle.h"

// State shared by the drawing functions, images and fonts of the media layer.
namespace media {

class GLRenderer;

struct GraphicsContext {
    std::unique_ptr<TMax2DGraphics> state;  // null while no display is open
    bool headless = false;
    bool fullScreen = false;
    int hertz = 0;
    std::unique_ptr<GLRenderer> gl;
    SpriteBatch batch;
    FramePacer pacer;
    VSyncProbe vsyncProbe;
    bool vsyncAvailable = false;
    std::uint8_t alpha8 = 255;      // the alpha the back-end uses: alpha x 255, truncated
    std::uint32_t rgba = 0xFFFFFFFFu;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // physical
    std::string title = "Quellmarch";
    int openingWindowW = 0, openingWindowH = 0;  // size of the next window; 0: the display's
    bool borderless = false;
    bool refuseFullScreen = false;  // headless: full screen fails, as a window system may make it
    TPixmap icon;  // RGBA8; empty: the system's default

    // Headless records: slots are reused from frame to frame so recording does not allocate.
    std::vector<DrawRecord> current, last;
    std::size_t currentCount = 0, lastCount = 0;
    long long flips = 0;

    TImage pixmapScratch;  // texture for DrawPixmap
    bool pixelsLetGo = false;  // pictures released pixels since the last flip
    bool drawInFull = false;   // every pass drawn, no layer kept (SetDrawInFull)
};

GraphicsContext& Gfx();
// The generation of the GL context in use (0 in headless mode or with no display).
int ContextGeneration();

// A picture read from a file lets its pixels go once they are in a texture, and reads the
// file again when they are needed (Image.h). KeepPixels brings them back for good, before
// the pixels are written to.
void ReleasePixels(TImage& image);
bool RestorePixels(TImage& image);
void KeepPixels(TImage& image);

// Makes sure the image has a texture holding its current pixels; null without a display.
const TextureHandle* PrepareTexture(TImage& image);
// Lays the frames of an image out in one texture: a grid of cells, each frame with a
// one-texel border copied from its edge so that filtering never reads a neighbour.
void LayoutFrames(TextureHandle& texture, int frameWidth, int frameHeight, int frames);
int AtlasWidthFor(int frameWidth, int frameHeight, int frames);

// Adds a textured quad whose corners (x0, y0)-(x1, y1) are relative to the handle point,
// through the current matrix, placed at (tx, ty) in virtual units. With `snap` and an
// identity matrix the corners land on whole pixels.
void EmitQuad(const TextureHandle* texture, float x0, float y0, float x1, float y1, float tx,
              float ty, float u0, float v0, float u1, float v1, bool snap = false);

// A new record of the current state, or null when not recording.
DrawRecord* Record(DrawKind kind, float x, float y, float w, float h);

}  // namespace media
