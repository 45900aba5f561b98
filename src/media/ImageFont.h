#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "media/Image.h"

// A font rasterised at one pixel size and style into glyph images.
struct TImageGlyph {
    int advance = 0;          // pixels to the next glyph's origin
    int x = 0, y = 0;         // offset of the glyph picture from the pen position (top-left)
    int width = 0, height = 0;
    int atlasIndex = -1;      // frame in the font's atlas image, -1 when blank
};

class TImageFont {
public:
    virtual ~TImageFont() = default;
    virtual int Height() const = 0;                 // line height in pixels
    virtual int CountGlyphs() const = 0;
    virtual int CharToGlyph(char32_t ch) const = 0; // -1 when the font lacks it
    virtual const TImageGlyph* LoadGlyph(int glyphIndex) = 0;
    virtual int Kerning(int leftGlyph, int rightGlyph) const { (void)leftGlyph; (void)rightGlyph; return 0; }
    // Off by default: text then measures as the plain sum of its advances. When on, the
    // font's pair kerning moves glyphs in drawing and in measuring alike, so that widths
    // used for layout stay those of the drawn text.
    virtual void SetKerning(bool on) { (void)on; }
    virtual bool KerningOn() const { return false; }
    // Draws UTF-8 text with the current drawing state, its top-left at (x, y).
    virtual void Draw(std::string_view utf8, float x, float y) = 0;
    virtual int PixelSize() const = 0;
};
