/*
 * Loads an outline font file through FreeType at one pixel size and style, and serves the
 * glyph-atlas base with glyph counts, character lookup, kerning and per-glyph coverage bitmaps.
 * The file's bytes are kept in the object because the face reads them for as long as it lives. An
 * optional fallback face is opened at the same size and transform; its glyphs are numbered after
 * the main face's, so index mainGlyphs_ and above refer to the fallback. RenderGlyph rasterises
 * either face into one coverage byte per pixel, expanding one-bit output to 0 or 255.
 */
#include "media/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <optional>

#include "media/Files.h"
#include "media/Graphics.h"

namespace media {
namespace {

// Created on the first call and shared afterwards; null when initialisation fails, which makes
// Load return null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

// The face that supplies the letters a game font lacks: Debian's DejaVu Sans Bold (from
// fonts-dejavu-core, which the package depends on), which covers every Latin letter.
constexpr const char* FALLBACK_FACES[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

FT_Face OpenFace(std::vector<std::uint8_t>& bytes, int size) {
    FT_Face face = nullptr;
    // The face reads `bytes` in place, so they must outlive it; a face whose size cannot be set is
    // released before returning null.
    if (FT_New_Memory_Face(Library(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

}  // namespace

std::shared_ptr<FreeTypeFont> FreeTypeFont::Load(const std::string& path, int size, int style) {
    if (size <= 0 || !Library()) return nullptr;
    std::optional<std::vector<std::uint8_t>> bytes = LoadBytes(path);
    if (!bytes || bytes->empty()) return nullptr;
    std::shared_ptr<FreeTypeFont> font(new FreeTypeFont());
    font->bytes_ = std::move(*bytes);
    FT_Face face = nullptr;
    // Opened from bytes_ after the move, so the face reads storage the font owns.
    if (FT_New_Memory_Face(Library(), font->bytes_.data(), static_cast<FT_Long>(font->bytes_.size()), 0, &face) != 0)
        return nullptr;
    // Stored before the size is set, so the destructor releases the face if that step fails.
    font->face_ = face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
    font->style_ = style;
    font->mainGlyphs_ = static_cast<int>(face->num_glyphs);
    for (const char* fallback : FALLBACK_FACES) {
        std::optional<std::vector<std::uint8_t>> fallbackBytes = LoadBytes(fallback);
        if (!fallbackBytes || fallbackBytes->empty()) continue;
        font->fallbackBytes_ = std::move(*fallbackBytes);
        font->fallback_ = OpenFace(font->fallbackBytes_, size);
        if (font->fallback_) break;
    }
    if (style & ITALICFONT) {
        // 16.16 fixed point: x' = x + 0.21875·y, since 0x3800 / 0x10000 = 0.21875, a slant of
        // about 12 degrees.
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // about 12 degrees of slant
        FT_Set_Transform(face, &shear, nullptr);
        if (font->fallback_) FT_Set_Transform(Face(font->fallback_), &shear, nullptr);
    }
    // Antialiased text: light hinting keeps the shapes and snaps only vertically, which
    // suits larger sizes; small sizes get full hinting so stems stay one pixel sharp.
    // Without smoothing the glyphs are hinted for one-bit output.
    if (!(style & SMOOTHFONT))
        font->loadFlags_ = FT_LOAD_TARGET_MONO;
    else
        font->loadFlags_ = size <= 14 ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_LIGHT;
    const FT_Size_Metrics& m = face->size->metrics;
    // 26.6 fixed point rounded up to whole pixels: 1000 (15.625 px) becomes 16.
    font->ascender_ = static_cast<int>((m.ascender + 63) >> 6);
    const int height = static_cast<int>((m.height + 63) >> 6);
    // The atlas is sized for the glyphs of both faces.
    font->InitAtlas(font->CountGlyphs(), height, size);
    return font;
}

FreeTypeFont::~FreeTypeFont() {
    if (face_) FT_Done_Face(Face(face_));
    if (fallback_) FT_Done_Face(Face(fallback_));
}

int FreeTypeFont::CountGlyphs() const {
    return mainGlyphs_ + (fallback_ ? static_cast<int>(Face(fallback_)->num_glyphs) : 0);
}

int FreeTypeFont::CharToGlyph(char32_t ch) const {
    // Index 0 is FreeType's missing glyph, so a 0 falls through to the fallback face.
    if (const FT_UInt index = FT_Get_Char_Index(Face(face_), static_cast<FT_ULong>(ch)); index != 0)
        return static_cast<int>(index);
    if (!fallback_) return -1;
    const FT_UInt index = FT_Get_Char_Index(Face(fallback_), static_cast<FT_ULong>(ch));
    // With 200 main glyphs, fallback index 35 becomes 235.
    return index == 0 ? -1 : mainGlyphs_ + static_cast<int>(index);
}

int FreeTypeFont::Kerning(int leftGlyph, int rightGlyph) const {
    FT_Face face = Face(face_);
    // Pairs are kerned within the game's own face only.
    if (leftGlyph >= mainGlyphs_ || rightGlyph >= mainGlyphs_) return 0;
    if (leftGlyph < 0 || rightGlyph < 0 || !FT_HAS_KERNING(face)) return 0;
    FT_Vector delta;
    if (FT_Get_Kerning(face, static_cast<FT_UInt>(leftGlyph), static_cast<FT_UInt>(rightGlyph), FT_KERNING_DEFAULT,
                       &delta) != 0)
        return 0;
    // Rounded to the nearest pixel: 96 (1.5 px) becomes 2.
    return static_cast<int>((delta.x + 32) >> 6);
}

bool FreeTypeFont::RenderGlyph(int index, TImageGlyph& glyph, std::vector<unsigned char>& coverage) {
    FT_Face face = Face(face_);
    if (index >= mainGlyphs_) {
        if (!fallback_) return false;
        face = Face(fallback_);
        index -= mainGlyphs_;
    }
    // Embedded bitmaps are skipped so the outline is loaded, letting the slant and emboldening
    // take effect.
    if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | loadFlags_) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    int extraAdvance = 0;
    if ((style_ & BOLDFONT) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Thicken by about a twenty-fourth of the em, and widen the advance to match.
        const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, strength);
        extraAdvance = static_cast<int>((strength + 32) >> 6);
    }
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) + extraAdvance;
    const FT_Render_Mode mode = (style_ & SMOOTHFONT) ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    if (FT_Render_Glyph(slot, mode) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    glyph.x = slot->bitmap_left;
    // Offset from the top of the line: the ascender minus how far the bitmap rises above the
    // baseline.
    glyph.y = ascender_ - slot->bitmap_top;
    glyph.width = static_cast<int>(bm.width);
    glyph.height = static_cast<int>(bm.rows);
    // The advance is already set when an empty bitmap, such as a space, returns false here.
    if (glyph.width <= 0 || glyph.height <= 0) return false;
    coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows are pitch bytes apart, which can exceed the width.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            unsigned char value;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else
                value = row[x];
            coverage[static_cast<std::size_t>(y) * glyph.width + x] = value;
        }
    }
    return true;
}

}  // namespace media

// Returns null when the FreeType loader fails.
std::shared_ptr<TImageFont> LoadImageFont(const std::string& path, int size, int style) {
    return media::FreeTypeFont::Load(path, size, style);
}
