#include "screens/HintScroll.h"

#include <algorithm>
#include <iterator>

#include "ui/InputSnapshot.h"
#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/Profile.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Color.h"
#include "resources/ShippedFiles.h"
#include "persistence/GameText.h"
#include "resources/ResourceRegistry.h"
#include "screens/OKButton.h"
#include "sprites/Animation.h"
#include "ui/Button.h"

namespace {
constexpr float TOP_OPEN = 160, BOTTOM_OPEN = 200, ROLLER_TRAVEL = 145;
// The plain page that stands in for a hint picture that cannot be read: the picture's size,
// parchment coloured. The words are in the story book's ink, dark on the parchment.
constexpr float PAGE_W = 400, PAGE_H = 360, PLAIN_BODY_TOP = 230;
constexpr int PAGE_R = 233, PAGE_G = 214, PAGE_B = 170, INK_R = 58, INK_G = 38, INK_B = 24;

const char* const kPictures[] = {"lion", "key",  "fireball",  "axe",          "tornado", "doubleaxe",
                                 "star", "vines", "gaugefull", "removebricks", "hint",    "goal"};

}  // namespace

THintScroll::THintScroll(TScreenContext& context) : TScreen(context) { name = "hintscroll"; }

std::string THintScroll::PictureName(int hint) {
    if (hint < 0 || hint >= static_cast<int>(std::size(kPictures))) return "";
    return kPictures[hint];
}

void THintScroll::Load() {
    ScrollTop = Context().Assets.Picture(TAssetRequest::Picture("scrolltop"));
    ScrollBottom = Context().Assets.Picture(TAssetRequest::Picture("scrollbottom"));
    ActivateSound = Context().Assets.Sound(TAssetRequest::Sound("scroll"));
    DeactivateSound = ActivateSound;
    // The standard OK button, raised onto the scroll.
    OKButton = MakeOKButton();
    KeyFocus.Clear();
    KeyFocus.AddButton(OKButton);
    OKButton->LoadDisabled("OK_disabled");
    OKButton->MoveTo((ScreenWidth - OKButton->w) / 2.0f, OK_Y);
    Unroll = TAnimation::Create(UNROLL_MS);
    Active = 0;
}

void THintScroll::Kill() {
    Active = 0;
    Picture.reset();
    Header = {};
    Body = {};
    OKButton.reset();
    TScreen::Kill();
}

int THintScroll::Offer(int hint) {
    const std::string picture = PictureName(hint);
    if (Active || picture.empty() || !OKButton) return 0;
    const auto& profile = Context().Players.Profile();
    if (!profile || profile->HintsShown[static_cast<std::size_t>(hint)]) return 0;
    // A hint counts as seen once the player has closed it (RollUp); one whose picture cannot
    // be read is shown in words.
    if (!LoadSpecial(picture, hint)) return 0;
    Show(1);
    return 1;
}

TWordBlock THintScroll::SetHeader(const std::string& words, const std::vector<std::shared_ptr<TImageFont>>& fonts) {
    return TWordBlock::Set(words, fonts, HEADER_W, HEADER_H);
}

TWordBlock THintScroll::SetBody(const std::string& words, const std::vector<std::shared_ptr<TImageFont>>& fonts) {
    return TWordBlock::Set(words, fonts, BODY_W, BODY_H);
}

int THintScroll::LoadSpecial(const std::string& pictureFile, int hint) {
    file = pictureFile;
    Hint = hint;
    const std::string path = (file == "hint" ? "localised/hint_" : "hints/hint_") + file + ".png";
    Picture = Context().Assets.Picture(TAssetRequest::Picture(path).AsDecoration());
    // A picture that cannot be read is logged by the asset owner; the words still show, on a
    // plain page.
    if (!Picture || !Picture->image) Picture.reset();
    const auto text = Context().Texts.Current();
    const std::string key = "Hint " + std::to_string(hint);
    Header = SetHeader(text ? text->FindString(key + " Header") : "",
                       GameFontsAt({HEADER_PIXELS[0], HEADER_PIXELS[1]}));
    // The body's lines are one paragraph: the room decides where they break.
    std::string body;
    if (text)
        for (const auto& line : text->Find(key + " Body")) {
            if (!body.empty()) body += ' ';
            body += line;
        }
    Body = SetBody(body, GameFontsAt({BODY_PIXELS[0], BODY_PIXELS[1]}));
    return 1;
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
    Context().Input.Clear();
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
    Context().Input.Clear();
    Active = 0;
    Picture.reset();
    Header = {};
    Body = {};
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
        Context().Input.Clear();
        return 0;
    }
    if (Context().Input.KeyHit(KEY_U)) {
        // Unroll it once more, for a player who missed it.
        Unroll->Counter = 0;
        Unroll->Start();
        OKButton->Disabled = 1;
        return 0;
    }
    KeyFocus.Manage();
    OKButton->Manage();
    const bool ok = OKButton->Clicked != 0;
    OKButton->Clicked = 0;
    // Escape closes the scroll as OK does: it is the board's Menu key, and the board's
    // menu is not there while the scroll is up.
    if (ok || Context().Input.ButtonHits(1) > 0 || Context().Input.KeyHit(KEY_ESCAPE)) {
        if (!ok) OKButton->PlayClick();
        Context().Input.Clear();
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
    if (open > 0.0f) {
        if (Picture) {
            SetScale(1, open);
            Picture->Draw(cx, cy);
            SetScale(1, 1);
        } else {
            SetColor(PAGE_R, PAGE_G, PAGE_B);
            DrawRect(cx - PAGE_W / 2, cy - PAGE_H / 2 * open, PAGE_W, PAGE_H * open);
        }
        // The words show as far as the scroll has unrolled.
        int vx = 0, vy = 0, vw = 0, vh = 0;
        GetViewport(vx, vy, vw, vh);
        const float band = PAGE_H * open;
        SetViewport(0, static_cast<int>(cy - band / 2), ScreenWidth, static_cast<int>(band));
        SetColor(INK_R, INK_G, INK_B);
        Header.Draw(cx, HEADER_CENTRE_Y - Header.Height() / 2);
        // A plain page has no diagram between the title and the text.
        Body.Draw(cx, Picture ? BODY_TOP : PLAIN_BODY_TOP);
        SetViewport(vx, vy, vw, vh);
        SetColor(255, 255, 255);
    }
    if (ScrollTop) ScrollTop->Draw(cx, cy - TOP_OPEN + ROLLER_TRAVEL * r);
    if (ScrollBottom) ScrollBottom->Draw(cx, cy + BOTTOM_OPEN - ROLLER_TRAVEL * r);
    if (!Unroll->Active && !RollingUp) {
        OKButton->Draw();
        KeyFocus.Draw();
    }
}
