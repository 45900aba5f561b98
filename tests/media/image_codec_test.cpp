/*
 * Tests the image codec. DecodeImage takes PNG, JPEG, BMP or TGA bytes and returns an optional
 * pixmap that is empty for anything it refuses, while EncodePNG and EncodeJPEG return optional
 * bytes. Helpers build small BMP and TGA files byte by byte, and a palette PNG through libpng, so
 * each layout the decoder meets is known exactly. JPEGs that claim huge sizes or repeat their
 * scans must be refused within a time limit, and broken or truncated files of every format must
 * give nothing. The file tests round trip through a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../support/JpegBomb.h"
#include "../support/TestTempDir.h"
#include "media/ImageCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pixels are ARGB: alpha falls by 7 per column from 255, red rises by 20 per column, green rises
// by 30 per row, and blue is always 77. Every pixel of the 13 x 7 pattern therefore differs, so a
// row or channel mix-up shows.
TPixmap TestPattern(int w, int h) {
    TPixmap p = TPixmap::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.WritePixel(x, y, (std::uint32_t(255 - x * 7) << 24) | (std::uint32_t(x * 20) << 16) | (y * 30 << 8) | 77);
    return p;
}

// Both helpers write little-endian, the byte order of BMP and TGA headers.
void Put16(Bytes& b, int v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void Put32(Bytes& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 255); }

// A 2x2 BMP: top row red, green; bottom row blue, white. `height` sign picks the row order.
Bytes MakeBMP(int bpp, bool topDown) {
    const std::uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
    Bytes pal;
    // Each palette entry written little-endian comes out as blue, green, red, zero. The entries
    // are in the order red, green, blue, white, which matches the pixel index y × 2 + x.
    if (bpp == 8) for (std::uint32_t c : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}) { Put32(pal, c); }
    // Rows are padded to a multiple of 4 bytes: 24 bpp gives (48 + 31) / 32 × 4 = 8 bytes for 6
    // bytes of pixels, and 8 bpp gives 4 bytes for 2.
    const int stride = ((2 * bpp + 31) / 32) * 4;
    Bytes b = {'B', 'M'};
    // Pixels start after the 14-byte file header, the 40-byte info header and the palette, which
    // is 16 bytes at 8 bpp.
    const std::uint32_t offset = 14 + 40 + pal.size();
    Put32(b, offset + stride * 2); Put32(b, 0); Put32(b, offset);
    // A negative height marks a top-down BMP; a positive height stores the bottom row first.
    Put32(b, 40); Put32(b, 2); Put32(b, topDown ? std::uint32_t(-2) : 2u); Put16(b, 1); Put16(b, bpp);
    Put32(b, 0); Put32(b, 0); Put32(b, 0); Put32(b, 0); Put32(b, bpp == 8 ? 4 : 0); Put32(b, 0);
    b.insert(b.end(), pal.begin(), pal.end());
    for (int row = 0; row < 2; ++row) {
        const int y = topDown ? row : 1 - row;
        Bytes line;
        for (int x = 0; x < 2; ++x) {
            const std::uint32_t c = colours[y][x];
            if (bpp == 8) line.push_back(static_cast<std::uint8_t>(y * 2 + x));
            else { line.push_back(c & 255); line.push_back((c >> 8) & 255); line.push_back(c >> 16); }
            if (bpp == 32) line.push_back(0);  // writers commonly leave alpha zero: means opaque
        }
        line.resize(stride, 0);
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

// A 2x2 32-bit TGA with the same colours; `topOrigin` sets descriptor bit 5; RLE packs row runs.
Bytes MakeTGA(bool rle, bool topOrigin) {
    const std::uint32_t colours[2][2] = {{0x80FF0000, 0x8000FF00}, {0x800000FF, 0x80FFFFFF}};
    // Image type 10 is run-length encoded true colour and type 2 is uncompressed. The zero bytes
    // fill the rest of the header up to the size fields, which together make 18 bytes.
    Bytes b = {0, 0, static_cast<std::uint8_t>(rle ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The descriptor's low bits, 8, give eight alpha bits per pixel.
    Put16(b, 2); Put16(b, 2); b.push_back(32); b.push_back(static_cast<std::uint8_t>(8 | (topOrigin ? 0x20 : 0)));
    for (int row = 0; row < 2; ++row) {
        const int y = topOrigin ? row : 1 - row;
        if (rle) b.push_back(1);  // raw packet of two pixels
        // Put32 writes each ARGB value as blue, green, red, alpha. Every pixel has alpha 0x80, so
        // the test can tell whether the decoder kept it.
        for (int x = 0; x < 2; ++x) Put32(b, colours[y][x]);
    }
    return b;
}

// Each of the four pixels must carry its own colour and the expected alpha, which also shows the
// rows were not swapped.
void ExpectQuadrants(const std::optional<TPixmap>& p, std::uint32_t alpha) {
    ASSERT_TRUE(p.has_value());
    ASSERT_EQ(p->width, 2);
    ASSERT_EQ(p->height, 2);
    EXPECT_EQ(p->ReadPixel(0, 0), alpha | 0xFF0000u);
    EXPECT_EQ(p->ReadPixel(1, 0), alpha | 0x00FF00u);
    EXPECT_EQ(p->ReadPixel(0, 1), alpha | 0x0000FFu);
    EXPECT_EQ(p->ReadPixel(1, 1), alpha | 0xFFFFFFu);
}

// The bomb claiming width x height, with comments of `padding` bytes after its start.
Bytes ResizedBomb(int width, int height, std::size_t padding) {
    Bytes b = kProgressiveBomb;
    // This looks for the progressive start-of-frame marker. Its header holds two length bytes and
    // one precision byte, so height sits at offsets 5–6 and width at 7–8, both big-endian.
    for (std::size_t i = 0; i + 8 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC2) {
            b[i + 5] = static_cast<std::uint8_t>(height >> 8); b[i + 6] = height & 255;
            b[i + 7] = static_cast<std::uint8_t>(width >> 8); b[i + 8] = width & 255;
            break;
        }
    while (padding > 0) {
        // A comment segment's length counts its own two length bytes, so at most 65533 bytes of
        // text fit in one segment. Larger padding is split over several segments.
        const std::size_t n = std::min<std::size_t>(padding, 65533);
        Bytes comment = {0xFF, 0xFE, static_cast<std::uint8_t>((n + 2) >> 8), static_cast<std::uint8_t>((n + 2) & 255)};
        comment.resize(4 + n, 'x');
        // Inserting at offset 2 places each comment right after the start-of-image marker.
        b.insert(b.begin() + 2, comment.begin(), comment.end());
        padding -= n;
    }
    return b;
}

}  // namespace

TEST(ImageCodec, JpegBombsAreRefusedWithoutDecodingThem) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"151 bytes claiming 5384 x 2303", kProgressiveBomb},
        {"151 bytes claiming 16384 x 4096", ResizedBomb(16384, 4096, 0)},
        // Bytes enough to be plausible for its size, but the scans end at once: the
        // decoder must stop where the data ends instead of filling the picture.
        {"padded, claiming 4096 x 4096", ResizedBomb(4096, 4096, 40000)},
        {"padded, claiming 8000 x 2000", ResizedBomb(8000, 2000, 40000)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto start = Clock::now();
        // Each refusal is timed: the decoder must reject on the claimed size or stop where the
        // data ends, not spend seconds filling the picture.
        EXPECT_FALSE(DecodeImage(bytes).has_value());
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        EXPECT_LT(ms, 1500) << "decoding stalled for " << ms << " ms";
    }
    // Wider than any game picture could be, though whole: refused; one pixel less is read.
    EXPECT_FALSE(DecodeImage(*EncodePNG(TPixmap::Create(8193, 1))).has_value());
    // 8192 pixels is the widest picture accepted.
    EXPECT_TRUE(DecodeImage(*EncodePNG(TPixmap::Create(8192, 1))).has_value());
}

TEST(ImageCodec, AProgressiveJpegThatRepeatsItsScansIsRefusedQuickly) {
    using Clock = std::chrono::steady_clock;
    // The same form with a real picture's few scans decodes: the limits leave it alone.
    const auto sound = DecodeImage(RepeatedScanJpeg(1024, 4));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->width, 1024);
    const std::pair<int, int> bombs[] = {{1024, 3000}, {4096, 3000}};
    for (const auto& [side, repeats] : bombs) {
        SCOPED_TRACE(std::to_string(side) + " pixels square, " + std::to_string(repeats) + " scans");
        const auto start = Clock::now();
        EXPECT_FALSE(DecodeImage(RepeatedScanJpeg(side, repeats)).has_value());
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        EXPECT_LT(ms, 1000) << "decoding took " << ms << " ms";
    }
}

TEST(ImageCodec, PngRoundTripIsExactAndDeterministic) {
    const TPixmap original = TestPattern(13, 7);
    auto bytes = EncodePNG(original);
    ASSERT_TRUE(bytes);
    // Encoding the same pixmap twice gives identical bytes.
    EXPECT_EQ(*bytes, *EncodePNG(original));
    auto decoded = DecodeImage(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, original.pixels);
    // RGB8 pixmaps come back opaque RGBA8.
    auto rgb = DecodeImage(*EncodePNG(original.Convert(PixelFormat::RGB8)));
    ASSERT_TRUE(rgb);
    // Only the alpha byte changes: RGB8 drops it, and decoding gives 0xFF.
    EXPECT_EQ(rgb->ReadPixel(3, 2), 0xFF000000u | (original.ReadPixel(3, 2) & 0xFFFFFFu));
}

TEST(ImageCodec, JpegRoundTripIsClose) {
    TPixmap flat = TPixmap::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) flat.WritePixel(x, y, 0xFF4080C0u);
    // Every pixel has the same colour, so compression error at the centre stays small; each
    // channel must come back within 3 of the original.
    auto bytes = EncodeJPEG(flat, 95);
    ASSERT_TRUE(bytes);
    auto decoded = DecodeImage(*bytes);
    ASSERT_TRUE(decoded);
    const std::uint32_t v = decoded->ReadPixel(8, 8);
    EXPECT_EQ(v >> 24, 0xFFu);
    EXPECT_NEAR(int((v >> 16) & 255), 0x40, 3);
    EXPECT_NEAR(int((v >> 8) & 255), 0x80, 3);
    EXPECT_NEAR(int(v & 255), 0xC0, 3);
}

TEST(ImageCodec, BmpAndTgaOrientation) {
    for (bool topDown : {false, true}) {
        for (int bpp : {8, 24, 32}) {
            SCOPED_TRACE("bmp " + std::to_string(bpp) + (topDown ? " top-down" : " bottom-up"));
            // 8-, 24- and 32-bit BMPs all decode opaque, so the zero alpha in 32-bit rows is read
            // as opaque.
            ExpectQuadrants(DecodeImage(MakeBMP(bpp, topDown)), 0xFF000000u);
        }
        for (bool rle : {false, true}) {
            SCOPED_TRACE(std::string("tga") + (rle ? " rle" : "") + (topDown ? " top" : " bottom"));
            // A TGA keeps its stored 0x80 alpha.
            ExpectQuadrants(DecodeImage(MakeTGA(rle, topDown)), 0x80000000u);
        }
    }
}

TEST(ImageCodec, BrokenInputsGiveNothing) {
    const Bytes png = *EncodePNG(TestPattern(20, 20));
    const Bytes jpeg = *EncodeJPEG(TestPattern(40, 40));
    const Bytes bmp = MakeBMP(24, false);
    const Bytes tga = MakeTGA(true, false);
    // cut keeps only the first n bytes.
    auto cut = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); };
    Bytes pngBadCrc = png;
    // The signature is 8 bytes, and IHDR's length, type and 13 data bytes end at offset 29, so
    // byte 30 lies inside IHDR's CRC.
    pngBadCrc[30] ^= 0xFF;
    Bytes bmpHuge = bmp;  // claims 65536 x 65536 pixels in a 70-byte file
    bmpHuge[18] = 0; bmpHuge[19] = 0; bmpHuge[20] = 1; bmpHuge[22] = 0; bmpHuge[23] = 0; bmpHuge[24] = 1;
    Bytes bmpBadOffset = bmp;
    // Bytes 10..13 hold the pixel data offset, set here to 0x7FFFFFF0, far past the end of the
    // file.
    bmpBadOffset[10] = 0xF0; bmpBadOffset[11] = 0xFF; bmpBadOffset[12] = 0xFF; bmpBadOffset[13] = 0x7F;
    Bytes tgaHuge = tga;  // 65535 x 65535 RLE from a few bytes
    // Bytes 12..15 hold the TGA width and height, each set here to 65535.
    tgaHuge[12] = tgaHuge[13] = tgaHuge[14] = tgaHuge[15] = 0xFF;
    Bytes tgaOverrun = tga;  // a run longer than the picture
    // Byte 18 is the first RLE packet header. 0xFF sets the run bit with a count of 128 pixels,
    // more than the 4 the picture holds.
    tgaOverrun[18] = 0xFF;
    Bytes tgaBadMapIndex = {0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 1, 0, 1, 0, 8, 0, 1, 2, 3, 4, 5, 6, 9};
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"garbage", Bytes(64, 0x5A)},
        {"png signature only", cut(png, 8)},
        {"png truncated", cut(png, png.size() / 2)},
        {"png bad crc", pngBadCrc},
        {"jpeg markers only", cut(jpeg, 4)},
        {"jpeg truncated", cut(jpeg, jpeg.size() / 2)},
        {"bmp header only", cut(bmp, 30)},
        {"bmp pixels cut", cut(bmp, bmp.size() - 2)},
        {"bmp huge", bmpHuge},
        {"bmp offset past end", bmpBadOffset},
        {"tga header only", cut(tga, 18)},
        {"tga pixels cut", cut(tga, tga.size() - 1)},
        {"tga huge", tgaHuge},
        {"tga run overrun", tgaOverrun},
        {"tga palette index out of range", tgaBadMapIndex},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Every case must give an empty result, never a partial picture.
        EXPECT_FALSE(DecodeImage(bytes).has_value());
    }
}

TEST(ImageCodec, SaveAndLoadFiles) {
    const auto dir = std::filesystem::path(TestTempDir()) / "codec_test";
    std::filesystem::create_directories(dir);
    const TPixmap original = TestPattern(9, 5);
    const std::string png = (dir / "a.png").string(), jpg = (dir / "a.jpg").string();
    ASSERT_TRUE(SavePixmapPNG(original, png, 9));
    ASSERT_TRUE(SavePixmapJPEG(original, jpg, 80));
    auto loaded = LoadPixmap(png);
    ASSERT_TRUE(loaded);
    // The PNG loads back with exactly the original pixels. The lossy JPEG is checked only for its
    // width.
    EXPECT_EQ(loaded->pixels, original.pixels);
    auto loadedJpeg = LoadPixmap(jpg);
    ASSERT_TRUE(loadedJpeg);
    EXPECT_EQ(loadedJpeg->width, 9);
    // A missing file gives nothing.
    EXPECT_FALSE(LoadPixmap((dir / "missing.png").string()));
    // Saving fails for an empty pixmap and for a directory that does not exist.
    EXPECT_FALSE(SavePixmapPNG(TPixmap{}, png));
    EXPECT_FALSE(SavePixmapPNG(original, (dir / "no/such/dir/x.png").string()));
    std::filesystem::remove_all(dir);
}

#include <png.h>

namespace {
// Writes an interlaced 2-bit palette PNG with a tRNS chunk, a form our own writer never makes.
Bytes MakePalettePNG() {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The write callback appends libpng's output to out, reached through the io pointer, so no
    // file is needed.
    png_set_write_fn(png, &out, [](png_structp p, png_bytep d, png_size_t n) {
        auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
        o->insert(o->end(), d, d + n);
    }, nullptr);
    png_set_IHDR(png, info, 9, 9, 2, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    png_set_PLTE(png, info, palette, 3);
    // Only indices 0 and 1 get tRNS entries. Index 2 has none, so it must decode opaque.
    png_byte alpha[2] = {0, 128};
    png_set_tRNS(png, info, alpha, 2, nullptr);
    png_write_info(png, info);
    // png_set_packing lets each row be passed as one byte per pixel, which libpng packs into 2-bit
    // samples.
    png_set_packing(png);
    // With interlace handling, libpng takes the full row on every pass and keeps only the pixels
    // belonging to that pass, so passes × 9 rows are written.
    int passes = png_set_interlace_handling(png);
    std::vector<png_byte> row(9);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < 9; ++y) {
            // The index is (x + y) % 3: (0, 0) → 0, (1, 0) → 1, (2, 0) → 2, and (8, 6) → 14 % 3 =
            // 2.
            for (int x = 0; x < 9; ++x) row[x] = static_cast<png_byte>((x + y) % 3);
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
}  // namespace

TEST(ImageCodec, PalettePngWithTransparencyAndInterlace) {
    auto p = DecodeImage(MakePalettePNG());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->format, PixelFormat::RGBA8);
    EXPECT_EQ(p->ReadPixel(0, 0), 0x00FF0000u);  // index 0: fully transparent red
    EXPECT_EQ(p->ReadPixel(1, 0), 0x8000FF00u);  // index 1: half transparent
    EXPECT_EQ(p->ReadPixel(2, 0), 0xFF0000FFu);  // index 2: no tRNS entry, opaque
    EXPECT_EQ(p->ReadPixel(8, 6), 0xFF0000FFu);  // a pixel of a late interlace pass
}
