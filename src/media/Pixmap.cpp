/*
 * Stores, reads and writes pixels in three formats, using 0xAARRGGBB as the common form. ReadPixel
 * and WritePixel translate between that form and each format's bytes, and Convert relies on that
 * pair. Window and Paste copy whole rows with memcpy after clipping, and Paste converts the source
 * to this pixmap's format first.
 */
#include "media/Pixmap.h"

#include <algorithm>
#include <cstring>

int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8: return 4;
        case PixelFormat::RGB8: return 3;
        case PixelFormat::A8: return 1;
    }
    // This line is reached only by a value outside the enum, which is treated as four bytes.
    return 4;
}

TPixmap TPixmap::Create(int width, int height, PixelFormat format) {
    TPixmap pixmap;
    // A zero or negative size gives an empty pixmap with no pixel storage.
    if (width <= 0 || height <= 0) return pixmap;
    pixmap.width = width;
    pixmap.height = height;
    pixmap.format = format;
    pixmap.pitch = width * BytesPerPixel(format);
    // Multiplying as size_t keeps pitch times height from overflowing an int.
    pixmap.pixels.assign(static_cast<std::size_t>(pixmap.pitch) * static_cast<std::size_t>(height), 0);
    return pixmap;
}

std::uint32_t TPixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = pixels.data() + static_cast<std::size_t>(y) * pitch +
                            static_cast<std::size_t>(x) * BytesPerPixel(format);
    switch (format) {
        case PixelFormat::RGBA8:
            return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        case PixelFormat::RGB8:
            // RGB8 has no alpha byte, so it reads as opaque.
            return 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        case PixelFormat::A8:
            // An alpha mask reads as white with that coverage.
            return (std::uint32_t(p[0]) << 24) | 0x00FFFFFFu;
    }
    return 0;
}

void TPixmap::WritePixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = pixels.data() + static_cast<std::size_t>(y) * pitch +
                      static_cast<std::size_t>(x) * BytesPerPixel(format);
    const std::uint8_t a = argb >> 24, r = argb >> 16, g = argb >> 8, b = argb;
    switch (format) {
        case PixelFormat::RGBA8: p[0] = r; p[1] = g; p[2] = b; p[3] = a; break;
        case PixelFormat::RGB8: p[0] = r; p[1] = g; p[2] = b; break;
        // Writing to A8 keeps only the alpha byte; Convert from RGB8 therefore fills the mask with
        // 0xFF.
        case PixelFormat::A8: p[0] = a; break;
    }
}

TPixmap TPixmap::Window(int x, int y, int w, int h) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Example: x = -2 and w = 5 on a width of 10 give x0 = 0 and x1 = 3, a window 3 pixels wide.
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0) return TPixmap{};
    TPixmap out = Create(x1 - x0, y1 - y0, format);
    const int bpp = BytesPerPixel(format);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * out.pitch,
                    pixels.data() + static_cast<std::size_t>(y0 + row) * pitch + static_cast<std::size_t>(x0) * bpp,
                    static_cast<std::size_t>(out.pitch));
    return out;
}

void TPixmap::Paste(const TPixmap& source, int x, int y) {
    if (source.Empty() || Empty()) return;
    // The converted copy is made only when the formats differ; otherwise `source` is copied from
    // directly.
    const TPixmap converted = source.format == format ? TPixmap{} : source.Convert(format);
    const TPixmap& src = source.format == format ? source : converted;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + src.width, width), y1 = std::min(y + src.height, height);
    if (x1 <= x0 || y1 <= y0) return;
    const int bpp = BytesPerPixel(format);
    // Source offsets come from subtracting the paste position: with x = -3, source column 3 lands
    // on column 0.
    for (int row = y0; row < y1; ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * pitch + static_cast<std::size_t>(x0) * bpp,
                    src.pixels.data() + static_cast<std::size_t>(row - y) * src.pitch +
                        static_cast<std::size_t>(x0 - x) * bpp,
                    static_cast<std::size_t>(x1 - x0) * bpp);
}

TPixmap TPixmap::Convert(PixelFormat to) const {
    // The same format returns a plain copy, pixel bytes included.
    if (to == format) return *this;
    TPixmap out = Create(width, height, to);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.WritePixel(x, y, ReadPixel(x, y));
    return out;
}

void TPixmap::MaskColour(int r, int g, int b) {
    // A8 and RGB8 pixmaps are left unchanged.
    if (format != PixelFormat::RGBA8) return;  // only RGBA8 can hold transparency
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = pixels.data() + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 4)
            if (p[0] == r && p[1] == g && p[2] == b) p[3] = 0;
    }
}

void TPixmap::FlipVertically() {
    // With an odd height the middle row meets itself and stays where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top) * pitch,
                         pixels.begin() + static_cast<std::ptrdiff_t>(top) * pitch + pitch,
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * pitch);
}
