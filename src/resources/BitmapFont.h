#pragma once
#include <memory>
#include <string>
#include <vector>

struct TImage;
class TColor;

// Framework switches read by bitmap fonts.
extern int AutoDrawOffsetY;       // Create runs CalcDrawOffsetY (off)
extern int AccurateStringHeight;  // StringHeight measures glyph extents (off)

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
    std::vector<double> width = std::vector<double>(406, 0.0), height = std::vector<double>(406, 0.0),
                        xAdvance = std::vector<double>(406, 0.0), xOffset = std::vector<double>(406, 0.0),
                        yOffset = std::vector<double>(406, 0.0), xPos = std::vector<double>(406, 0.0),
                        yPos = std::vector<double>(406, 0.0);

    virtual ~TBitmapFont() = default;

    // Loads name + ".png" and name + ".fnt"; the third argument has no effect.
    static std::shared_ptr<TBitmapFont> Create(const std::string& name, int flags = -1, int ignored = 0,
                                               int yOffsetAdjust = 0);
    // Reads a description (the text of a ".fnt" file) into the glyph tables. Returns what
    // makes it unusable (an unreadable or zero scale, an impossible glyph count, no glyphs),
    // or "" when it is fine.
    std::string ReadDescription(const std::string& text, int yOffsetAdjust);

    virtual void CalcDrawOffsetY();
    virtual double CalcReducedScale(const std::string& text, double maxWidth);
    virtual long long CalcVRAM() const;
    virtual void ClearCurvature();
    virtual void Draw(const std::string& text, float x, float y, int centre = 0, int right = 0, int roundX = 0,
                      int roundY = 0, int shadowPass = 0, int centreY = 0, int vertical = 0,
                      const std::vector<std::shared_ptr<TColor>>* colours = nullptr);
    // align 0 left, 1 centred, 2 right, 3 centred on both axes; others draw nothing.
    virtual void DrawAligned(const std::string& text, float x, float y, int align, int roundX = 0, int roundY = 0,
                             int shadowPass = 0, const std::vector<std::shared_ptr<TColor>>* colours = nullptr);
    virtual void DrawAlignedWithShadow(const std::string& text, float x, float y, int align, int roundX = 0,
                                       int roundY = 0);
    virtual void DrawStringArray(const std::vector<std::string>& lines, float x, float y, int centre, int right,
                                 int roundX, int roundY, int withShadow, int lineHeight, int centreVertically);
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
