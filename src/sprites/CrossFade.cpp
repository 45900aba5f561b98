/*
 * Draws Image1 opaque and Image2 over it, with an alpha that rises from 0 to 1 as a one-shot
 * countdown animation runs. Manage must be called each update to advance the fade.
 */
#include "sprites/CrossFade.h"

#include "media/Graphics.h"

std::shared_ptr<TCrossFade> TCrossFade::Create(const std::shared_ptr<TImage>& image1,
                                               const std::shared_ptr<TImage>& image2, int ms) {
    auto fade = std::make_shared<TCrossFade>();
    fade->Init(image1, image2, ms);
    return fade;
}

void TCrossFade::Draw() {
    if (Image1) {
        SetBlend(SOLIDBLEND);
        DrawImage(Image1, X1, Y1, 0);
    }
    SetBlend(ALPHABLEND);
    if (Image2) {
        // Once finished, Counter is 0, so the inverse ratio stays 1 and Image2 remains fully
        // shown.
        SetAlpha(Anim ? Anim->GetRatioInv() : 1.0f);
        DrawImage(Image2, X2, Y2, 0);
    }
    // Leaves alpha blending on with full alpha for later draws.
    SetAlpha(1.0f);
}

void TCrossFade::Init(const std::shared_ptr<TImage>& image1, const std::shared_ptr<TImage>& image2, int ms) {
    Image1 = image1;
    Image2 = image2;
    Anim = TAnimation::Create(ms, 0, 0, 0, 0);
    Anim->Start();
}

void TCrossFade::Manage() {
    if (Anim) Anim->Manage();
}

void TCrossFade::SetImage1Coords(float x, float y) {
    X1 = x;
    Y1 = y;
}

void TCrossFade::SetImage2Coords(float x, float y) {
    X2 = x;
    Y2 = y;
}
