#include "screens/GameMenu.h"

#include <algorithm>

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/ImageBank.h"
#include "resources/SoundBank.h"
#include "ui/Button.h"
#include "ui/Menu.h"

namespace {
constexpr float MENU_DROP = 20.0f;  // the column sits a little below the middle, clear of the top roller
constexpr float TOP_OPEN_Y = 300 - 160, BOTTOM_OPEN_Y = 300 + 200, ROLL_TRAVEL = 145;
}  // namespace

TGameMenu::TGameMenu() { name = "gamemenu"; }

void TGameMenu::Load() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    for (const char* entry : {"resume", "options", "help", "saveandexit"}) {
        auto button = Menu->AddQuick(entry);
        button->SetFixedGlowOnMO(0.35f, 0.05f, 1);
    }
    Menu->FindButton("resume")->OKButton = 1;
    Menu->Centre();
    Menu->SetY(Menu->y + MENU_DROP);
    if (ImageBank) {
        ScrollBody = ImageBank->Load("scrollbody");
        ScrollTop = ImageBank->Load("scrolltop");
        ScrollBottom = ImageBank->Load("scrollbottom");
    }
    if (SoundBank) ScrollSound = SoundBank->Load("scroll");
    Active = 0;
    progress_ = 0.0f;
    opening_ = false;
}

void TGameMenu::Kill() {
    Active = 0;
    progress_ = 0.0f;
    opening_ = false;
    TScreen::Kill();
}

void TGameMenu::Play(const std::shared_ptr<TGameSound>& sound) const {
    if (!sound || !Game->Channels) return;
    std::shared_ptr<TChannel> channel;
    sound->PlayInChannel(channel, 0.0f);
}

void TGameMenu::Show(int playSound) {
    Active = 1;
    opening_ = true;
    FlushFrameworkKeys();
    Game->Mouse->ClearButtons();
    if (Menu) Menu->ClearStates();
    QuitFlag = 0;
    MouseState = Game->Mouse->Active;
    Game->Mouse->On();
    if (playSound) Play(ActivateSound);
    Play(ScrollSound);
}

void TGameMenu::Hide() {
    if (!MouseState) Game->Mouse->Off();
    Play(DeactivateSound);
    Play(ScrollSound);
    // The scroll rolls up from wherever it had got to.
    opening_ = false;
    FlushFrameworkKeys();
    Game->Mouse->ClearButtons();
}

TGameMenu::Result TGameMenu::Manage(bool mayOpen) {
    const float step = Delta / Game->CalcAnimLength(FADE_MS);
    if (Active && !opening_) {
        progress_ = std::max(0.0f, progress_ - step);
        if (progress_ <= 0.0f) Active = 0;
        return Result::Fading;
    }
    if (FrameworkKeyHit(KEY_ESCAPE)) {
        if (Active) {
            Game->EscapeSoundPlay();
            Hide();
            return Result::Closed;
        }
        if (mayOpen) {
            Show(1);
            return Result::Opened;
        }
        KeyHits[KEY_ESCAPE] = 1;  // not ours: the screen's own Escape reads it
        return Result::Nothing;
    }
    if (!Active || !Menu) return Result::Nothing;
    progress_ = std::min(1.0f, progress_ + step);
    Menu->Manage(0, 0);
    if (Menu->Clicked("resume")) {
        Hide();
        return Result::Closed;
    }
    if (Menu->Clicked("options")) return Result::Options;
    if (Menu->Clicked("help")) return Result::Help;
    if (Menu->Clicked("saveandexit")) return Result::SaveAndExit;
    return Result::Nothing;
}

void TGameMenu::Draw() {
    if (!Active) return;
    const float p = progress_;
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(0.5f * p);
    DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    SetColor(255, 255, 255);
    SetAlpha(1);
    if (ScrollBody && p > 0.0f) {
        SetScale(1, p);
        ScrollBody->Draw(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
        SetScale(1, 1);
        // Only the unrolled band of parchment shows the buttons.
        const int bandH = static_cast<int>(ScrollBody->h * p);
        int vx = 0, vy = 0, vw = 0, vh = 0;
        GetViewport(vx, vy, vw, vh);
        SetViewport(0, ScreenHeight / 2 - bandH / 2, ScreenWidth, bandH);
        if (Menu) Menu->Draw(0, 0);
        SetViewport(vx, vy, vw, vh);
    } else if (Menu && p >= 1.0f) {
        Menu->Draw(0, 0);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    if (ScrollTop) ScrollTop->Draw(ScreenWidth / 2.0f, TOP_OPEN_Y + (1 - p) * ROLL_TRAVEL);
    if (ScrollBottom) ScrollBottom->Draw(ScreenWidth / 2.0f, BOTTOM_OPEN_Y - (1 - p) * ROLL_TRAVEL);
}
