#include "app/FirstPicture.h"

#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr float LOADING_TEXT_Y_FROM_BOTTOM = 120.0f;  // where the loading screen writes it
}

void TFirstPicture::Load() {
    background_ = LoadImage(Resources().Locate(shipped::LoadingBackground()).value_or(""));
    if (background_) SetImageHandle(background_, 0, 0);
    text_ = LoadImage(Resources().Locate(shipped::LoadingText()).value_or(""));
    if (text_) MidHandleImage(text_);
}

void TFirstPicture::Show() {
    Cls();
    if (background_) {
        SetBlend(SOLIDBLEND);
        DrawImage(background_, 0, 0);
    }
    if (text_) {
        SetBlend(ALPHABLEND);
        DrawImage(text_, ScreenWidth / 2.0f, ScreenHeight - LOADING_TEXT_Y_FROM_BOTTOM);
    }
    // Shown before the run's clock starts, it is not one of the run's frames, and it does
    // not wait for the display (which would move a recorded run's clock): recordings and the
    // frame numbers of screenshots stay as they were.
    Flip(0);
}

void TFirstPicture::Release() {
    background_.reset();
    text_.reset();
}
