/*
 * The in-game pause menu, drawn as a scroll that unrolls over the board. Manage is called each
 * logic update and returns a Result for the caller to act on. Show and Hide only set the
 * direction, while progress_ moves between 0 and 1 to carry the roll that Draw reads. Restart and
 * give up first open a yes/no question, which takes all input while open. The mouse pointer is
 * shown while the menu is up, and it is hidden again afterwards if it was hidden before.
 */
#include "screens/GameMenu.h"

#include <algorithm>

#include "ui/InputSnapshot.h"
#include "app/MousePointer.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "ui/Button.h"
#include "ui/DialogYesNo.h"
#include "ui/Menu.h"
#include "screens/NamePrompt.h"
#include "resources/LogicClock.h"

namespace {
constexpr float MENU_DROP = 20.0f;  // the column sits a little below the middle, clear of the top roller
// The open positions are offsets from y 300. When closed, each roller sits ROLL_TRAVEL nearer the
// middle: the top one at 285, the bottom one at 355.
constexpr float TOP_OPEN_Y = 300 - 160, BOTTOM_OPEN_Y = 300 + 200, ROLL_TRAVEL = 145;
}  // namespace

TGameMenu::TGameMenu(TScreenContext& context) : TScreen(context) { name = "gamemenu"; }

void TGameMenu::Load() {
    // Six buttons close together, so the column stays clear of both rollers.
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 4);
    for (const char* entry : {"resume", "options", "help", "restartlevel", "giveup", "saveandexit"}) {
        auto button = Menu->AddQuickAuto(entry);
        button->SetFixedGlowOnMO(0.35f, 0.05f, 1);
    }
    Menu->FindButton("resume")->OKButton = 1;
    Menu->Centre();
    // The menu is centred first, then lowered by MENU_DROP.
    Menu->SetY(Menu->y + MENU_DROP);
    KeyFocus.Clear();
    KeyFocus.AddMenu(*Menu);
    ScrollBody = Context().Assets.Picture(TAssetRequest::Picture("scrollbody"));
    ScrollTop = Context().Assets.Picture(TAssetRequest::Picture("scrolltop"));
    ScrollBottom = Context().Assets.Picture(TAssetRequest::Picture("scrollbottom"));
    ScrollSound = Context().Assets.Sound(TAssetRequest::Sound("scroll"));
    // The state is reset so that a freshly loaded menu starts closed and fully rolled up.
    Active = 0;
    progress_ = 0.0f;
    opening_ = false;
}

void TGameMenu::Kill() {
    if (Question) Question->Kill();
    Question.reset();
    Active = 0;
    progress_ = 0.0f;
    opening_ = false;
    TScreen::Kill();
}

void TGameMenu::Play(const std::shared_ptr<TGameSound>& sound) const {
    Context().Audio.PlayOnOwnChannel(sound);
}

void TGameMenu::Show(int playSound, int runLost) {
    Active = 1;
    // Restart and give up are switched off or on again at every Show, so they follow the run's
    // current state.
    if (Menu)
        for (const char* entry : {"restartlevel", "giveup"})
            if (auto button = Menu->FindButton(entry)) {
                button->Disabled = runLost;
                button->ClickDisabled = 0;
            }
    opening_ = true;
    // Keys and buttons are flushed so that the Escape or click that opened the menu does not also
    // act inside it.
    Context().Input.FlushKeys();
    Context().Input.ClearButtons();
    if (Menu) Menu->ClearStates();
    if (Menu) KeyFocus.Focus(*Menu, "resume");
    QuitFlag = 0;
    // Whether the pointer was showing is remembered here. Hide and a yes answer turn it off only
    // if it was off before.
    MouseState = Context().Mouse.Active;
    Context().Mouse.On();
    if (playSound) Play(ActivateSound);
    Play(ScrollSound);
}

