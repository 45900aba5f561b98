#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/AtlasFont.h"

namespace media {

// An outline font file rasterised by FreeType at one pixel size and style. Letters the
// file lacks (the game's face has no ą, ę, ś, ż for Polish) come from the system's
// fallback face when it is installed, so that every language's texts and names draw.
class FreeTypeFont final : public AtlasFont {
public:
    static std::shared_ptr<FreeTypeFont> Load(const std::string& path, int size, int style);
    ~FreeTypeFont() override;

    int CountGlyphs() const override;
    int CharToGlyph(char32_t ch) const override;
    // The font's pair kerning, rounded to whole pixels so that glyphs stay on the grid.
    int Kerning(int leftGlyph, int rightGlyph) const override;

protected:
    bool RenderGlyph(int index, TImageGlyph& glyph, std::vector<unsigned char>& coverage) override;

private:
    FreeTypeFont() = default;

    std::vector<std::uint8_t> bytes_;  // FreeType reads the face from here while it lives
    void* face_ = nullptr;
    std::vector<std::uint8_t> fallbackBytes_;
    void* fallback_ = nullptr;  // null without a fallback face
    int mainGlyphs_ = 0;        // glyph numbers from here on are the fallback's
    int style_ = 0;
    int ascender_ = 0;
    int loadFlags_ = 0;
};

}  // namespace media
