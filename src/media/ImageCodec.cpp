/*
 * Decodes PNG, JPEG, BMP and TGA bytes into pixmaps and encodes pixmaps as PNG or JPEG.
 * DecodeImage picks a decoder by signature, and recognises TGA by plausible header fields because
 * TGA has none. LoadPixmap first takes a prefetched picture, if there is one, before reading and
 * decoding the file. Every decoder checks the claimed size with SizeAcceptable before allocating.
 * The libpng and libjpeg paths turn library errors into a longjmp back to a setjmp in the same
 * function, which is why their working objects are created on the heap before that setjmp. The
 * writers encode into memory and then write the whole buffer at once.
 */
#include "media/ImageCodec.h"
#include "media/PicturePrefetch.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "media/Files.h"

namespace {

// Hostile headers may claim any size. The game's largest picture is 1200 x 900 and its
// longest strip under 2000 pixels wide: anything beyond these limits is no game picture,
// and refusing it before decoding keeps a few header bytes from claiming gigabytes.
constexpr long long kMaxDimension = 8192;
// 16 Mi pixels, the area of 4096 x 4096 (64 MiB at 4 bytes a pixel). 8192 x 2048 fits, while 8192
// x 8192 is refused.
constexpr long long kMaxPixels = 16LL * 1024 * 1024;

// The long long parameters keep 8192 * 8192 from overflowing. Zero or negative sizes fail, so a
// BMP height must be made positive before this check.
bool SizeAcceptable(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension &&
           width * height <= kMaxPixels;
}

// A JPEG codes every 8 x 8 block of its fullest component in at least a bit or so, and
// real pictures take far more. A small file that claims millions of pixels is a bomb: a
// progressive decoder would allocate and fill the whole picture from almost no data. Small
// pictures are always let through, so only claims far beyond the file's size are refused.
constexpr long long kJpegPixelsPerByte = 1024;
constexpr long long kJpegPixelsAlwaysAllowed = 1024 * 1024;

// For example, 4096 x 4096 = 16,777,216 pixels needs a file of at least 16,384 bytes, while 1000 x
// 1000 always passes because it is within 1,048,576 pixels.
bool JpegSizePlausible(long long width, long long height, std::size_t fileBytes) {
    const long long pixels = width * height;
    return pixels <= kJpegPixelsAlwaysAllowed || pixels / kJpegPixelsPerByte <= static_cast<long long>(fileBytes);
}

// Little-endian readers with no bounds checks; every caller checks the size first.
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void PutRGBA(TPixmap& pixmap, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint8_t* p = pixmap.pixels.data() + static_cast<std::size_t>(y) * pixmap.pitch + static_cast<std::size_t>(x) * 4;
    p[0] = r; p[1] = g; p[2] = b; p[3] = a;
}

// ---------------------------------------------------------------- PNG

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

// The check is written as a subtraction so that offset + count cannot wrap. png_error reaches
// PngError, which jumps out, so offset never passes size.
void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) png_error(png, "truncated");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// libpng requires the error handler not to return, so it jumps back to the setjmp in DecodePNG or
// EncodePNG. Warnings are dropped.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

std::optional<TPixmap> DecodePNG(std::span<const std::uint8_t> bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    PngSource source{bytes.data(), bytes.size(), 0};
    // Everything touched after setjmp lives in heap objects created before it.
    auto result = std::make_unique<TPixmap>();
    auto rows = std::make_unique<std::vector<png_bytep>>();
    // Reached again after any png_error. The struct is destroyed here, and the unique_ptrs free
    // the buffers on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, PngRead);
    // libpng refuses oversized sides while reading the header; SizeAcceptable below also bounds
    // their product.
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!SizeAcceptable(width, height)) png_error(png, "size");
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // These transformations together give 8-bit RGBA: palettes and low-depth grey are widened,
    // tRNS becomes alpha, 16-bit samples are cut to 8, grey becomes RGB, and an opaque filler byte
    // is added where there is no alpha.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // ignored where alpha already exists
    // Lets png_read_image run every interlace pass into the full rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below step by pitch over a buffer sized for 4 bytes a pixel, so any other
    // resulting layout is refused rather than written past the rows.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "layout");
    *result = TPixmap::Create(static_cast<int>(width), static_cast<int>(height));
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = result->pixels.data() + static_cast<std::size_t>(y) * result->pitch;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(*result);
}

