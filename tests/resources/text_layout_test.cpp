/*
 * Tests text layout and drawing on the headless backend: line splitting and word wrapping, aligned
 * and shadowed text, labels, and bitmap fonts read from a description string. Before each test the
 * fixture starts the headless backend and an 800x600 display and clears the image font, so the
 * built-in text measures apply; each test ends the display. Draws captures the draw records one
 * call adds to the current frame, so tests can check positions, colours, alpha and blend of each
 * draw. Several tests also check that global colour, alpha, blend, scale and rotation come back
 * after a draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Platform.h"
#include "resources/Assets.h"
#include "resources/BitmapFont.h"
#include "resources/Color.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "persistence/ErrorMessage.h"

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        SetImageFont(nullptr);
    }
    void TearDown() override { EndGraphics(); }

    // Counts the frame's draws before, runs draw, then copies the records added after that count
    // into a vector the test owns.
    template <typename F>
    std::vector<media::DrawRecord> Draws(F&& draw) {
        const std::size_t before = media::CurrentFrameDraws().size();
        draw();
        const auto all = media::CurrentFrameDraws().subspan(before);
        return {all.begin(), all.end()};
    }
};

using Lines = std::vector<std::string>;

}  // namespace

// CR LF and LF both end a line, a final newline adds no empty line, an inner empty line stays, and
// empty text gives no lines.
TEST_F(TextTest, SplitLinesCases) {
    EXPECT_EQ(SplitLines("a\r\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("one"), Lines{"one"});
}

// A width equal to the measured "one two" still fits it, so fitting is less than or equal. One
// pixel narrower than "one" puts each word alone, yet keeps it. An empty paragraph stays as an
// empty line.
TEST_F(TextTest, WrapLinesCases) {
    const float twoWords = static_cast<float>(TextWidth("one two"));
    const float first = static_cast<float>(TextWidth("one"));
    EXPECT_EQ(WrapLines({"one two three"}, twoWords), (Lines{"one two", "three"}));
    EXPECT_EQ(WrapLines({"one two three"}, first - 1), (Lines{"one", "two", "three"}));
    EXPECT_EQ(WrapLines({"", "one"}, 500), (Lines{"", "one"}));
    // A run of spaces is one gap: the words after it are kept.
    EXPECT_EQ(WrapLines({"one   two  three"}, 1000), (Lines{"one two three"}));
    EXPECT_EQ(WrapLines({"one   two three"}, twoWords), (Lines{"one two", "three"}));
    // The scale applies to the measured width.
    EXPECT_EQ(WrapLines({"one two"}, twoWords, nullptr, 2.0f), (Lines{"one", "two"}));
}

// Alignment 0 is left, 1 centre, 2 right; 3 draws nothing. The left draw at 10.4, 20.6 lands at
// 10, 21, rounded to the nearest pixel; centre puts x at 100 - w / 2 and right at 100 - w.
TEST_F(TextTest, AlignmentPlacesAndRoundsText) {
    const float w = static_cast<float>(TextWidth("Gems"));
    const auto left = Draws([] { DrawTextAligned("Gems", 10.4f, 20.6f, 0, 0, 1); });
    const auto centre = Draws([] { DrawTextAligned("Gems", 100, 20, 0, 1, 0); });
    const auto right = Draws([] { DrawTextAligned("Gems", 100, 20, 0, 2, 0); });
    const auto none = Draws([] { DrawTextAligned("Gems", 100, 20, 0, 3, 0); });
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FLOAT_EQ(left[0].x, 10.0f);
    EXPECT_FLOAT_EQ(left[0].y, 21.0f);
    EXPECT_FLOAT_EQ(centre[0].x, 100 - w / 2);
    EXPECT_FLOAT_EQ(right[0].x, 100 - w);
    EXPECT_TRUE(none.empty());

    // At scale 2 the text is 2w wide and is centred on the screen; the scale is reset at once so
    // later draws are not doubled.
    SetScale(2, 2);
    const auto scaled = Draws([] { DrawTextCentredX("Gems", 50, 0, 0); });
    SetScale(1, 1);
    EXPECT_FLOAT_EQ(scaled[0].x, (ScreenWidth - 2 * w) / 2);
    EXPECT_FLOAT_EQ(scaled[0].y, 50 - TextHeight() / 2.0f);
}

// The shadow is drawn first, black, one pixel right, with alpha Alpha times TextAlpha: 0.5 x 0.8 =
// 0.4. The text follows in the set colour at 0.8 under ALPHABLEND, and the SOLIDBLEND set before
// comes back.
TEST_F(TextTest, ShadowIsDrawnFirstInBlackAndStateComesBack) {
    SetColor(200, 100, 50);
    SetBlend(SOLIDBLEND);
    const auto draws = Draws([] { DrawTextWithShadow(10, 20, "Hi", {.X = 1, .Y = 1, .Alpha = 0.5f, .TextAlpha = 0.8f}); });
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].r, 0);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.4f);
    EXPECT_FLOAT_EQ(draws[0].x, 11.0f);
    EXPECT_EQ(draws[1].r, 200);
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.8f);
    EXPECT_EQ(draws[1].blend, ALPHABLEND);
    EXPECT_EQ(GetBlend(), SOLIDBLEND);
}

// Wrapped at the width of "one two", the text makes two lines; at LineGap 30 that is 60 high. At
// Scale 0.5 the first line is drawn at 100 + 5 = 105, the lines are 30 x 0.5 = 15 apart, and the
// global scale is 1 again afterwards.
TEST_F(TextTest, LabelWrapsScalesAndKeepsStateWhenHidden) {
    auto label = TLabel::CreateSpecial("one two one two", 5, 10, 0, TextWidth("one two"));
    label->LineGap = 30;
    label->PreCalcWordWrap();
    EXPECT_EQ(label->TotalLines, 2);
    EXPECT_FLOAT_EQ(label->CalcHeight(), 60.0f);
    label->Scale = 0.5f;
    const auto draws = Draws([&] { label->Draw(100, 100); });
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].x, 105.0f);
    EXPECT_FLOAT_EQ(draws[1].y - draws[0].y, 15.0f);
    EXPECT_FLOAT_EQ(draws[0].scaleX, 0.5f);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);

    // AutoScale never enlarges: at twice the natural width the scale stays 1, and at two thirds of
    // it the scale becomes 2/3.
    auto wide = TLabel::CreateSpecial("Level complete", 0, 0);
    const float w = wide->CalcWidth();
    wide->AutoScale(w * 2);
    EXPECT_FLOAT_EQ(wide->Scale, 1.0f);
    wide->AutoScale(w * 2 / 3);
    EXPECT_NEAR(wide->Scale, 2.0f / 3.0f, 1e-6);

    // A hidden label draws nothing, returns 0 and leaves the colour and alpha as set.
    wide->Visible = 0;
    SetColor(10, 20, 30);
    SetAlpha(0.3f);
    EXPECT_EQ(wide->Draw(0, 0), 0);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.3f);
}

// Alignment 1 centres at 400; the shadow's x is that centre rounded with floor(v + 0.5) plus its
// offset of 2. The text keeps green 200 and the colour's alpha 0.5, and the global alpha is 1
// afterwards.
TEST_F(TextTest, LabelWithShadowAndColourAlpha) {
    auto label = TLabel::CreateSpecial("Score", 0, 0, 1);
    label->Color = TColor::Create(255, 200, 0, 0.5f);
    label->Shadow = TShadow::Create(2, 2, 0.6f);
    const auto draws = Draws([&] { label->Draw(400, 300); });
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.3f);  // shadow alpha times the colour's alpha
    EXPECT_FLOAT_EQ(draws[0].x, std::floor(400 - TextWidth("Score") / 2.0f + 0.5f) + 2);
    EXPECT_EQ(draws[1].g, 200);
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
}

// Each shadowed draw casts the shadow it is given: a label's deep shadow drawn before does
// not carry over into the next text, nor a faded label's alpha.
TEST_F(TextTest, AShadowDoesNotCarryOverToTheNextText) {
    // After a label with a 4-pixel, 0.9 shadow at alpha 0.5, a default style still gives a
    // one-pixel offset (x 11 from 10), shadow alpha 0.5 and text alpha 1. With no style, only the
    // text is drawn.
    auto label = TLabel::CreateSpecial("Score", 0, 0);
    label->Shadow = TShadow::Create(4, 4, 0.9f);
    label->Alpha = 0.5f;
    Draws([&] { label->Draw(100, 100); });
    const TTextShadowStyle plain;
    const auto after = Draws([&] { DrawTextLeft("Hi", 10, 20, &plain); });
    ASSERT_EQ(after.size(), 2u);
    EXPECT_FLOAT_EQ(after[0].x, 11.0f);
    EXPECT_FLOAT_EQ(after[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(after[1].alpha, 1.0f);
    EXPECT_EQ(Draws([] { DrawTextLeft("Hi", 10, 20); }).size(), 1u);
}

// --- Bitmap fonts ---

namespace {

// A description holding a space, A and B, glyph 300 above 255, glyph 0, and glyph 67 placed after
// the kerning line; the tests below show which of these are read.
const char* kDescription =
    "info face=\"Test\" size=16 bold=0\n"
    "common lineHeight=18 base=14 scaleW=128 scaleH=64 pages=1\n"
    "page id=0 file=\"test.png\"\n"
    "chars count=5\n"
    "char id=32   x=0    y=0    width=0   height=0   xoffset=0   yoffset=0   xadvance=12  page=0\n"
    "char id=65   x=10   y=0    width=10  height=12  xoffset=1   yoffset=2   xadvance=11  page=0\n"
    "char id=66   x=20   y=0    width=8   height=14  xoffset=-1  yoffset=0   xadvance=9   page=0\n"
    "char id=300  x=30   y=0    width=6   height=10  xoffset=0   yoffset=4   xadvance=7   page=0\n"
    "char id=0    x=40   y=0    width=6   height=10  xoffset=0   yoffset=4   xadvance=7   page=0\n"
    "kerning first=65 second=66 amount=-1\n"
    "char id=67   x=50   y=0    width=6   height=10  xoffset=0   yoffset=4   xadvance=7   page=0\n";

}  // namespace

// The second argument is added to each glyph's yoffset: A's 2 becomes 5. Glyph ids up to 255 index
// the tables directly; 300 takes slot 256, and FindChar gives 0 for an id it does not hold (301).
// The four glyphs read are 32, 65, 66 and 300.
TEST_F(TextTest, BitmapFontDescriptionFillsSlots) {
    TBitmapFont font;
    font.ReadDescription(kDescription, 3);
    EXPECT_DOUBLE_EQ(font.ScaleFactor, 1.0);
    EXPECT_DOUBLE_EQ(font.TextureW, 128);
    EXPECT_DOUBLE_EQ(font.TextureH, 64);
    EXPECT_EQ(font.NumChars, 4);  // id 0 ignored, nothing after the kerning line
    EXPECT_DOUBLE_EQ(font.xAdvance[32], 12);
    EXPECT_DOUBLE_EQ(font.width[32], 0);
    EXPECT_DOUBLE_EQ(font.xOffset[66], -1);
    EXPECT_DOUBLE_EQ(font.yOffset[65], 5);  // plus the load's adjustment
    EXPECT_EQ(font.ID[256], 300);
    EXPECT_EQ(font.FindChar(U'\u012C'), 256);
    EXPECT_EQ(font.FindChar(U'\u012D'), 0);
    EXPECT_DOUBLE_EQ(font.xAdvance[67], 0);

    // The scale line sets ScaleFactor to 0.5: advances stay as read, and StringWidth applies the
    // factor, 11 x 0.5 = 5.5.
    TBitmapFont scaled;
    scaled.ReadDescription(std::string("scaleF=0.5\n") + kDescription, 0);
    EXPECT_DOUBLE_EQ(scaled.ScaleFactor, 0.5);
    EXPECT_DOUBLE_EQ(scaled.xAdvance[65], 11);
    EXPECT_DOUBLE_EQ(scaled.StringWidth("A"), 5.5);

    // 151 glyphs above 255 grow the tables once.
    std::string many = "info\ncommon scaleW=64 scaleH=64\npage id=0\nchars count=151\n";
    for (int id = 1000; id < 1151; ++id) many += "char id=" + std::to_string(id) + " x=0 y=0 width=1 height=1 xadvance=1\n";
    TBitmapFont big;
    big.ReadDescription(many, 0);
    EXPECT_EQ(big.ArraySize, 506);
    EXPECT_EQ(big.ID[406], 1150);
    EXPECT_EQ(big.FindChar(1150), 406);
}

// StringWidth sums the advances plus CharGap between characters: "AB" at gap 2 is 11 + 2 + 9 = 22.
TEST_F(TextTest, BitmapFontMeasures) {
    TBitmapFont font;
    font.ReadDescription(kDescription, 0);
    EXPECT_DOUBLE_EQ(font.StringWidth(""), 0);
    EXPECT_DOUBLE_EQ(font.StringWidth("A"), 11);
    font.CharGap = 2;
    EXPECT_DOUBLE_EQ(font.StringWidth("AB"), 11 + 2 + 9);
    font.CharGap = 0;
    // Heights 12 and 14 over one less than two characters.
    EXPECT_DOUBLE_EQ(font.StringHeight("AB"), 26);
    // Fewer than two measured characters: the one height, or nothing.
    EXPECT_DOUBLE_EQ(font.StringHeight("A"), 12);
    EXPECT_DOUBLE_EQ(font.StringHeight("A "), 12);
    EXPECT_DOUBLE_EQ(font.StringHeight(" "), 0);
    EXPECT_DOUBLE_EQ(font.StringHeight(""), 0);
    // Vertical height adds up each character down the column; the accurate height of "AB" is the
    // tallest glyph, 14.
    EXPECT_DOUBLE_EQ(font.StringHeightVertical("A B"), 12 + 9 + 14);
    EXPECT_DOUBLE_EQ(font.StringHeightAccurate("AB"), 14);
    // Measuring the glyphs' extents is a setting of one font, not of every font.
    TBitmapFont accurate;
    accurate.ReadDescription(kDescription, 0);
    accurate.AccurateStringHeight = 1;
    EXPECT_DOUBLE_EQ(accurate.StringHeight("AB"), 14);
    EXPECT_DOUBLE_EQ(font.StringHeight("AB"), 26);

    // For every limit the cut text fits; "AB AB" at 20 keeps "AB", whose 11 + 9 is exactly 20.
    for (double limit : {0.0, 10.0, 11.0, 25.0, 31.0, 100.0}) {
        const std::string cut = font.TruncateString("AB AB", limit);
        EXPECT_LE(font.StringWidth(cut), limit);
    }
    EXPECT_EQ(font.TruncateString("AB AB", 20), "AB");
    EXPECT_EQ(font.TruncateString("", 20), "");
    // Fitting "AB", 20 wide, into 10 needs scale 0.5; into 30 the scale stays 1, never above.
    EXPECT_DOUBLE_EQ(font.CalcReducedScale("AB", 10), 0.5);
    EXPECT_DOUBLE_EQ(font.CalcReducedScale("AB", 30), 1.0);
}

// "A B" at 100, 50 left-aligned: A sits at its offsets, 101 and 52; B sits past A's advance 11 and
// the space's 12, less its own xoffset of 1, at 122. Alignment 3 centres both ways, and alignment
// 4 draws nothing.
TEST_F(TextTest, BitmapFontDrawsGlyphRectanglesAligned) {
    TBitmapFont font;
    font.ReadDescription(kDescription, 0);
    font.Image = CreateImage(128, 64);
    const auto left = Draws([&] { font.DrawAligned("A B", 100, 50, 0); });
    ASSERT_EQ(left.size(), 2u);  // the space draws nothing
    EXPECT_FLOAT_EQ(left[0].x, 101.0f);
    EXPECT_FLOAT_EQ(left[0].y, 52.0f);
    EXPECT_FLOAT_EQ(left[1].x, 100 + 11 + 12 - 1);
    const auto centred = Draws([&] { font.DrawAligned("AB", 100, 50, 3); });
    EXPECT_FLOAT_EQ(centred[0].x, 100 - 10 + 1);
    EXPECT_FLOAT_EQ(centred[0].y, 50 - 13 + 2);  // half the height of "ABCXYZ" (A and B only)
    EXPECT_TRUE(Draws([&] { font.DrawAligned("AB", 100, 50, 4); }).empty());

    // Per-character colours cycle; the shadow pass is black and moves by the text shadow.
    const std::vector<std::shared_ptr<TColor>> colours = {TColor::Create(255, 0, 0), TColor::Create(0, 255, 0)};
    const auto coloured = Draws([&] { font.Draw("AAA", 0, 0, 0, 0, 0, 0, 0, 0, 0, &colours); });
    EXPECT_EQ(coloured[0].r, 255);
    EXPECT_EQ(coloured[1].g, 255);
    EXPECT_EQ(coloured[2].r, 255);
    SetColor(255, 255, 255);
    // The shadow is drawn in black at 10 + A's xoffset 1 + a shadow offset of 1 = 12, before the
    // text in white.
    const auto shadowed = Draws([&] { font.DrawAlignedWithShadow("A", 10, 10, 0, TTextShadowStyle{}); });
    ASSERT_EQ(shadowed.size(), 2u);
    EXPECT_EQ(shadowed[0].r, 0);
    EXPECT_FLOAT_EQ(shadowed[0].x, 12.0f);
    EXPECT_EQ(shadowed[1].r, 255);

    // With the last argument set, B is placed below A, by A's height of 12.
    const auto vertical = Draws([&] { font.Draw("AB", 0, 0, 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_FLOAT_EQ(vertical[1].y - vertical[0].y, 12.0f);
}

// Reads a .fnt file that a build-time tool writes into the build folder, and skips if the tool has
// not made it. The font has a 256-wide texture and 98 glyphs, three of them above 255;
// FindChar(0x20AC) gives 258, the third slot after 255. The space has no width but a positive
// advance.
TEST_F(TextTest, ReadsTheBitmapFontOurToolMakes) {
    const std::string folder = std::string(QUELLMARCH_BUILD_DIR) + "/test-fonts/";
    if (!std::ifstream(folder + "small.fnt")) GTEST_SKIP() << "quellmarch-bmfont has not made " << folder << "small";
    TResourceRegistry files;
    files.SetFolder(ResourceKind::Font, folder);
    TAssets assets(&files);
    const auto font = TBitmapFont::Create(assets, "small");
    ASSERT_NE(font->Image, nullptr);
    EXPECT_EQ(font->Image->width, 256);
    EXPECT_DOUBLE_EQ(font->TextureW, 256);
    EXPECT_EQ(font->NumChars, 98);  // printable ASCII and three letters above 255
    EXPECT_EQ(font->NumExtraChars, 3);
    EXPECT_EQ(font->FindChar(0x20AC), 258);
    EXPECT_DOUBLE_EQ(font->width[32], 0);
    EXPECT_GT(font->xAdvance[32], 0);
    // Capitals of a 20-pixel font: a line height a little above the letters.
    const double line = font->StringHeight(font->TestString);
    EXPECT_GT(line, 16);
    EXPECT_LT(line, 26);
    EXPECT_GT(font->StringWidth("Wuzzet"), font->StringWidth("Wuz"));

    // The handler is a captureless lambda, so it reaches the local string through a static
    // pointer; the handler is cleared again before the message is checked.
    std::string error;
    static std::string* sink;
    sink = &error;
    SetErrorHandler([](const std::string& text, int) { *sink = text; });
    TBitmapFont::Create(assets, "no_font");
    SetErrorHandler(nullptr);
    EXPECT_EQ(error, "Error loading file " + folder + "no_font.fnt");
}

// At a wrap width of 45, "AB A" measures 11 + 9 + 12 + 11 = 43 and fits, and the second "B" would
// not. LineGap comes out 26, the StringHeight of A and B.
TEST_F(TextTest, LabelWithABitmapFontWrapsTurnsAndResetsTheHandle) {
    auto font = std::make_shared<TBitmapFont>();
    font->ReadDescription(kDescription, 0);
    font->Image = CreateImage(128, 64);
    auto label = TLabel::CreateSpecial("AB A BBB", 0, 0, 0, 45);
    label->BitmapFont = font;
    label->PreCalcWordWrap();
    EXPECT_EQ(label->TextArray, (Lines{"AB A", "BBB"}));  // "AB A" measures 43
    EXPECT_EQ(label->LineGap, 26);
    EXPECT_EQ(label->GetWidestLine(), "AB A");
    label->Rotation = 30;
    const auto draws = Draws([&] { label->Draw(100, 100); });
    EXPECT_FALSE(draws.empty());
    // The label's rotation reaches the draws; afterwards the font's ChangeHandle is 0 and the
    // global rotation is back at 0.
    EXPECT_FLOAT_EQ(draws[0].rotation, 30.0f);
    EXPECT_EQ(font->ChangeHandle, 0);
    EXPECT_FLOAT_EQ(GetRotation(), 0.0f);
}

// ReadDescription returns an empty string for a usable description, otherwise a message holding
// the fault word. A byte-order mark is skipped; a zero or non-numeric scale fails on "scale"; a
// count of zero fails on "no glyphs", as does a lone glyph with an id too large to store; a huge
// count fails on "past the table".
TEST_F(TextTest, AnUnusableBitmapFontDescriptionSaysWhy) {
    struct Case {
        std::string text;
        const char* fault;  // "" when usable
    } cases[] = {
        {kDescription, ""},
        {"\xEF\xBB\xBF" + std::string(kDescription), ""},  // a byte-order mark before the first line
        {"scaleF=0\n" + std::string(kDescription), "scale"},
        {"scaleF=abc\n" + std::string(kDescription), "scale"},
        {"info\ncommon scaleW=64 scaleH=64\npage id=0\nchars count=0\n", "no glyphs"},
        {"info\ncommon scaleW=64 scaleH=64\npage id=0\nchars count=99999999\nchar id=65 x=0 y=0 width=1 height=1 "
         "xadvance=1\n",
         "past the table"},
        {"info\ncommon\npage id=0\nchars count=1\nchar id=99999999 x=0 y=0 width=1 height=1 xadvance=1\n",
         "no glyphs"},
    };
    for (const Case& c : cases) {
        TBitmapFont font;
        const std::string fault = font.ReadDescription(c.text, 0);
        if (*c.fault == 0) EXPECT_EQ(fault, "") << c.text.substr(0, 12);
        else EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text.substr(0, 12) << " gave '" << fault << "'";
    }
    // A byte-order mark before the scale line does not stop that line being read: the scale is
    // still 0.5.
    TBitmapFont withMark;
    withMark.ReadDescription("\xEF\xBB\xBF" "scaleF=0.5\n" + std::string(kDescription), 0);
    EXPECT_DOUBLE_EQ(withMark.ScaleFactor, 0.5) << "the mark does not hide the first line";
}