void TGameMenu::Hide() {
    if (!MouseState) Context().Mouse.Off();
    Play(DeactivateSound);
    Play(ScrollSound);
    // The scroll rolls up from wherever it had got to.
    opening_ = false;
    Context().Input.FlushKeys();
    Context().Input.ClearButtons();
}

void TGameMenu::Ask(const char* question, Result onYes) {
    Asking = onYes;
    Question = CreateYesNoDialog(Context().Assets, question);
    Question->Start();
}

TGameMenu::Result TGameMenu::ManageQuestion() {
    Question->Manage();
    if (Question->Active) return Result::Nothing;
    // Only an explicit yes goes on. Any other close returns Nothing and leaves the menu open.
    const bool yes = Question->CloseResult == TDialog::RESULT_YES;
    Question->Kill();
    Question.reset();
    if (Menu) Menu->ClearStates();
    if (!yes) return Result::Nothing;
    // The menu goes away at once: the board is wanted.
    Active = 0;
    progress_ = 0.0f;
    opening_ = false;
    if (!MouseState) Context().Mouse.Off();
    Context().Input.FlushKeys();
    Context().Input.ClearButtons();
    return Asking;
}

TGameMenu::Result TGameMenu::Manage(bool mayOpen, bool runLost) {
    // step is the share of a full roll per update: Delta over the ticks in FADE_MS. A full open or
    // close therefore takes FADE_MS, whatever the update rate.
    const float step = Delta / LogicClock().TicksForMs(FADE_MS);
    // While the scroll rolls up, nothing else is handled, and Fading is returned until progress_
    // reaches 0.
    if (Active && !opening_) {
        progress_ = std::max(0.0f, progress_ - step);
        if (progress_ <= 0.0f) Active = 0;
        return Result::Fading;
    }
    // The question takes every key (Escape answers no) while it is open.
    if (Question) return ManageQuestion();
    if (Context().Input.KeyHit(KEY_ESCAPE)) {
        if (Active) {
            Context().Audio.PlayEscapeSound();
            Hide();
            return Result::Closed;
        }
        if (mayOpen) {
            Show(1, runLost ? 1 : 0);
            return Result::Opened;
        }
        // An Escape the menu will not use is returned to the input, so the caller's own Escape
        // handling still sees it.
        Context().Input.PutBack(KEY_ESCAPE);  // not ours: the screen's own Escape reads it
        return Result::Nothing;
    }
    if (!Active || !Menu) return Result::Nothing;
    // progress_ keeps growing while the buttons are already managed, so they answer before the
    // scroll is fully open.
    progress_ = std::min(1.0f, progress_ + step);
    KeyFocus.Manage();
    Menu->Manage(0, 0);
    if (Menu->Clicked("resume")) {
        Hide();
        return Result::Closed;
    }
    if (Menu->Clicked("options")) return Result::Options;
    if (Menu->Clicked("help")) return Result::Help;
    if (Menu->Clicked("saveandexit")) return Result::SaveAndExit;
    // Restart and give up do not act at once. They open the question and return Nothing, and the
    // chosen Result arrives later from ManageQuestion.
    if (Menu->Clicked("restartlevel")) Ask(RestartQuestion, Result::RestartLevel);
    else if (Menu->Clicked("giveup")) Ask(GiveUpQuestion, Result::GiveUp);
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
        if (p >= 1.0f && !Question) KeyFocus.Draw();  // the question has its own
        SetViewport(vx, vy, vw, vh);
    } else if (Menu && p >= 1.0f) {
        Menu->Draw(0, 0);
        if (!Question) KeyFocus.Draw();
    }
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    // As p goes from 0 to 1, each roller slides ROLL_TRAVEL outward from its closed spot to its
    // open one.
    if (ScrollTop) ScrollTop->Draw(ScreenWidth / 2.0f, TOP_OPEN_Y + (1 - p) * ROLL_TRAVEL);
    if (ScrollBottom) ScrollBottom->Draw(ScreenWidth / 2.0f, BOTTOM_OPEN_Y - (1 - p) * ROLL_TRAVEL);
    if (Question) Question->Draw();
}
