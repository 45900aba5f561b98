/*
 * Tests image fonts through the headless fixture: measuring with TextWidth and TextHeight, placing
 * glyphs when drawing, the built-in font used when none is set, and UTF-8 decoding of text. A font
 * is loaded from a TrueType file at a pixel size with style flags, and SetImageFont selects it for
 * later text calls.
 */
#include <cmath>

#include "HeadlessGraphicsFixture.h"
#include "media/Utf8.h"

namespace {
const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TEST_F(HeadlessGraphicsTest, TextWidthIsTheSumOfGlyphAdvances) {
    auto font = LoadImageFont(kFontFile, 20, SMOOTHFONT);
    ASSERT_NE(font, nullptr);
    SetImageFont(font);
    const std::string text = "Quell march, 1 2 3!";
    int sum = 0;
    // Each byte is mapped to a glyph and its advance is added, so the width has no pair kerning:
    // "Wi" measures W plus i.
    for (char c : text) sum += font->LoadGlyph(font->CharToGlyph(static_cast<unsigned char>(c)))->advance;
    EXPECT_EQ(TextWidth(text), sum);
    EXPECT_EQ(TextWidth("Wi"), TextWidth("W") + TextWidth("i"));
    EXPECT_GT(TextWidth("W"), TextWidth("i"));
    EXPECT_EQ(TextHeight(), font->Height());
    EXPECT_GE(font->Height(), 20);
    // Asked for size 20, the font's line height falls between 20 and 30.
    EXPECT_LE(font->Height(), 30);

    auto bold = LoadImageFont(kFontFile, 20, SMOOTHFONT | BOLDFONT);
    ASSERT_NE(bold, nullptr);
    SetImageFont(bold);
    // Bold glyphs advance further, so the same text measures wider.
    EXPECT_GT(TextWidth(text), sum);
    EXPECT_EQ(LoadImageFont("/no/such/font.ttf", 20), nullptr);
}

TEST_F(HeadlessGraphicsTest, UnscaledGlyphsLandOnWholePixels) {
    SetImageFont(LoadImageFont(kFontFile, 31, SMOOTHFONT));
    // The position has fractions, yet with no scale every vertex must land on a whole pixel.
    DrawText("Ag e", 10.3f, 20.6f);
    const auto& v = Drawn();
    EXPECT_EQ(v.size(), 3u * 4u);  // the space has no picture
    for (const auto& vertex : v) {
        EXPECT_FLOAT_EQ(vertex.x, std::floor(vertex.x));
        EXPECT_FLOAT_EQ(vertex.y, std::floor(vertex.y));
    }
}

TEST_F(HeadlessGraphicsTest, DefaultFontMeasuresWithoutAFile) {
    SetImageFont(nullptr);
    // Three letters measure three times one letter.
    EXPECT_EQ(TextWidth("abc"), 3 * TextWidth("a"));
    EXPECT_GT(TextWidth("a"), 0);
    EXPECT_GT(TextHeight(), 0);
    DrawText("a b", 0, 0);
    // "a b" gives two quads, because the space adds none.
    EXPECT_EQ(Drawn().size(), 2u * 4u);
}

TEST(Utf8, DecodesMultiByteAndKeepsStrayBytesAsLatin1) {
    // 'A' is one byte, C3 A9 is two, E2 82 AC is three, and FF is a lone byte that cannot start a
    // sequence.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xFF";
    std::size_t i = 0;
    EXPECT_EQ(media::NextCodePoint(text, i), U'A');
    EXPECT_EQ(media::NextCodePoint(text, i), U'\u00E9');
    EXPECT_EQ(media::NextCodePoint(text, i), U'\u20AC');
    EXPECT_EQ(media::NextCodePoint(text, i), U'\u00FF');
    EXPECT_EQ(i, text.size());
    const std::string cut = "\xE2\x82";  // truncated sequence
    i = 0;
    // A sequence cut short gives its lead byte as a Latin-1 character.
    EXPECT_EQ(media::NextCodePoint(cut, i), 0xE2u);
}
