/*
 * Keeps the screen layer as one picture, draws it back opaque and unscaled at the origin, and lets
 * it go when the screen ends.
 */
#include "screens/StillLayer.h"

#include "media/Graphics.h"

void TStillLayer::DrawKept() const {
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);
    DrawImage(picture_, 0, 0, 0);
}

bool TStillLayer::Fits() { return ScreenLayerFits(); }

bool TStillLayer::Keep() { return GrabScreenLayer(picture_); }

void TStillLayer::Forget() {
    picture_.reset();
    kept_ = tried_ = false;
}
