/*
 * Each font style uses one of two text back ends. When BitmapFont is set, measuring and scaling go
 * through that object; otherwise ImageFont is selected into the global graphics state. Init stores
 * every part and then measures the line height into H, so Create returns a style that is already
 * measured. ApplyScale must be paired with RestoreScale: a bitmap font gets back the factor saved
 * in OldScale, while an image font is reset to scale 1 rather than to any earlier scale.
 */
#include "resources/Font.h"

#include "media/Graphics.h"
#include "resources/BitmapFont.h"
#include "resources/Color.h"

void TFont::Apply() { ApplyCustomColor(Color.get()); }

void TFont::ApplyCustomColor(const TColor* color) {
    // The shadow goes with each draw of the text (see TLabel), not into shared state.
    if (color) color->Apply();
    // An image font is global state, so it is selected again on every apply; a bitmap font needs
    // nothing selected.
    if (!BitmapFont) SetImageFont(ImageFont);
}

void TFont::ApplyInverse() {
    if (InverseColor) InverseColor->Apply();
    if (!BitmapFont) SetImageFont(ImageFont);
}

void TFont::ApplyScale(float s) {
    if (!BitmapFont) {
        SetScale(s, s);
    } else {
        // Saved so RestoreScale can put back the factor that was in effect; a second ApplyScale
        // before restoring overwrites the saved value.
        OldScale = BitmapFont->ScaleFactor;
        BitmapFont->ScaleFactor = s;
    }
}

float TFont::CalcHeight() {
    if (!BitmapFont) {
        SetImageFont(ImageFont);
        H = static_cast<float>(TextHeight());
    } else {
        H = static_cast<float>(BitmapFont->StringHeight(BitmapFont->TestString));
    }
    return H;
}

std::shared_ptr<TFont> TFont::Create(const std::shared_ptr<TImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                                     const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                                     const std::shared_ptr<TBitmapFont>& bitmapFont,
                                     const std::shared_ptr<TColor>& inverseColor, const std::string& name) {
    auto font = std::make_shared<TFont>();
    font->Init(imageFont, color, shadow, fixedWidth, bitmapFont, inverseColor, name);
    return font;
}

void TFont::Kill() {
    BitmapFont.reset();
    Color.reset();
    ImageFont.reset();
    InverseColor.reset();
    Shadow.reset();
}

void TFont::Init(const std::shared_ptr<TImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                 const std::shared_ptr<TShadow>& shadow, int fixedWidth, const std::shared_ptr<TBitmapFont>& bitmapFont,
                 const std::shared_ptr<TColor>& inverseColor, const std::string& name) {
    ImageFont = imageFont;
    Color = color;
    Shadow = shadow;
    FixedWidth = fixedWidth;
    BitmapFont = bitmapFont;
    InverseColor = inverseColor;
    Name = name;
    CalcHeight();
}

void TFont::RestoreScale() {
    if (!BitmapFont) SetScale(1.0f, 1.0f);
    else BitmapFont->ScaleFactor = OldScale;
}
