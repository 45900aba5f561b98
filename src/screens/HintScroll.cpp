#include "screens/HintScroll.h"

#include <algorithm>
#include <iterator>

#include "app/FrameworkKeys.h"
#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/Profile.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/ResourceRegistry.h"
#include "screens/OKButton.h"
#include "sprites/Animation.h"
#include "ui/Button.h"

namespace {
constexpr float TOP_OPEN = 160, BOTTOM_OPEN = 200, ROLLER_TRAVEL = 145;

const char* const kPictures[] = {"lion", "key",  "fireball",  "axe",          "tornado", "doubleaxe",
                                 "star", "vines", "gaugefull", "removebricks", "hint",    "goal"};

}  // namespace

THintScroll::THintScroll(TScreenContext& context) : TScreen(context) { name = "hintscroll"; }

std::string THintScroll::PictureName(int hint) {
    if (hint < 0 || hint >= static_cast<int>(std::size(kPictures))) return "";
    return kPictures[hint];
}

void THintScroll::Load() {
    ScrollTop = Assets().Picture(TAssetRequest::Picture("scrolltop"));
    ScrollBottom = Assets().Picture(TAssetRequest::Picture("scrollbottom"));
    ActivateSound = Assets().Sound(TAssetRequest::Sound("scroll"));
    DeactivateSound = ActivateSound;
    // The standard OK button, raised onto the scroll.
    OKButton = MakeOKButton();
    OKButton->LoadDisabled("OK_disabled");
    OKButton->MoveTo((ScreenWidth - OKButton->w) / 2.0f, OK_Y);
    Unroll = TAnimation::Create(UNROLL_MS);
    Active = 0;
}

void THintScroll::Kill() {
    Active = 0;
    Picture.reset();
    OKButton.reset();
    TScreen::Kill();
}

int THintScroll::Offer(int hint) {
    const std::string picture = PictureName(hint);
    if (Active || picture.empty() || !OKButton) return 0;
    const auto& profile = Context().Players.Profile();
    if (!profile || profile->HintsShown[static_cast<std::size_t>(hint)]) return 0;
    // A hint whose picture cannot be shown stays unseen; one shown counts as seen once the
    // player has closed it (RollUp).
    if (!LoadSpecial(picture, hint)) return 0;
    Show(1);
    return 1;
}

int THintScroll::LoadSpecial(const std::string& pictureFile, int hint) {
    file = pictureFile;
    Hint = hint;
    const std::string path = (file == "hint" ? "localised/hint_" : "hints/hint_") + file + ".png";
    Picture = TGameImage::Create(Resources().Path(ResourceKind::Picture, path), -1, 1);
    return Picture ? 1 : 0;
}

void THintScroll::Show(int playSound) {
    Active = 1;
    RollingUp = 0;
    Unroll->Reverse = 0;
    Unroll->Counter = 0;
    Unroll->Start();
    Context().Mouse.On();
    if (playSound) Context().Audio.PlayOnOwnChannel(ActivateSound);
    OKButton->Disabled = 1;
    OKButton->Clicked = 0;
    ClearInput();
    Context().Timing.Init();
}

float THintScroll::Closedness() const {
    if (!Unroll) return 1.0f;
    if (Unroll->Active) {
        const float left = std::clamp(Unroll->GetRatio(), 0.0f, 1.0f);
        return RollingUp ? 1.0f - left : left;
    }
    return RollingUp ? 1.0f : 0.0f;
}

void THintScroll::RollUp() {
    if (Context().Players.Profile() && Hint >= 0) Context().Players.Profile()->ShowHint(Hint, 1);
    RollingUp = 1;
    Unroll->Counter = 0;
    Unroll->Start();
    OKButton->Disabled = 1;
    Context().Audio.PlayOnOwnChannel(DeactivateSound);
}

void THintScroll::Hide() {
    ClearInput();
    Active = 0;
    Picture.reset();
    Context().Timing.Init();
}

int THintScroll::Manage() {
    if (!Active) return 0;
    if (Unroll->Active) {
        Unroll->Manage();
        if (!Unroll->Active) {
            if (RollingUp) {
                Hide();
                return 1;
            }
            OKButton->Disabled = 0;
        }
        // Nothing answers while the scroll moves.
        ClearInput();
        return 0;
    }
    if (FrameworkKeyHit(KEY_U)) {
        // Unroll it once more, for a player who missed it.
        Unroll->Counter = 0;
        Unroll->Start();
        OKButton->Disabled = 1;
        return 0;
    }
    OKButton->Manage();
    const bool ok = OKButton->Clicked != 0;
    OKButton->Clicked = 0;
    // Escape closes the scroll as OK does: it is the board's Menu key, and the board's
    // menu is not there while the scroll is up.
    if (ok || Context().Mouse.h1 > 0 || FrameworkKeyHit(KEY_ESCAPE)) {
        if (!ok) OKButton->PlayClick();
        ClearInput();
        RollUp();
    }
    return 0;
}

void THintScroll::Draw() {
    if (!Active) return;
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    const float r = Closedness(), open = 1.0f - r;
    const float cx = ScreenWidth / 2.0f, cy = ScreenHeight / 2.0f;
    if (Picture && open > 0.0f) {
        SetScale(1, open);
        Picture->Draw(cx, cy);
        SetScale(1, 1);
    }
    if (ScrollTop) ScrollTop->Draw(cx, cy - TOP_OPEN + ROLLER_TRAVEL * r);
    if (ScrollBottom) ScrollBottom->Draw(cx, cy + BOTTOM_OPEN - ROLLER_TRAVEL * r);
    if (!Unroll->Active && !RollingUp) OKButton->Draw();
}
