#pragma once
#include <vector>

namespace media {

// Where one frame of an image sits in its texture, in texture coordinates.
struct FrameRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int x = 0, y = 0;  // top-left texel of the frame in the texture
};

// The texture that holds every frame of one image (or a font's glyph atlas). The
// headless back-end makes the same object without a GL name so that batching and the
// figures it produces behave as in a window.
class TextureHandle {
public:
    TextureHandle(int width, int height, bool filtered, bool mipmapped);
    ~TextureHandle();
    TextureHandle(const TextureHandle&) = delete;
    TextureHandle& operator=(const TextureHandle&) = delete;

    unsigned glName = 0;
    int contextGeneration = 0;  // the GL context the name belongs to; 0: none
    int width, height;
    int frameWidth = 0, frameHeight = 0;  // the frame size the layout was made for
    bool filtered, mipmapped;
    std::vector<FrameRect> frames;

    long long Bytes() const { return static_cast<long long>(width) * height * 4; }
};

// Live textures and their bytes, for RenderStats.
int LiveTextureCount();
long long LiveTextureBytes();

}  // namespace media