// ---------------------------------------------------------------- JPEG

struct JpegErrorManager {
    // base must stay the first member so the cinfo->err pointer can be cast back to the whole
    // manager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg expects error_exit not to return. It jumps to the setjmp in DecodeJPEG or EncodeJPEG.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(manager->jump, 1);
}

void JpegEmitMessage(j_common_ptr cinfo, int level) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    // Scan data that ends early (the file cut short, or a marker where data should be)
    // decodes as grey filler with only a warning. The picture is broken: stop at once,
    // as an error, rather than go on decoding from nothing. A progressive file is read
    // whole inside jpeg_start_decompress, so this is also what keeps one that claims
    // millions of pixels from being filled in before the first row comes out.
    const int code = cinfo->err->msg_code;
    // A negative level is a warning. Every other warning and trace message is ignored.
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) std::longjmp(manager->jump, 1);
}

// Keeps libjpeg from printing anything.
void JpegSilent(j_common_ptr) {}

// A progressive file may repeat its scans without end, each one a pass over every pixel:
// a few hundred kilobytes can then cost minutes. Real pictures have about ten scans.
constexpr int MAX_JPEG_SCANS = 100;
// Work allowed for one picture, in pixels times scans: a 4096 x 4096 picture of twelve scans.
constexpr long long MAX_JPEG_PIXEL_SCANS = 4096LL * 4096 * 12;

// libjpeg calls this during decoding, and compression is ignored. With 4096 x 4096 the work limit
// of 201,326,592 is reached at 12 scans, and a 13th aborts. A 1000 x 1000 picture hits the scan
// cap first, since 100 scans are only 100,000,000.
void JpegProgress(j_common_ptr common) {
    if (!common->is_decompressor) return;
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    const long long scans = cinfo->input_scan_number;
    const long long pixels = static_cast<long long>(cinfo->image_width) * cinfo->image_height;
    if (scans > MAX_JPEG_SCANS || pixels * scans > MAX_JPEG_PIXEL_SCANS)
        std::longjmp(reinterpret_cast<JpegErrorManager*>(common->err)->jump, 1);
}

std::optional<TPixmap> DecodeJPEG(std::span<const std::uint8_t> bytes) {
    // All on the heap before setjmp, as in DecodePNG, so a longjmp leaves none of them
    // indeterminate and all are freed on return.
    auto state = std::make_unique<jpeg_decompress_struct>();
    auto errors = std::make_unique<JpegErrorManager>();
    auto result = std::make_unique<TPixmap>();
    auto row = std::make_unique<std::vector<std::uint8_t>>();
    auto progress = std::make_unique<jpeg_progress_mgr>();
    jpeg_decompress_struct& cinfo = *state;
    cinfo.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = JpegErrorExit;
    errors->base.emit_message = JpegEmitMessage;
    errors->base.output_message = JpegSilent;
    progress->progress_monitor = JpegProgress;
    // Every abort lands here: errors, fatal warnings and the progress limits.
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = progress.get();
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 14, 0);
    // With TRUE, a tables-only stream is not JPEG_HEADER_OK and is refused; real header errors
    // have already jumped.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    // Checked before jpeg_start_decompress, which allocates and, for progressive files, reads all
    // the scans.
    if (!SizeAcceptable(cinfo.image_width, cinfo.image_height) ||
        !JpegSizePlausible(cinfo.image_width, cinfo.image_height, bytes.size())) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // CMYK and YCCK come out as 4 CMYK components, grey as 1, and everything else through
    // libjpeg-turbo's RGBA output as 4 components.
    cinfo.out_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const int width = static_cast<int>(cinfo.output_width), height = static_cast<int>(cinfo.output_height);
    const int components = cinfo.output_components;
    *result = TPixmap::Create(width, height);
    row->resize(static_cast<std::size_t>(width) * components);
    // Adobe writes CMYK inverted (0 = full ink), which is what every CMYK JPEG in practice is.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW target = row->data();
        // A short read leaves output_scanline below the height; the check after the loop turns
        // that into failure.
        if (jpeg_read_scanlines(&cinfo, &target, 1) != 1) break;
        const std::uint8_t* s = row->data();
        for (int x = 0; x < width; ++x, s += components) {
            // RGBA output; its filler byte is replaced by full opacity.
            if (components == 4 && !cmyk) {
                PutRGBA(*result, x, y, s[0], s[1], s[2], 255);
            } else if (components == 4) {
                int c = s[0], m = s[1], yy = s[2], k = s[3];
                // With the Adobe marker the stored values already mean 255 = no ink and are used
                // as they are; otherwise they are flipped first. For example, Adobe c = 128 and k
                // = 255 give red 128 * 255 / 255 = 128.
                if (!inverted) { c = 255 - c; m = 255 - m; yy = 255 - yy; k = 255 - k; }
                PutRGBA(*result, x, y, static_cast<std::uint8_t>(c * k / 255), static_cast<std::uint8_t>(m * k / 255),
                        static_cast<std::uint8_t>(yy * k / 255), 255);
            } else if (components == 1) {
                PutRGBA(*result, x, y, s[0], s[0], s[0], 255);
            } else {
                // Any other component count is read as RGB.
                PutRGBA(*result, x, y, s[0], s[1], s[2], 255);
            }
        }
    }
    // jpeg_finish_decompress runs only after every row has been read; a picture cut short is
    // dropped.
    const bool complete = cinfo.output_scanline == cinfo.output_height;
    if (complete) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (!complete) return std::nullopt;
    return std::move(*result);
}

