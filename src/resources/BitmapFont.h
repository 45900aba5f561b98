#pragma once
#include <memory>
#include <string>
#include <vector>

#include "resources/TextShadowStyle.h"

struct TImage;
class TAssets;
class TColor;

// A font of pre-drawn glyphs: an atlas picture N.png and its description N.fnt in the
// common text layout. Supports per-character colours, a curved baseline, vertical text
// and a scale factor for the whole font.
class TBitmapFont {
public:
    double CharGap = 0;       // extra advance after every character
    int ChangeHandle = 0;     // 1: alignment moves the drawing handle, not the position
    float CurvatureAngle = 180.0f;
    int DrawOffsetY = 0;
    double HandleX = 0, HandleY = 0;
    double ScaleFactor = 1.0;
    std::string TestString = "ABCXYZ";
    int ArraySize = 406;      // 256 direct slots + 150 for higher codes
    float CurvatureHeight = 0.0f, CurvatureWidth = 0.0f;
    std::vector<int> ID = std::vector<int>(406, 0);
    std::shared_ptr<TImage> Image;
    unsigned short NumChars = 0;
    unsigned short NumExtraChars = 0;
    double TextureH = 0, TextureW = 0;
    int AccurateStringHeight = 0;  // 1: StringHeight measures the glyphs' extents
    std::vector<double> width = std::vector<double>(406, 0.0), height = std::vector<double>(406, 0.0),
                        xAdvance = std::vector<double>(406, 0.0), xOffset = std::vector<double>(406, 0.0),
                        yOffset = std::vector<double>(406, 0.0), xPos = std::vector<double>(406, 0.0),
                        yPos = std::vector<double>(406, 0.0);

    virtual ~TBitmapFont() = default;

    // The font `name` of the font folder: its atlas name + ".png" asked of `assets`, its
    // description name + ".fnt" read from the same folder. With `autoDrawOffsetY` the glyphs
    // are lifted so that an "A" stands on the drawing position.
    static std::shared_ptr<TBitmapFont> Create(TAssets& assets, const std::string& name, int yOffsetAdjust = 0,
                                               int autoDrawOffsetY = 0);
    // Reads a description (the text of a ".fnt" file) into the glyph tables. Returns what
    // makes it unusable (an unreadable or zero scale, an impossible glyph count, no glyphs),
    // or "" when it is fine.
    std::string ReadDescription(const std::string& text, int yOffsetAdjust);

    virtual void CalcDrawOffsetY();
    virtual double CalcReducedScale(const std::string& text, double maxWidth);
    virtual long long CalcVRAM() const;
    virtual void ClearCurvature();
    // With `shadowPass` only the text's shadow is drawn, in black, moved and faded as it says.
    virtual void Draw(const std::string& text, float x, float y, int centre = 0, int right = 0, int roundX = 0,
                      int roundY = 0, const TTextShadowStyle* shadowPass = nullptr, int centreY = 0, int vertical = 0,
                      const std::vector<std::shared_ptr<TColor>>* colours = nullptr);
    // align 0 left, 1 centred, 2 right, 3 centred on both axes; others draw nothing.
    virtual void DrawAligned(const std::string& text, float x, float y, int align, int roundX = 0, int roundY = 0,
                             const TTextShadowStyle* shadowPass = nullptr,
                             const std::vector<std::shared_ptr<TColor>>* colours = nullptr);
    virtual void DrawAlignedWithShadow(const std::string& text, float x, float y, int align,
                                       const TTextShadowStyle& shadow, int roundX = 0, int roundY = 0);
    // Each line with its shadow first when `shadow` is given.
    virtual void DrawStringArray(const std::vector<std::string>& lines, float x, float y, int centre, int right,
                                 int roundX, int roundY, const TTextShadowStyle* shadow, int lineHeight,
                                 int centreVertically);
    virtual void ExpandArrays();
    virtual int FindChar(char32_t character) const;  // extra slot of a code >= 256, or 0
    virtual void Kill();
    virtual void Precache();
    virtual void ResetHandle();
    virtual void SetCurvature(float curveWidth, float curveHeight);
    // Line height: the glyph heights of the text summed and divided by one less than their
    // number (1.2 times the average for the six-letter test string).
    virtual double StringHeight(const std::string& text) const;
    virtual double StringHeightAccurate(const std::string& text) const;
    virtual double StringHeightVertical(const std::string& text) const;
    virtual double StringWidth(const std::string& text) const;
    virtual std::string TruncateString(const std::string& text, double maxWidth) const;

private:
    void StoreGlyph(const std::string& line, int id, int yOffsetAdjust);
    int SlotOf(char32_t code) const;
};
