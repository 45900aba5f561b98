#pragma once
#include <memory>
#include <string>

class TBitmapFont;
class TColor;
class TShadow;
class TImageFont;

// A font style: a font (bitmap font when set, else image font) with a colour, an inverse
// colour and a drop shadow.
class TFont {
public:
    std::shared_ptr<TBitmapFont> BitmapFont;
    std::shared_ptr<TColor> Color;
    int FixedWidth = 0;
    std::shared_ptr<TImageFont> ImageFont;
    std::shared_ptr<TColor> InverseColor;
    std::string Name;
    std::shared_ptr<TShadow> Shadow;
    float H = 0.0f;       // line height from CalcHeight
    double OldScale = 0;  // bitmap font scale saved by ApplyScale

    virtual ~TFont() = default;

    virtual void Apply();
    virtual void ApplyCustomColor(const TColor* color);
    virtual void ApplyInverse();
    virtual void ApplyScale(float s);
    virtual float CalcHeight();
    static std::shared_ptr<TFont> Create(const std::shared_ptr<TImageFont>& imageFont,
                                         const std::shared_ptr<TColor>& color = nullptr,
                                         const std::shared_ptr<TShadow>& shadow = nullptr, int fixedWidth = 0,
                                         const std::shared_ptr<TBitmapFont>& bitmapFont = nullptr,
                                         const std::shared_ptr<TColor>& inverseColor = nullptr,
                                         const std::string& name = "");
    virtual void Kill();
    virtual void Init(const std::shared_ptr<TImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                      const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                      const std::shared_ptr<TBitmapFont>& bitmapFont, const std::shared_ptr<TColor>& inverseColor,
                      const std::string& name);
    virtual void RestoreScale();
};
