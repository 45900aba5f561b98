// The paused overlay: the screen dimmed under the "paused" picture.
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

// The picture is centred on the screen.
void TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0, 0);
    SpritePaused->Centre();
}

void TGame::ShowPaused() {
    // Nothing is drawn unless the game is paused or suspended and the picture exists.
    if (!(Paused || Suspended) || !SpritePaused) return;
    SetBlend(ALPHABLEND);
    // Half-transparent black darkens the whole logical screen under the picture.
    if (DimWhenPaused) {
        SetColor(0, 0, 0);
        SetAlpha(0.5f);
        DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    }
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    SpritePaused->Draw();
}
