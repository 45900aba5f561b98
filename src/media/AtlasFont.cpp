/*
 * Packs a font's glyphs into one RGBA texture atlas as they are first needed, and draws text from
 * it as textured quads. LoadGlyph renders each glyph once. Place then puts it in left-to-right
 * rows, and the glyph is written as white texels whose alpha is its coverage. When no row fits,
 * Grow doubles the atlas height, up to 8192. Draw loads every glyph of the string before preparing
 * the texture, then walks the string again, moving a pen by kerning and advances. MeasureText sums
 * the same advances and kerning without drawing.
 */
#include "media/AtlasFont.h"

#include <algorithm>

#include "media/GraphicsInternal.h"
#include "media/Utf8.h"

namespace media {

void AtlasFont::InitAtlas(int glyphCount, int height, int pixelSize) {
    height_ = height;
    pixelSize_ = pixelSize;
    glyphs_.assign(glyphCount, TImageGlyph{});
    loaded_.assign(glyphCount, 0);
    // As wide as a square atlas for roughly the Latin alphabet at this size, but only two
    // rows high to begin with: a screen uses a few dozen glyphs of a size, and the atlas is
    // held twice (here and in the texture), so it doubles its height as glyphs arrive.
    int side = 128;
    while (side < 4096 && side * side < pixelSize * pixelSize * 160) side *= 2;
    // For pixelSize 16, the side grows 128 to 256, because 256 squared is at least 40960. The rows
    // grow 32 to 64, because 64 covers 2 * 18.
    int rows = 32;
    while (rows < side && rows < 2 * (pixelSize + 2)) rows *= 2;
    atlas_.width = side;
    atlas_.height = rows;
    atlas_.flags = FILTEREDIMAGE | DYNAMICIMAGE;
    atlas_.pixmaps.assign(1, TPixmap::Create(side, rows, PixelFormat::RGBA8));
    atlas_.dirty = true;
}

// Glyphs sit one texel apart, leaving a one-texel margin. When the glyph would pass the right
// edge, the pen moves to a new row just below the tallest glyph of the current one. Returns false
// when the glyph is too wide or the row would pass the bottom.
bool AtlasFont::Place(int w, int h, Slot& slot) {
    if (penX_ + w + 1 > atlas_.width) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (w + 2 > atlas_.width || penY_ + h + 1 > atlas_.height) return false;
    slot = {penX_, penY_};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void AtlasFont::Grow() {
    // Twice the height; placed glyphs keep their texel positions.
    TPixmap bigger = TPixmap::Create(atlas_.width, atlas_.height * 2, PixelFormat::RGBA8);
    bigger.Paste(atlas_.pixmaps[0], 0, 0);
    atlas_.pixmaps[0] = std::move(bigger);
    atlas_.height *= 2;
    // Clearing the frames makes the next PrepareTexture build a texture of the new size.
    atlas_.frames.reset();  // a new texture of the new size on next use
    atlas_.dirty = true;
}

const TImageGlyph* AtlasFont::LoadGlyph(int index) {
    if (index < 0 || index >= static_cast<int>(glyphs_.size())) return nullptr;
    TImageGlyph& glyph = glyphs_[index];
    // loaded_ is set before rendering, so a glyph that fails is not tried again.
    if (loaded_[index]) return &glyph;
    loaded_[index] = 1;
    coverage_.clear();
    // Empty or failed glyphs get atlasIndex -1. They are never drawn but still return their
    // advance.
    if (!RenderGlyph(index, glyph, coverage_) || glyph.width <= 0 || glyph.height <= 0) {
        glyph.atlasIndex = -1;
        return &glyph;
    }
    Slot slot{};
    while (!Place(glyph.width, glyph.height, slot)) {
        // Past 8192 texels high the glyph is given up and drawn as a gap.
        if (atlas_.height >= 8192) {
            glyph.atlasIndex = -1;
            return &glyph;
        }
        Grow();
    }
    TPixmap& pm = atlas_.pixmaps[0];
    for (int y = 0; y < glyph.height; ++y) {
        // pitch is the row length in bytes, and each texel takes 4 bytes.
        std::uint8_t* row = pm.pixels.data() + static_cast<std::size_t>(slot.y + y) * pm.pitch + slot.x * 4;
        for (int x = 0; x < glyph.width; ++x) {
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = coverage_[static_cast<std::size_t>(y) * glyph.width + x];
        }
    }
    glyph.atlasIndex = static_cast<int>(slots_.size());
    slots_.push_back(slot);
    atlas_.dirty = true;
    return &glyph;
}

void AtlasFont::Draw(std::string_view utf8, float x, float y) {
    GraphicsContext& gfx = Gfx();
    if (!gfx.state) return;
    // Render any new glyphs first, so the atlas is sent to the display once.
    for (std::size_t i = 0; i < utf8.size();) LoadGlyph(CharToGlyph(NextCodePoint(utf8, i)));
    const TextureHandle* texture = PrepareTexture(atlas_);
    if (!texture) return;
    const TMax2DGraphics& s = *gfx.state;
    const FrameRect& frame = texture->frames[0];
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    int pen = 0;
    int previous = -1;
    for (std::size_t i = 0; i < utf8.size();) {
        const int index = CharToGlyph(NextCodePoint(utf8, i));
        const TImageGlyph* glyph = LoadGlyph(index);
        // An index outside the table moves neither the pen nor the kerning pair.
        if (!glyph) continue;
        if (kerning_ && previous >= 0) pen += Kerning(previous, index);
        previous = index;
        if (glyph->atlasIndex >= 0) {
            const Slot& slot = slots_[glyph->atlasIndex];
            const float gx = static_cast<float>(pen + glyph->x) - s.handle_x;
            const float gy = static_cast<float>(glyph->y) - s.handle_y;
            // Texture coordinates come from the frame's offset plus the slot, divided by the
            // texture size.
            const float u0 = (frame.x + slot.x) / tw, v0 = (frame.y + slot.y) / th;
            const float u1 = (frame.x + slot.x + glyph->width) / tw, v1 = (frame.y + slot.y + glyph->height) / th;
            EmitQuad(texture, gx, gy, gx + glyph->width, gy + glyph->height, s.origin_x + x, s.origin_y + y,
                     u0, v0, u1, v1, true);
        }
        pen += glyph->advance;
    }
}

// Counts only advances and kerning in pixels, so a glyph reaching past its advance adds nothing.
int MeasureText(TImageFont& font, std::string_view utf8) {
    int width = 0;
    int previous = -1;
    const bool kerning = font.KerningOn();
    for (std::size_t i = 0; i < utf8.size();) {
        const int index = font.CharToGlyph(NextCodePoint(utf8, i));
        if (const TImageGlyph* glyph = font.LoadGlyph(index)) {
            if (kerning && previous >= 0) width += font.Kerning(previous, index);
            previous = index;
            width += glyph->advance;
        }
    }
    return width;
}

}  // namespace media