// ---------------------------------------------------------------- BMP

// Position of the lowest set bit and the width of a channel mask, for BI_BITFIELDS.
struct MaskChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    // A missing channel gives absent (0 for colours, 255 for alpha). Narrow channels are scaled
    // up: 5 bits of 31 give 255 and 16 gives 131. Wider channels keep their top 8 bits: 10 bits of
    // 1023 give 255.
    std::uint8_t Extract(std::uint32_t value, std::uint8_t absent) const {
        if (mask == 0) return absent;
        std::uint32_t v = (value & mask) >> shift;
        if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
        const std::uint32_t max = (1u << bits) - 1;
        return static_cast<std::uint8_t>(v * 255 / max);
    }
    // shift is the lowest set bit, and bits counts the ones that follow it. For example, 0x03E0
    // gives shift 5 and bits 5. A zero mask returns early, because the shift loop would never end.
    static MaskChannel From(std::uint32_t mask) {
        MaskChannel c;
        c.mask = mask;
        if (!mask) return c;
        while (!((mask >> c.shift) & 1)) ++c.shift;
        while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1)) ++c.bits;
        return c;
    }
};

std::optional<TPixmap> DecodeBMP(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    const std::uint8_t* d = bytes.data();
    // 26 bytes cover the file header and the OS/2 fields up to the bit depth.
    if (size < 26) return std::nullopt;
    const std::uint32_t dataOffset = Read32(d + 10);
    const std::uint32_t headerSize = Read32(d + 14);
    // size is at least 26 here, so size - 14 cannot wrap. A header running past the file's end is
    // refused.
    if (headerSize < 12 || headerSize > size - 14) return std::nullopt;
    long long width, height;
    int bpp;
    std::uint32_t compression = 0, coloursUsed = 0;
    int paletteEntrySize = 4;
    if (headerSize == 12) {  // OS/2 core header
        width = Read16(d + 18);
        // The OS/2 width is unsigned 16-bit and the height is signed, so it can mark top-down
        // rows.
        height = static_cast<std::int16_t>(Read16(d + 20));
        bpp = Read16(d + 24);
        paletteEntrySize = 3;
    } else {
        if (headerSize < 40) return std::nullopt;
        width = static_cast<std::int32_t>(Read32(d + 18));
        height = static_cast<std::int32_t>(Read32(d + 22));
        bpp = Read16(d + 28);
        compression = Read32(d + 30);
        coloursUsed = Read32(d + 46);
    }
    // A negative height marks rows stored top first.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (!SizeAcceptable(width, height)) return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;

    MaskChannel red, green, blue, alpha;
    bool useMasks = false;
    if (compression == 3 || compression == 6) {  // BI_BITFIELDS / BI_ALPHABITFIELDS
        if (bpp != 16 && bpp != 32) return std::nullopt;
        // The masks follow the 40-byte header (V2+ headers hold them at the same place).
        const std::size_t maskAt = 14 + 40;
        if (maskAt + 12 > size) return std::nullopt;
        red = MaskChannel::From(Read32(d + maskAt));
        green = MaskChannel::From(Read32(d + maskAt + 4));
        blue = MaskChannel::From(Read32(d + maskAt + 8));
        // The alpha mask is read only for V3+ headers (56 bytes or more) or BI_ALPHABITFIELDS.
        if ((headerSize >= 56 || compression == 6) && maskAt + 16 <= size) alpha = MaskChannel::From(Read32(d + maskAt + 12));
        useMasks = true;
    } else if (compression != 0) {
        return std::nullopt;  // RLE and embedded JPEG/PNG are not used by any of our pictures
    } else if (bpp == 16) {
        // Uncompressed 16-bit pixels are 5-5-5 with the top bit unused.
        red = MaskChannel::From(0x7C00); green = MaskChannel::From(0x03E0); blue = MaskChannel::From(0x001F);
        useMasks = true;
    }

    std::vector<std::uint8_t> palette;  // RGB triples
    if (bpp <= 8) {
        // coloursUsed 0 means 2^bpp entries. The palette always has 256 slots, so any index the
        // pixel data can hold is in range even when the file lists fewer colours; unlisted slots
        // stay black. Entries are stored blue first and swapped to RGB here.
        std::size_t entries = coloursUsed ? coloursUsed : (1u << bpp);
        if (entries > 256) return std::nullopt;
        const std::size_t paletteAt = 14 + static_cast<std::size_t>(headerSize);
        if (paletteAt + entries * paletteEntrySize > size) return std::nullopt;
        palette.resize(256 * 3, 0);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::uint8_t* e = d + paletteAt + i * paletteEntrySize;
            palette[i * 3] = e[2]; palette[i * 3 + 1] = e[1]; palette[i * 3 + 2] = e[0];
        }
    }

    // Rows are padded to 4 bytes. For example, width 10 at 24 bpp gives (240 + 31) / 32 * 4 = 32
    // bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    // dataOffset is tested first so size - dataOffset cannot wrap.
    if (dataOffset > size || stride * static_cast<std::size_t>(height) > size - dataOffset) return std::nullopt;

    TPixmap out = TPixmap::Create(static_cast<int>(width), static_cast<int>(height));
    bool anyAlpha = false;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* s = d + dataOffset + stride * static_cast<std::size_t>(row);
        // Bottom-up files store the bottom row first.
        const int y = topDown ? row : static_cast<int>(height) - 1 - row;
        for (int x = 0; x < width; ++x) {
            std::uint8_t r, g, b, a = 255;
            if (bpp <= 8) {
                // Sub-byte pixels are packed most significant first. At 4 bpp, x = 3 reads s[1]
                // with shift 8 - 4 * 2 = 0, which is the low nibble.
                const int perByte = 8 / bpp;
                const int byte = s[x / perByte];
                const int shift = 8 - bpp * (x % perByte + 1);
                const int index = (byte >> shift) & ((1 << bpp) - 1);
                r = palette[index * 3]; g = palette[index * 3 + 1]; b = palette[index * 3 + 2];
            } else if (useMasks) {
                const std::uint32_t v = bpp == 16 ? Read16(s + x * 2) : Read32(s + x * 4);
                r = red.Extract(v, 0); g = green.Extract(v, 0); b = blue.Extract(v, 0);
                a = alpha.Extract(v, 255);
                if (alpha.mask && a) anyAlpha = true;
            } else if (bpp == 24) {
                b = s[x * 3]; g = s[x * 3 + 1]; r = s[x * 3 + 2];
            } else {
                b = s[x * 4]; g = s[x * 4 + 1]; r = s[x * 4 + 2]; a = s[x * 4 + 3];
                if (a) anyAlpha = true;
            }
            PutRGBA(out, x, y, r, g, b, a);
        }
    }
    // Most 32-bit writers leave the fourth byte at zero: such a picture is opaque.
    if ((bpp == 32 || alpha.mask) && !anyAlpha)
        for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return out;
}

