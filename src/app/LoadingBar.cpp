/*
 * Keeps a progress bar whose filled width grows by a fixed step size. Init takes the pictures and
 * resets progress, SetSteps divides the width into steps, and each Progress call widens the filled
 * part by one step. Draw then paints the background for the mode and the revealed left part of the
 * bar picture, or only the final picture once Finished.
 */
#include "app/LoadingBar.h"

#include "app/Globals.h"
#include "media/Graphics.h"

void TLoadingBar::Init(std::shared_ptr<TImage> image, std::shared_ptr<TImage> emptyImage,
                       std::shared_ptr<TImage> finalImage) {
    Image = std::move(image);
    EmptyImage = std::move(emptyImage);
    FinalImage = std::move(finalImage);
    // Handles at the top left make (x, y) the bar's corner for every picture.
    for (const auto* picture : {&Image, &EmptyImage, &FinalImage})
        if (*picture) SetImageHandle(*picture, 0, 0);
    x = y = 0;
    w = Image ? ImageWidth(Image) : 0;
    h = Image ? ImageHeight(Image) : 0;
    Position = Steps = StepSize = 0.0f;
    CurrentStep = Finished = 0;
}

void TLoadingBar::Centre(int newY) {
    x = (ScreenWidth - w) / 2;
    y = newY;
}

void TLoadingBar::SetSteps(int n) {
    Steps = static_cast<float>(n);
    // A 252-pixel bar with 126 steps gets a StepSize of 2, so ten calls of Progress fill 20
    // pixels; with n of 0 the first Progress already sets Finished.
    StepSize = n > 0 ? static_cast<float>(w) / n : 0.0f;
}

void TLoadingBar::SetBackgroundColour(int r, int g, int b) {
    BgR = r;
    BgG = g;
    BgB = b;
}

void TLoadingBar::SetBorderColour(int r, int g, int b) {
    BorderR = r;
    BorderG = g;
    BorderB = b;
}

void TLoadingBar::Progress() {
    // Steps past the last one keep the bar full rather than running past its end.
    if (CurrentStep < Steps) ++CurrentStep;
    Position = CurrentStep * StepSize;
    if (CurrentStep >= Steps) Finished = 1;
}

int TLoadingBar::Draw() {
    // Picture mode with no bar picture draws nothing and reports 0.
    if (Mode == 1 && !Image) return 0;
    if (Finished && FinalImage) {
        SetBlend(ALPHABLEND);
        if (DrawEmptyUnderFinal && EmptyImage) DrawImage(EmptyImage, static_cast<float>(x), static_cast<float>(y));
        DrawImage(FinalImage, static_cast<float>(x), static_cast<float>(y));
        return 1;
    }
    if (Mode == 0) {
        SetBlend(SOLIDBLEND);
        SetColor(BgR, BgG, BgB);
        DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        SetColor(BorderR, BorderG, BorderB);
        // The border lies on the box's outermost pixels, from x to x + w - 1.
        DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w - 1), static_cast<float>(y));
        DrawLine(static_cast<float>(x), static_cast<float>(y + h - 1), static_cast<float>(x + w - 1),
                 static_cast<float>(y + h - 1));
        DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y + h - 1));
        DrawLine(static_cast<float>(x + w - 1), static_cast<float>(y), static_cast<float>(x + w - 1),
                 static_cast<float>(y + h - 1));
        SetColor(255, 255, 255);
    } else {
        SetBlend(ALPHABLEND);
        if (Mode == 1 && EmptyImage) DrawImage(EmptyImage, static_cast<float>(x), static_cast<float>(y));
    }
    if (Image && Position > 0.0f) {
        if (Mode == 0) SetBlend(ALPHABLEND);
        // Source and destination widths are both Position, so the picture is cut, not stretched.
        DrawSubImageRect(Image, static_cast<float>(x), static_cast<float>(y), Position, static_cast<float>(h), 0.0f,
                         0.0f, Position, static_cast<float>(h));
    }
    SetBlend(SOLIDBLEND);
    return 1;
}
