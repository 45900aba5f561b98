#include "app/MousePointer.h"


#include "app/Game.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "persistence/LoadWrappers.h"
#include "resources/Shadow.h"
#include "sprites/ParticleList.h"
#include "resources/ResourceRegistry.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}
TMousePointer::~TMousePointer() = default;

void TMousePointer::On() { Active = 1; }

void TMousePointer::Off() {
    Active = 0;
    if (ParticleList) ParticleList->Clear();
}

void TMousePointer::Load(const std::string& name) {
    Image = LoadImageChecked(Resources().Path(ResourceKind::Picture, name + Ext), -1);
    if (Image) SetImageHandle(Image, static_cast<float>(offsetx), static_cast<float>(offsety));
    CalcSize();
}

void TMousePointer::CalcSize() {
    w = Image ? Image->width : 0;
    h = Image ? Image->height : 0;
}

void TMousePointer::Update() {
    x = MouseX();
    y = MouseY();
    b1 = MouseDown(1);
    b2 = MouseDown(2);
    b3 = MouseDown(3);
    h1 = MouseHit(1);
    h2 = MouseHit(2);
    h3 = MouseHit(3);
    CalcButtonTotals();
}

void TMousePointer::Manage() {
    if (!Active || !ParticleFunc) return;
    ParticleFunc();
    if (ParticleList) ParticleList->Manage();
}

void TMousePointer::UpdateCoords() {
    // Positions come from the event stream in this program; the last one stands.
}

void TMousePointer::MoveTo(int newX, int newY) {
    x = newX;
    y = newY;
    // The system pointer moves in window pixels.
    const TScreenPoint window = Game ? Game->Display.ToWindow({newX, newY}) : TScreenPoint{newX, newY};
    MoveMouse(window.x, window.y);
}

void TMousePointer::ClearButtons() {
    b1 = b2 = b3 = mb = 0;
    ClearMouseHit();
}

void TMousePointer::ClearMouseHit() { h1 = h2 = h3 = mh = 0; }
int TMousePointer::GetMb() { return mb; }

int TMousePointer::GetMh(int clear) {
    const int hits = mh;
    if (clear) ClearMouseHit();
    return hits;
}

void TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
}

void TMousePointer::Draw() {
    if (!Game->Settings.FullScreen) UpdateCoords();
    if (!Active) return;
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
    if (Image && Game->Settings.CustomMousePointer) {
        DrawImage(Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    } else if (!Image) {
        Plot(static_cast<float>(x), static_cast<float>(y));
    }
    SetRotation(0.0f);
    if (UserDraw) UserDraw(x, y);
}