// ---------------------------------------------------------------- TGA

bool LooksLikeTGA(std::span<const std::uint8_t> bytes) {
    // The depth must suit the type: 8-bit indexes with a colour map for mapped types, 15/16/24/32
    // bits for true colour, and 8 bits for grey. The map-type byte may only be 0 or 1.
    if (bytes.size() < 18) return false;
    const std::uint8_t mapType = bytes[1], type = bytes[2], depth = bytes[16];
    if (mapType > 1) return false;
    const bool mapped = type == 1 || type == 9, truecolour = type == 2 || type == 10, grey = type == 3 || type == 11;
    if (mapped) return mapType == 1 && depth == 8;
    if (truecolour) return depth == 15 || depth == 16 || depth == 24 || depth == 32;
    if (grey) return depth == 8;
    return false;
}

std::optional<TPixmap> DecodeTGA(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeTGA(bytes)) return std::nullopt;
    const std::uint8_t* d = bytes.data();
    const std::size_t size = bytes.size();
    const std::uint8_t idLength = d[0], type = d[2];
    const int mapFirst = Read16(d + 3), mapLength = Read16(d + 5), mapEntryBits = d[7];
    const long long width = Read16(d + 12), height = Read16(d + 14);
    const int depth = d[16], descriptor = d[17];
    if (!SizeAcceptable(width, height)) return std::nullopt;
    // Types 9, 10 and 11 are the run-length coded forms of 1, 2 and 3.
    const bool rle = type >= 9;
    const bool mapped = type == 1 || type == 9;
    const bool grey = type == 3 || type == 11;

    std::size_t offset = 18 + static_cast<std::size_t>(idLength);
    std::vector<std::uint32_t> map;  // ARGB
    // 2-byte entries are read as 5-5-5 and 3- or 4-byte entries as BGR(A). The map has mapFirst +
    // mapLength slots, so indexes below mapFirst give opaque black.
    if (d[1] == 1) {
        const int entryBytes = (mapEntryBits + 7) / 8;
        if (entryBytes < 2 || entryBytes > 4) return std::nullopt;
        const std::size_t mapBytes = static_cast<std::size_t>(mapLength) * entryBytes;
        if (offset > size || mapBytes > size - offset) return std::nullopt;
        map.assign(static_cast<std::size_t>(mapFirst) + mapLength, 0xFF000000u);
        for (int i = 0; i < mapLength; ++i) {
            const std::uint8_t* e = d + offset + static_cast<std::size_t>(i) * entryBytes;
            std::uint32_t argb;
            if (entryBytes == 2) {
                const int v = Read16(e);
                argb = 0xFF000000u | (((v >> 10) & 31) * 255 / 31) << 16 | (((v >> 5) & 31) * 255 / 31) << 8 | ((v & 31) * 255 / 31);
            } else {
                argb = (entryBytes == 4 ? std::uint32_t(e[3]) << 24 : 0xFF000000u) | std::uint32_t(e[2]) << 16 |
                       std::uint32_t(e[1]) << 8 | e[0];
            }
            map[mapFirst + i] = argb;
        }
        offset += mapBytes;
    }
    // A long ID field can push offset past the end even without a colour map.
    if (offset > size) return std::nullopt;
    const int pixelBytes = (depth + 7) / 8;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t available = size - offset;
    // Reject before allocating: raw data must be all there; RLE expands at most 128 pixels a packet.
    if (!rle && count * pixelBytes > available) return std::nullopt;
    // For example, an RLE picture of 1024 x 1024 needs at least 1,048,576 / 128 = 8,192 bytes.
    if (rle && count / 128 > available) return std::nullopt;

    std::vector<std::uint32_t> pixels(count);
    bool anyAlpha = false;
    // Returns nothing for an index beyond the map, which fails the whole decode. Grey values are
    // repeated into R, G and B by the multiply by 0x010101. For 4-byte pixels it records whether
    // any alpha byte is non-zero.
    auto decodePixel = [&](const std::uint8_t* p) -> std::optional<std::uint32_t> {
        if (mapped) {
            if (p[0] >= map.size()) return std::nullopt;
            return map[p[0]];
        }
        if (grey) return 0xFF000000u | p[0] * 0x010101u;
        if (pixelBytes == 2) {
            const int v = Read16(p);
            return 0xFF000000u | (((v >> 10) & 31) * 255 / 31) << 16 | (((v >> 5) & 31) * 255 / 31) << 8 | ((v & 31) * 255 / 31);
        }
        if (pixelBytes == 3) return 0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
        if (p[3]) anyAlpha = true;
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    };
    const std::uint8_t* s = d + offset;
    const std::uint8_t* end = d + size;
    std::size_t done = 0;
    while (done < count) {
        // Raw pixels are read without a per-pixel check; the size test before allocating covers
        // all count of them.
        if (!rle) {
            auto v = decodePixel(s);
            if (!v) return std::nullopt;
            pixels[done++] = *v;
            s += pixelBytes;
            continue;
        }
        if (s >= end) return std::nullopt;
        const int header = *s++;
        // The low 7 bits plus one give a run of 1 to 128 pixels, and the high bit means one pixel
        // repeated. For example, 0x83 is four copies of the next pixel, while 0x03 is four literal
        // pixels. A run longer than the pixels left is refused.
        const std::size_t run = static_cast<std::size_t>((header & 0x7F) + 1);
        if (run > count - done) return std::nullopt;
        if (header & 0x80) {
            if (end - s < pixelBytes) return std::nullopt;
            auto v = decodePixel(s);
            if (!v) return std::nullopt;
            s += pixelBytes;
            for (std::size_t i = 0; i < run; ++i) pixels[done++] = *v;
        } else {
            if (static_cast<std::size_t>(end - s) < run * pixelBytes) return std::nullopt;
            for (std::size_t i = 0; i < run; ++i, s += pixelBytes) {
                auto v = decodePixel(s);
                if (!v) return std::nullopt;
                pixels[done++] = *v;
            }
        }
    }
    // Alpha bits of zero in every pixel mean the writer stored no real alpha.
    const bool keepAlpha = depth == 32 && (descriptor & 0x0F) != 0 && anyAlpha;
    // Bit 5 of the descriptor puts the first row at the top, and bit 4 puts the first column at
    // the right.
    const bool topOrigin = descriptor & 0x20, rightOrigin = descriptor & 0x10;
    TPixmap out = TPixmap::Create(static_cast<int>(width), static_cast<int>(height));
    for (int row = 0; row < height; ++row) {
        const int y = topOrigin ? row : static_cast<int>(height) - 1 - row;
        for (int col = 0; col < width; ++col) {
            const int x = rightOrigin ? static_cast<int>(width) - 1 - col : col;
            // pixels holds the file's order; row and col are mapped to y and x only here.
            std::uint32_t v = pixels[static_cast<std::size_t>(row) * width + col];
            if (depth == 32 && !keepAlpha) v |= 0xFF000000u;
            out.WritePixel(x, y, v);
        }
    }
    return out;
}

