#include "app/MousePointer.h"

#include "app/Display.h"
#include "app/Settings.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/Shadow.h"
#include "sprites/ParticleList.h"

TMousePointer::TMousePointer(TInputSnapshot& input, const TDisplay& display, const TSettings& settings)
    : ParticleList(std::make_shared<TParticleList>()), input_(input), display_(display), settings_(settings) {}
TMousePointer::~TMousePointer() = default;

void TMousePointer::On() { Active = 1; }

void TMousePointer::Off() {
    Active = 0;
    if (ParticleList) ParticleList->Clear();
}

void TMousePointer::Load(TAssets& assets, const std::string& name) {
    // Asked with its handle at the top left, a copy of its own: the hot spot set here would
    // move the centred copy that others draw.
    const auto picture = assets.Picture(TAssetRequest::Picture(name + Ext, 0));
    Image = picture ? picture->image : nullptr;
    if (Image) SetImageHandle(Image, static_cast<float>(offsetx), static_cast<float>(offsety));
    CalcSize();
}

void TMousePointer::CalcSize() {
    w = Image ? Image->width : 0;
    h = Image ? Image->height : 0;
}

void TMousePointer::Manage() {
    if (!Active || !ParticleFunc) return;
    ParticleFunc(*this);
    if (ParticleList) ParticleList->Manage();
}

void TMousePointer::UpdateCoords() {
    // Positions come from the event stream in this program; the last one stands.
}

void TMousePointer::MoveTo(int newX, int newY) {
    // The game placing the pointer is not the player taking the mouse: the focus ring stays.
    const bool focusShown = input_.FocusShown();
    input_.MovePointer(newX, newY);
    input_.ShowFocus(focusShown);
    // The system pointer moves in window pixels.
    const TScreenPoint window = display_.ToWindow({newX, newY});
    MoveMouse(window.x, window.y);
}

void TMousePointer::Draw() {
    if (!settings_.FullScreen) UpdateCoords();
    if (!Active) return;
    const int x = X(), y = Y();
    if (ParticleList) ParticleList->Draw();
    SetBlend(ALPHABLEND);
    SetRotation(static_cast<float>(Rotation));
    if (Image2) {
        const float x2 = static_cast<float>(x + Image2xoff), y2 = static_cast<float>(y + Image2yoff);
        SetScale(Image2Scale, Image2Scale);
        if (Image2Shadow) {
            SetColor(0, 0, 0);
            SetAlpha(Image2Shadow->Alpha);
            DrawImage(Image2, x2 + Image2Shadow->X, y2 + Image2Shadow->Y, Image2Frame);
            SetColor(255, 255, 255);
            SetAlpha(1.0f);
        }
        DrawImage(Image2, x2, y2, Image2Frame);
        SetScale(1.0f, 1.0f);
    }
    if (Image && settings_.CustomMousePointer) {
        DrawImage(Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    } else if (!Image) {
        Plot(static_cast<float>(x), static_cast<float>(y));
    }
    SetRotation(0.0f);
    if (UserDraw) UserDraw(x, y);
}
