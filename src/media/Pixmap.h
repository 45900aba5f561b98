#pragma once
#include <cstdint>
#include <vector>

// Pixel formats a pixmap can hold. RGBA8 is the working format of the whole program:
// decoders produce it, textures are uploaded from it and screenshots are read into it.
enum class PixelFormat { RGBA8, RGB8, A8 };

int BytesPerPixel(PixelFormat format);

// A block of pixels in memory: pictures before they become textures, screenshots,
// and masks the game reads pixels from.
class TPixmap {
public:
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
    PixelFormat format = PixelFormat::RGBA8;
    std::vector<std::uint8_t> pixels;

    static TPixmap Create(int width, int height, PixelFormat format = PixelFormat::RGBA8);

    bool Empty() const { return width <= 0 || height <= 0; }
    int capacity() const { return static_cast<int>(pixels.size()); }

    // Pixels as 0xAARRGGBB; reads outside the pixmap return 0, writes outside are ignored.
    std::uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, std::uint32_t argb);

    // A copy of a sub-rectangle, clipped to the pixmap.
    TPixmap Window(int x, int y, int w, int h) const;
    TPixmap Copy() const { return *this; }
    // Copies `source` into this pixmap with its top left at (x, y), clipped.
    void Paste(const TPixmap& source, int x, int y);
    TPixmap Convert(PixelFormat to) const;
    // Turns every pixel of the given colour fully transparent (masked images).
    void MaskColour(int r, int g, int b);
    // Mirrors the rows, as needed when reading a back buffer that starts at the bottom.
    void FlipVertically();
};