// ---------------------------------------------------------------- writers

struct PngSink {
    std::vector<std::uint8_t> bytes;
};

// Every chunk libpng emits is appended to the memory buffer.
void PngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->bytes.insert(sink->bytes.end(), data, data + count);
}
// Nothing is buffered outside the vector, so there is nothing to flush.
void PngFlush(png_structp) {}

// A failed fclose counts as failure too, so write errors reported only on close are not lost.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(ResolvePath(path).c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

// The formats with signatures are tried first. TGA comes last because its check is only a
// plausibility test.
std::optional<TPixmap> DecodeImage(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return DecodePNG(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJPEG(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBMP(bytes);
    // TGA has no signature; its header fields must make sense instead.
    if (LooksLikeTGA(bytes)) return DecodeTGA(bytes);
    return std::nullopt;
}

std::optional<TPixmap> LoadPixmap(const std::string& path) {
    // When the prefetch reports a hit, its picture is returned without reading the file.
    if (std::optional<TPixmap> prefetched; media::TakePrefetched(path, prefetched)) return prefetched;
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

std::optional<std::vector<std::uint8_t>> EncodePNG(const TPixmap& pixmap, int compression) {
    // Rows are read at pitch strides, so a buffer shorter than pitch * height is refused before
    // libpng sees it.
    if (pixmap.Empty() || pixmap.pixels.size() < static_cast<std::size_t>(pixmap.pitch) * pixmap.height) return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    auto sink = std::make_unique<PngSink>();
    auto rows = std::make_unique<std::vector<png_bytep>>(pixmap.height);
    // A null info struct skips setjmp and goes straight to cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, sink.get(), PngWrite, PngFlush);
    // The level is clamped to 0..9, so 12 becomes 9 and -1 becomes 0.
    png_set_compression_level(png, compression < 0 ? 0 : compression > 9 ? 9 : compression);
    // Every sample is written at 8 bits. Any format other than RGBA8 or RGB8 is written as grey.
    const int colour = pixmap.format == PixelFormat::RGBA8 ? PNG_COLOR_TYPE_RGB_ALPHA
                       : pixmap.format == PixelFormat::RGB8 ? PNG_COLOR_TYPE_RGB
                                                            : PNG_COLOR_TYPE_GRAY;
    png_set_IHDR(png, info, pixmap.width, pixmap.height, 8, colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixmap.height; ++y)
        (*rows)[y] = const_cast<png_bytep>(pixmap.pixels.data() + static_cast<std::size_t>(y) * pixmap.pitch);
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::move(sink->bytes);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path, int compression) {
    auto bytes = EncodePNG(pixmap, compression);
    return bytes && WriteFile(path, *bytes);
}

// One RGB row at 3 bytes a pixel is reused for every scanline.
std::optional<std::vector<std::uint8_t>> EncodeJPEG(const TPixmap& pixmap, int quality) {
    if (pixmap.Empty() || pixmap.pixels.size() < static_cast<std::size_t>(pixmap.pitch) * pixmap.height) return std::nullopt;
    auto state = std::make_unique<jpeg_compress_struct>();
    auto errors = std::make_unique<JpegErrorManager>();
    auto row = std::make_unique<std::vector<std::uint8_t>>(static_cast<std::size_t>(pixmap.width) * 3);
    // libjpeg allocates this buffer and grows it while compressing. Both the success and the error
    // path release it with free.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct& cinfo = *state;
    cinfo.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = JpegErrorExit;
    errors->base.output_message = JpegSilent;
    // Frees whatever output libjpeg had already allocated before the error.
    if (setjmp(errors->jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = static_cast<JDIMENSION>(pixmap.width);
    cinfo.image_height = static_cast<JDIMENSION>(pixmap.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Quality is clamped to 1..100; TRUE restricts the tables to baseline values.
    jpeg_set_quality(&cinfo, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        // Alpha is dropped: JPEG pictures are opaque backgrounds.
        for (int x = 0; x < pixmap.width; ++x) {
            // Bits 16–23, 8–15 and 0–7 of the packed pixel are taken as red, green and blue.
            const std::uint32_t v = pixmap.ReadPixel(x, y);
            (*row)[x * 3] = static_cast<std::uint8_t>(v >> 16);
            (*row)[x * 3 + 1] = static_cast<std::uint8_t>(v >> 8);
            (*row)[x * 3 + 2] = static_cast<std::uint8_t>(v);
        }
        JSAMPROW target = row->data();
        jpeg_write_scanlines(&cinfo, &target, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied into a vector so the malloc-owned buffer can be freed here.
    std::vector<std::uint8_t> out(buffer, buffer + length);
    std::free(buffer);
    return out;
}

// Encodes in memory first, so no file is opened when encoding fails.
bool SavePixmapJPEG(const TPixmap& pixmap, const std::string& path, int quality) {
    auto bytes = EncodeJPEG(pixmap, quality);
    return bytes && WriteFile(path, *bytes);
}
