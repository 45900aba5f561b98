#include "app/Screen.h"

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "resources/Assets.h"
#include "media/Graphics.h"
#include "persistence/LoadWrappers.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "resources/ResourceRegistry.h"

void TScreen::ImageLoad(const std::string& file, int flags, int precache) {
    if (Game->Display.UsingVirtualResolution) flags = FILTEREDIMAGE;
    const std::string path = Resources().Path(ResourceKind::Picture, file);
    Image = LoadDecorativeImage(path, flags, PlainWidth, PlainHeight);
    if (!Image) return;
    SetImageHandle(Image, 0, 0);
    if (precache) PrecacheImage(Image);
}

void TScreen::HeaderLoad(const std::string& file, float x, float y, int precache) {
    const auto picture = Assets().Picture(TAssetRequest::Picture(file + Ext));
    Header = TSprite::Create(picture, x, y);
    if (precache) picture->Precache();
}

void TScreen::PreStart() {
    if (StopInit) {
        CoreStart();
    } else {
        Load();
        Start();
    }
}

void TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
}

void TScreen::Load() {}

void TScreen::Start() {
    Game->Mouse->On();
    Game->IgnoreEscapeKey = 0;
    CoreStart();
}

void TScreen::CoreStart() {
    Game->CurrentTScreen = this;
    // The buttons take the pointer's place at once, without their mouse-over sounds.
    if (Menu) Menu->ManageNoSound(0, 0);
    ClearInput();
    Game->Mouse->ClearButtons();
    // The time spent loading is not game time.
    Game->FixedRateLogic->Init();
}

void TScreen::PostFadeIn() {}
void TScreen::PostFadeOut() {}

void TScreen::Kill() {
    Image.reset();
    Header.reset();
    if (Menu) Menu->Kill();
    Menu.reset();
}

void TScreen::Logic() {
    if (Menu) Menu->Manage(0, 0);
}

void TScreen::Draw() {
    if (Image) {
        SetBlend(SOLIDBLEND);
        DrawImage(Image, 0, 0, 0);
    }
    if (Header) {
        SetBlend(ALPHABLEND);
        Header->Draw();
    }
    if (Menu) Menu->Draw(0, 0);
}

int TScreen::SetEscDestination() {
    Game->Navigator->SetDestination(nullptr);
    return 0;
}

void TScreen::SpecificKeys() {}
