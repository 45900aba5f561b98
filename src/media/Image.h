#pragma once
#include <memory>
#include <vector>

#include "media/Pixmap.h"

enum ImageFlags {
    MASKEDIMAGE = 1,    // pixels of the mask colour become transparent
    FILTEREDIMAGE = 2,  // bilinear sampling
    MIPMAPPEDIMAGE = 4,
    DYNAMICIMAGE = 8,   // pixels may be re-uploaded
};

namespace media { class TextureHandle; }

// A picture of one or more equally sized frames (an animation strip). The frames of
// one image share one texture in the back-end.
struct TImage {
    int width = 0;   // of one frame
    int height = 0;
    int flags = 0;
    int mask_r = 0, mask_g = 0, mask_b = 0;
    float handle_x = 0.0f, handle_y = 0.0f;
    std::vector<TPixmap> pixmaps;   // one per frame, kept for pixel reads and re-upload
    std::shared_ptr<media::TextureHandle> frames;  // back-end texture, made on first draw
    bool dirty = true;              // pixels changed since the last upload

    int FrameCount() const { return static_cast<int>(pixmaps.size()); }
};
