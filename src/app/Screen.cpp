/*
 * The base screen's default behaviour: reading its background and header, the start sequence,
 * releasing resources, and per-update logic and drawing. PreStart either runs the full start
 * (Load, then Start, which switches the mouse on and gives Escape back to the host before
 * CoreStart) or, when StopInit is set, only CoreStart. CoreStart makes the screen current, settles
 * the menu under the pointer, clears input and restarts the logic timer. Kill drops Image, Header
 * and Menu, so the next start must load them again.
 */
#include "app/Screen.h"

#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/ScreenContext.h"
#include "app/ScreenHost.h"
#include "resources/Assets.h"
#include "media/Graphics.h"
#include "persistence/LoadWrappers.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "resources/ResourceRegistry.h"

void TScreen::ImageLoad(const std::string& file, int flags, int precache) {
    // On a scaled display the caller's flags are replaced outright, not combined, so the
    // background is always read filtered.
    if (Context().Host.ScaledDisplay()) flags = FILTEREDIMAGE;
    const std::string path = Resources().Path(ResourceKind::Picture, file);
    Image = LoadDecorativeImage(path, flags, PlainWidth, PlainHeight);
    // With no picture there is no handle or precache, and Draw simply skips the background.
    if (!Image) return;
    SetImageHandle(Image, 0, 0);
    if (precache) PrecacheImage(Image);
}

void TScreen::HeaderLoad(const std::string& file, float x, float y, int precache) {
    const auto picture = Context().Assets.Picture(TAssetRequest::Picture(file + Ext));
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
    Context().Mouse.On();
    Context().Host.IgnoreEscapeKey(false);
    CoreStart();
}

// Kill released the resources, but StopInit keeps them, so this part must run on every entry.
void TScreen::CoreStart() {
    Context().Host.MakeCurrent(*this);
    // The buttons take the pointer's place at once, without their mouse-over sounds.
    if (Menu) Menu->ManageNoSound(0, 0);
    Context().Input.Clear();
    Context().Input.ClearButtons();
    // The time spent loading is not game time.
    Context().Timing.Init();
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
        // The background is drawn opaque; the header then blends over it and the menu goes on top.
        DrawImage(Image, 0, 0, 0);
    }
    if (Header) {
        SetBlend(ALPHABLEND);
        Header->Draw();
    }
    if (Menu) Menu->Draw(0, 0);
}

int TScreen::SetEscDestination() {
    Context().Navigator.SetDestination(nullptr);
    return 0;
}

void TScreen::SpecificKeys() {}
