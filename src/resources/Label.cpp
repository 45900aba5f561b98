/*
 * Extends a font style with text, position, scale and wrapping. Draw changes the global scale,
 * colour, alpha and rotation, then restores them before returning. A wrapped label needs
 * PreCalcWordWrap after its text, width, font or Scale changes, because it fills TextArray,
 * TotalLines and LineGap; without it, nothing is drawn. W and H are stored unscaled, and the Calc
 * methods return them times Scale.
 */
#include "resources/Label.h"

#include "media/Graphics.h"
#include "resources/BitmapFont.h"
#include "resources/Color.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"

float TLabel::CalcHeight() {
    // An unwrapped label remeasures the font each call; a wrapped one keeps its last H while
    // TotalLines is 0.
    if (WordWrap < 1) return TFont::CalcHeight() * Scale;
    if (TotalLines > 0) H = static_cast<float>(TotalLines * LineGap);
    return H * Scale;
}

void TLabel::AutoScale(float maxWidth) {
    // Only shrinks: W = 200 with maxWidth 150 gives Scale 0.75, while a label already narrow
    // enough keeps its Scale, even above 1.
    if (CalcWidth() > maxWidth && W > 0.0f) Scale = maxWidth / W;
}

void TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
}

float TLabel::CalcWidth() {
    if (BitmapFont) {
        W = static_cast<float>(BitmapFont->StringWidth(Text));
    } else {
        SetImageFont(ImageFont);
        W = static_cast<float>(TextWidth(Text));
    }
    return W * Scale;
}

int TLabel::CalcLineGap() {
    return BitmapFont ? static_cast<int>(BitmapFont->StringHeight(BitmapFont->TestString)) : 0;
}

void TLabel::CalcWordWrappedHeight() { H = static_cast<float>(TotalLines * LineGap); }

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment, int wordWrap,
                                              int centreVertically) {
    auto label = std::make_shared<TLabel>();
    label->Text = text;
    label->X = x;
    label->Y = y;
    label->Alignment = alignment;
    label->WordWrap = wordWrap;
    label->CentreVertically = centreVertically;
    label->Color = TColor::Create(255, 255, 255, 1.0f);
    return label;
}

int TLabel::Draw(float x, float y, int useColour) {
    if (!Visible) return 0;
    float sx = 1.0f, sy = 1.0f;
    GetScale(sx, sy);
    // The current scale is multiplied, not replaced, so the label follows an outer scale; sx and
    // sy are kept to put it back.
    if (Scale != 1.0f) SetScale(sx * Scale, sy * Scale);
    float csx, csy;
    GetScale(csx, csy);
    if (!BitmapFont) SetImageFont(ImageFont);
    float a = Alpha;
    if (useColour && Color) {
        Color->Apply();
        // The colour's alpha multiplies the label's: Alpha 0.5 with a colour at 0.8 draws at 0.4.
        a = Alpha * Color->Alpha;
    }
    if (a != 1.0f) SetAlpha(a);
    drawAlpha_ = a;
    const bool rotated = BitmapFont && Rotation != 0.0f;
    if (rotated) {
        SetRotation(Rotation);
        BitmapFont->ChangeHandle = 1;
    }
    float off = 0.0f;
    if (CentreVertically) {
        if (BitmapFont) {
            CalcHeight();
            // A bitmap font recomputes H and scales it by the vertical scale in effect; an image
            // font uses the stored H unscaled.
            off = csy * H / 2.0f;
        } else {
            off = H / 2.0f;
        }
    }
    if (WordWrap < 1) {
        DrawTextLine(Text, x + X, y + Y - off, useColour);
    } else if (rotated) {
        BitmapFont->DrawStringArray(TextArray, x + X, y + Y, 1, 0, 0, 0, nullptr, LineGap, CentreVertically);
    } else {
        float lineY = y + Y - off;
        for (const auto& line : TextArray) {
            DrawTextLine(line, x + X, lineY, useColour);
            // Step is LineGap times Scale: a gap of 20 at Scale 0.5 moves 10 per line.
            lineY += LineGap * Scale;
        }
    }
    if (rotated) {
        SetRotation(0.0f);
        BitmapFont->ResetHandle();
    }
    if (Scale != 1.0f) SetScale(sx, sy);
    // Colour is reset to white even when none was applied.
    TColor::Restore();
    if (a != 1.0f) SetAlpha(1.0f);
    return 1;
}

void TLabel::DrawTextLine(const std::string& text, float x, float y, int /*useColour: Draw applied it*/) {
    const bool curved = BitmapFont && CurvatureHeight != 0.0f;
    if (curved) BitmapFont->SetCurvature(CurvatureWidth, CurvatureHeight);
    // RoundCoords 1 forces rounding on both axes; otherwise the per-axis settings decide.
    const int rx = RoundCoords == 1 ? 1 : RoundXCoord;
    const int ry = RoundCoords == 1 ? 1 : RoundYCoord;
    if (!Shadow) {
        if (BitmapFont) BitmapFont->DrawAligned(text, x, y, Alignment, rx, ry, nullptr, nullptr);
        else DrawTextAligned(text, x, y, nullptr, Alignment, RoundCoords);
    } else {
        // drawAlpha_ is set by Draw, so a DrawTextLine call outside Draw shades with the alpha of
        // the last Draw.
        const TTextShadowStyle shadow = Shadow->ForText(drawAlpha_);
        if (BitmapFont) BitmapFont->DrawAlignedWithShadow(text, x, y, Alignment, shadow, rx, ry);
        else DrawTextAligned(text, x, y, &shadow, Alignment, RoundCoords);
    }
    if (curved) BitmapFont->ClearCurvature();
}

std::string TLabel::GetWidestLine() {
    if (!BitmapFont) return "";
    std::string widest;
    // The strict comparison keeps the earlier of two equally wide lines; image-font labels return
    // an empty string.
    int best = -1;
    for (const auto& line : TextArray) {
        const int w = static_cast<int>(BitmapFont->StringWidth(line));
        if (w > best) {
            best = w;
            widest = line;
        }
    }
    return widest;
}

void TLabel::PreCalcWordWrap() {
    if (!BitmapFont) SetImageFont(ImageFont);
    TextArray = WrapLines(SplitLines(Text), static_cast<float>(WordWrap), BitmapFont.get(), Scale);
    TotalLines = static_cast<int>(TextArray.size());
    // A gap set before wrapping is kept; only 0 is filled from the font.
    if (LineGap == 0) LineGap = BitmapFont ? CalcLineGap() : TextHeight();
    CalcWordWrappedHeight();
}

void TLabel::SetCurvature(float curveWidth, float curveHeight) {
    CurvatureWidth = curveWidth;
    CurvatureHeight = curveHeight;
}

void TLabel::SetLineGap(int gap) {
    LineGap = gap;
    // Height follows the new gap at once: 3 lines with a gap of 18 give H = 54.
    CalcWordWrappedHeight();
}
