/*
 * Manages the textures that hold an image's frames as an atlas, and tracks the live count and
 * bytes in file-level totals that the constructor and destructor adjust. PrepareTexture rebuilds
 * an image's atlas when the context generation, frame count or frame size has changed, and then
 * uploads pixels when the image is dirty. Building an atlas always runs AtlasWidthFor, then the
 * constructor, then LayoutFrames. Each frame cell has a one-texel border on every side, hence the
 * +2 on both sides of a cell.
 */
#include "media/TextureHandle.h"

#include <algorithm>
#include <cmath>

#include "media/GLRenderer.h"
#include "media/GraphicsInternal.h"

namespace media {
namespace {
int liveTextures = 0;
long long liveBytes = 0;
}  // namespace

TextureHandle::TextureHandle(int w, int h, bool filter, bool mipmap)
    : width(w), height(h), filtered(filter), mipmapped(mipmap) {
    ++liveTextures;
    // The destructor subtracts Bytes() using width and height as they are then, so changing either
    // after construction would throw liveBytes off.
    liveBytes += Bytes();
}

TextureHandle::~TextureHandle() {
    --liveTextures;
    liveBytes -= Bytes();
    GraphicsContext& gfx = Gfx();
    // The batch drops its references to this texture before the GL name is deleted.
    gfx.batch.Forget(this);
    // A name is deleted only when it belongs to the current context generation; a name from any
    // other generation is left alone.
    if (glName && gfx.gl && contextGeneration == gfx.gl->Generation()) gfx.gl->DeleteTexture(glName);
}

int LiveTextureCount() { return liveTextures; }
long long LiveTextureBytes() { return liveBytes; }

int ContextGeneration() {
    const GraphicsContext& gfx = Gfx();
    // Without GL the generation is 0, the same as a handle's default contextGeneration.
    return gfx.gl ? gfx.gl->Generation() : 0;
}

static int MaxTextureSize() {
    const GraphicsContext& gfx = Gfx();
    // Used as the size limit when no GL is present.
    return gfx.gl ? gfx.gl->MaxTextureSize() : 8192;
}

int AtlasWidthFor(int frameWidth, int frameHeight, int frames) {
    const int cellW = frameWidth + 2, cellH = frameHeight + 2;
    // Roughly square, which keeps both sides under the texture size limit longest.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames) * cellH / cellW)));
    columns = std::clamp(columns, 1, frames);
    // Caps the width at the texture size limit, but keeps at least one column even when a single
    // cell is wider than the limit.
    columns = std::max(1, std::min(columns, MaxTextureSize() / cellW));
    return columns * cellW;
}

void LayoutFrames(TextureHandle& texture, int frameWidth, int frameHeight, int frames) {
    const int cellW = frameWidth + 2, cellH = frameHeight + 2;
    // Recomputes the column count from the texture width, which must agree with the count
    // AtlasWidthFor chose.
    const int columns = std::max(1, texture.width / cellW);
    texture.frameWidth = frameWidth;
    texture.frameHeight = frameHeight;
    texture.frames.resize(frames);
    for (int f = 0; f < frames; ++f) {
        FrameRect& r = texture.frames[f];
        // The +1 skips the border texel on the left and top.
        r.x = (f % columns) * cellW + 1;
        r.y = (f / columns) * cellH + 1;
        // Coordinates are divided by the full texture size; in the example above, frame 0 gets u0
        // = 1/128.
        r.u0 = static_cast<float>(r.x) / texture.width;
        r.v0 = static_cast<float>(r.y) / texture.height;
        r.u1 = static_cast<float>(r.x + frameWidth) / texture.width;
        r.v1 = static_cast<float>(r.y + frameHeight) / texture.height;
    }
}

const TextureHandle* PrepareTexture(TImage& image) {
    GraphicsContext& gfx = Gfx();
    // Returns null when there is no graphics state or the image has no frames or no area.
    if (!gfx.state || image.FrameCount() == 0 || image.width <= 0 || image.height <= 0) return nullptr;
    const int generation = ContextGeneration();
    TextureHandle* texture = image.frames.get();
    const bool stale = !texture || texture->contextGeneration != generation ||
                       static_cast<int>(texture->frames.size()) != image.FrameCount() ||
                       texture->frameWidth != image.width || texture->frameHeight != image.height;
    if (stale) {
        // Pixels may have been freed after an earlier upload, so they are restored before the
        // texture is rebuilt.
        RestorePixels(image);  // a new display needs the pixels again
        const int frames = image.FrameCount();
        const int width = AtlasWidthFor(image.width, image.height, frames);
        const int columns = width / (image.width + 2);
        // Ceiling division: frames / columns, rounded up.
        const int rows = (frames + columns - 1) / columns;
        image.frames = std::make_shared<TextureHandle>(width, rows * (image.height + 2),
                                                       (image.flags & FILTEREDIMAGE) != 0,
                                                       (image.flags & MIPMAPPEDIMAGE) != 0);
        texture = image.frames.get();
        texture->contextGeneration = generation;
        LayoutFrames(*texture, image.width, image.height, frames);
        // A new texture always needs an upload.
        image.dirty = true;
    }
    if (image.dirty) {
        gfx.batch.Forget(texture);  // quads already queued must show the old pixels
        if (gfx.gl) {
            gfx.gl->Upload(*texture, image);
            // Pixels are freed only after a real upload; the headless path keeps them.
            ReleasePixels(image);
        }
        image.dirty = false;
    }
    return texture;
}

}  // namespace media
