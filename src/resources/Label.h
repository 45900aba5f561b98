#pragma once
#include <memory>
#include <string>
#include <vector>

#include "resources/Font.h"

// A positioned piece of text in a font style: optionally word-wrapped, scaled, rotated
// (bitmap fonts) or curved (bitmap fonts).
class TLabel : public TFont {
public:
    float Alpha = 1.0f;
    int CentreVertically = 0;
    int LineGap = 0;          // between wrapped lines; 0: from the font
    float Rotation = 0.0f;    // bitmap fonts only
    float Scale = 1.0f;
    float X = 0.0f, Y = 0.0f; // relative to the point passed to Draw
    int RoundCoords = 1;
    int RoundXCoord = 0, RoundYCoord = 0;
    int Visible = 1;
    float W = 0.0f;           // unscaled width of Text
    int Alignment = 0;        // 0 left, 1 centred, 2 right (3 both axes, bitmap fonts)
    float CurvatureHeight = 0.0f, CurvatureWidth = 0.0f;
    std::string Text;
    std::vector<std::string> TextArray;  // the wrapped lines
    int TotalLines = 0;
    int WordWrap = 0;         // wrapping width; <= 0 no wrapping

    float CalcHeight() override;

    virtual void AutoScale(float maxWidth);
    virtual void CalcSize();
    virtual float CalcWidth();
    virtual int CalcLineGap();
    virtual void CalcWordWrappedHeight();
    static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment = 0,
                                                 int wordWrap = 0, int centreVertically = 0);
    virtual int Draw(float x, float y, int useColour = 1);
    virtual void DrawTextLine(const std::string& text, float x, float y, int useColour);
    virtual std::string GetWidestLine();
    virtual void PreCalcWordWrap();
    virtual void SetCurvature(float curveWidth, float curveHeight);
    virtual void SetLineGap(int gap);

private:
    // The alpha the text is drawn at: the label's own times its colour's (set by Draw), so a
    // shadowed caption fades with its button or dialog like a plain one.
    float drawAlpha_ = 1.0f;
};
