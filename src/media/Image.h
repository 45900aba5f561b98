#pragma once
#include <memory>
#include <string>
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
    std::vector<TPixmap> pixmaps;   // one per frame; empty while released (below)
    std::shared_ptr<media::TextureHandle> frames;  // back-end texture, made on first draw
    bool dirty = true;              // pixels changed since the last upload

    // The file the frames were cut from. Once they are in a texture, a picture that came
    // from a file and was never written to lets its pixels go (the texture holds them) and
    // reads the file again when it needs them: a new display, a lock.
    struct Source {
        std::string path;  // empty: made or changed in memory, pixels always kept
        int cellWidth = 0, cellHeight = 0, first = 0;  // cellWidth 0: a single picture
    } source;
    bool pixelsReleased = false;

    int FrameCount() const { return static_cast<int>(pixmaps.size()); }
};
