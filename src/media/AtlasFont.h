#pragma once
#include <string_view>
#include <vector>

#include "media/ImageFont.h"

namespace media {

// A font whose glyphs are rendered on first use into one atlas texture. Subclasses
// supply the glyph pictures; drawing, measuring and the atlas are shared.
class AtlasFont : public TImageFont {
public:
    int Height() const override { return height_; }
    int PixelSize() const override { return pixelSize_; }
    const TImageGlyph* LoadGlyph(int glyphIndex) override;
    void Draw(std::string_view utf8, float x, float y) override;
    void SetKerning(bool on) override { kerning_ = on; }
    bool KerningOn() const override { return kerning_; }

    const TImage& Atlas() const { return atlas_; }

protected:
    // Renders glyph `index`: fills metrics and a coverage bitmap (one byte per pixel,
    // glyph.width x glyph.height). False when the glyph has no picture.
    virtual bool RenderGlyph(int index, TImageGlyph& glyph, std::vector<unsigned char>& coverage) = 0;
    void InitAtlas(int glyphCount, int height, int pixelSize);

private:
    struct Slot { int x, y; };
    bool Place(int w, int h, Slot& slot);
    void Grow();

    int height_ = 0, pixelSize_ = 0;
    std::vector<TImageGlyph> glyphs_;
    std::vector<unsigned char> loaded_;
    std::vector<Slot> slots_;
    std::vector<unsigned char> coverage_;
    TImage atlas_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool kerning_ = false;
};

}  // namespace media
