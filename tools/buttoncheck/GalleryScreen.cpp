/*
 * Builds a screen with one of each widget and keeps a readable summary of their state. Load
 * creates a menu of three captioned buttons, a name list, a volume slider and a typing field.
 * Logic either runs the open dialog until it closes and records its answer, or checks the menu for
 * clicks that open a dialog and then manages the other widgets. Draw paints the background,
 * headings, widgets and status line, and draws any dialog last. dialog_ is the shared switch:
 * while it is set, Logic returns before the menu and widgets are managed.
 */
#include "GalleryScreen.h"

#include <cstdint>

#include "app/MousePointer.h"
#include "app/ScreenContext.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogTextInput.h"
#include "ui/DialogYesNo.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/Slider.h"
#include "ui/TextInput.h"
#include "resources/ResourceRegistry.h"

namespace {
// Load and Draw share these coordinates, so each heading lines up with the widget below it.
constexpr float LIST_X = 300, LIST_Y = 110, LIST_W = 200, LIST_H = 200;
constexpr float SLIDER_X = 520, SLIDER_Y = 150;
constexpr int FIELD_X = 300, FIELD_Y = 400;
// The page's own words have the buttons' caption shadow.
constexpr TTextShadowStyle CaptionShadow{1, 1, 0.6f};

// A 180 x 44 picture with a lighter rim, for the captioned menu buttons.
std::shared_ptr<TGameImage> Plate(std::uint32_t argb) {
    // The outer two pixels on every side (x 0–1 and 178–179, y 0–1 and 42–43) take the rim colour,
    // and all others take argb.
    constexpr int W = 180, H = 44;
    auto image = CreateImage(W, H, 1, FILTEREDIMAGE);
    TPixmap& pixels = LockImage(image);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool rim = x < 2 || y < 2 || x > W - 3 || y > H - 3;
            pixels.WritePixel(x, y, rim ? 0xFFE8D9A8u : argb);
        }
    UnlockImage(image);
    return TGameImage::CreateFromImage(image, "plate", 0);
}

std::shared_ptr<TButton> CaptionedButton(const std::string& name, const std::string& caption) {
    auto button = std::make_shared<TButton>();
    // The darker plate is the normal picture and the lighter one the mouse-over picture. The third
    // picture is left empty.
    button->SetImages(Plate(0xFF2F5670u), Plate(0xFF3F7898u), nullptr);
    button->SetName(name);
    button->SetupCaption(caption, Assets().Fonts().Font20, TColor::Create(255, 240, 200), TShadow::Create(1, 1, 0.6f), nullptr,
                         TColor::Create(255, 255, 255));
    return button;
}

// The colour goes back to white afterwards, so whatever is drawn next is not tinted.
void Heading(const std::string& text, float x, float y) {
    SetImageFont(Assets().Fonts().Font20);
    SetColor(255, 236, 170);
    DrawTextLeft(text, x, y, &CaptionShadow);
    SetColor(255, 255, 255);
}
}  // namespace

TGalleryScreen::TGalleryScreen(TScreenContext& context) : TScreen(context) { name = "gallery"; }

void TGalleryScreen::Load() {
    Context().Mouse.Load(Context().Assets, "pointer");
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 14);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const auto& [id, caption] : {std::pair{"message", "A message"}, std::pair{"question", "A question"},
                                      std::pair{"name", "Type a name"}}) {
        auto button = CaptionedButton(id, caption);
        // Each button takes the menu's own mouse-over and click sounds.
        button->SoundMouseOver = Menu->SoundMouseOver;
        button->SoundClick = Menu->SoundClick;
        button->SetShadow(1, 3, 3, 0.4f);
        Menu->AddButton(button);
    }
    // The column is laid out after all three buttons are added, and the menu is then moved into
    // place.
    Menu->MakeColumn(14);
    Menu->SetX(40);
    Menu->SetY(110);

    names_ = TListBox::Create(4, 0, 1, 400);
    names_->SetupFont(Assets().Fonts().Font20, TColor::Create(235, 235, 235), TShadow::Create(1, 1, 0.5f),
                      TColor::Create(255, 255, 255));
    names_->SetupBox(TColor::Create(10, 20, 30, 0.75f));
    names_->HighlightCol = TColor::Create(60, 120, 170);
    names_->SetCoords(LIST_X, LIST_Y, LIST_W, LIST_H);
    // The line height must be calculated before Limit is read from DisplayLines.
    names_->CalcLineHeight();
    names_->Limit = names_->DisplayLines;
    names_->Strings = {"Ann", "Bob", "Chidi", "Dagny", "\u00c9mile", "Fenna", "Gus", "Hiroko", "Ivo"};
    names_->SetClickSound(Menu->SoundClick);

    slider_ = TSlider::CreateSpecial(ResourceKind::Picture, "slider", "Dot", SLIDER_X, SLIDER_Y,
                                     20, "volume");
    // Centres the dot vertically on the bar. For example, a bar 20 high with a dot 12 high gives
    // DotY = 150 + 4 = 154.
    slider_->DotY = static_cast<int>(SLIDER_Y) + (slider_->h - slider_->DotImage->h) / 2;

    field_ = std::make_shared<TTextInput>();
    field_->Init(Assets().Fonts().Font20, "", FIELD_X, FIELD_Y);
    field_->MaxLength = 12;
    field_->MaxPixelWidth = 220;
    field_->DrawDots = 1;
    field_->MakeCharsFileNameSafe();
    field_->UppercaseFirstCharAsTyped = 1;
    field_->AllowExtendedChars = 1;  // accented letters too; the font refuses what it cannot draw
    field_->AllowEscToAbort = 0;
    field_->TypingSound = Menu->SoundClick;
}

void TGalleryScreen::Open(const std::shared_ptr<TDialog>& dialog) {
    // Storing the dialog is what sends later Logic calls into the dialog branch.
    dialog_ = dialog;
    // Typing in the field stops while a dialog has the keyboard; it goes on afterwards.
    if (field_->Active) field_->Finish();
    dialog_->Start();
}

void TGalleryScreen::Logic() {
    if (dialog_) {
        dialog_->Manage();
        // While the dialog is still active, nothing else on the screen is managed.
        if (dialog_->Active) return;
        // Any close result other than OK, yes or no is recorded as "cancel".
        switch (dialog_->CloseResult) {
        case TDialog::RESULT_OK: lastAnswer_ = "ok"; break;
        case TDialog::RESULT_YES: lastAnswer_ = "yes"; break;
        case TDialog::RESULT_NO: lastAnswer_ = "no"; break;
        default: lastAnswer_ = "cancel"; break;
        }
        // Only a name dialog closed with OK changes lastName_. Cancelling keeps the previous name.
        if (auto* entry = dynamic_cast<TDialogTextInput*>(dialog_.get()); entry && dialog_->CloseResult == TDialog::RESULT_OK)
            lastName_ = entry->TextInput->Text;
        dialog_->Kill();
        dialog_.reset();
        // Resetting the field lets typing resume now that the dialog no longer has the keyboard.
        field_->Reset();
        return;
    }
    TScreen::Logic();
    // Each branch that opens a dialog returns at once, so the list, slider and field are not
    // managed on that update.
    if (Menu->Clicked("message")) {
        auto box = std::make_shared<TDialogOK>();
        box->Init("Your progress has been saved.\nWell played!", Assets().Fonts().Font20, 320);
        box->SetTransitions(400, 300, 0.5f, 1, TDialog::SLIDE_TOP, 1);
        Open(box);
        return;
    }
    if (Menu->Clicked("question")) {
        auto box = std::make_shared<TDialogYesNo>();
        box->Init("Do you really want to delete this player?", Assets().Fonts().Font20, 320);
        box->SetTransitions(400, 300, 0.5f, 1, TDialog::SLIDE_NONE, 0);
        Open(box);
        return;
    }
    if (Menu->Clicked("name")) {
        auto box = std::make_shared<TDialogTextInput>();
        box->Init("What is your name?", Assets().Fonts().Font20, 300);
        box->InitInput("", 12, 220);
        box->TextInput->MakeCharsFileNameSafe();
        box->UppercaseFirstChar = 1;
        box->SetTransitions(400, 300, 0.5f, 1, TDialog::SLIDE_RIGHT, 1);
        Open(box);
        return;
    }
    names_->Manage();
    // Any row index of 0 or more counts as one double click.
    if (names_->GetDoubleClicked() >= 0) ++doubleClicks_;
    slider_->Manage();
    field_->Manage();
    if (field_->Done) field_->Reset();  // Enter keeps the text and typing goes on
}

void TGalleryScreen::Draw() {
    SetBlend(SOLIDBLEND);
    // The background is drawn in four-pixel bands that lighten downwards. For example, at y = 300
    // on a 600-high screen, t = 0.5 gives the colour (47, 63, 72).
    for (int y = 0; y < ScreenHeight; y += 4) {
        const float t = static_cast<float>(y) / ScreenHeight;
        SetColor(static_cast<int>(34 + 26 * t), static_cast<int>(52 + 22 * t), static_cast<int>(66 + 12 * t));
        DrawRect(0, static_cast<float>(y), static_cast<float>(ScreenWidth), 4);
    }
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
    SetImageFont(Assets().Fonts().Font31);
    SetColor(255, 236, 170);
    DrawTextCentred("Widget gallery", ScreenWidth / 2.0f, 24, &CaptionShadow);
    SetColor(255, 255, 255);
    Heading("Dialogs", 40, 80);
    Heading("Players", LIST_X, 80);
    Heading("Volume " + std::to_string(slider_->Value), SLIDER_X, 110);
    Heading("Name", FIELD_X - 80, static_cast<float>(FIELD_Y));
    // The base screen draws after the background and headings, so they lie beneath it.
    TScreen::Draw();
    names_->Draw();
    slider_->Draw();
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(0.3f);
    // A translucent dark panel sits behind the typing field so its text stands out from the
    // gradient.
    DrawRect(FIELD_X - 10.0f, FIELD_Y - 6.0f, 240, 34);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    field_->ForceDraw = 1;
    field_->Draw();
    DrawStatus();
    // The dialog is drawn last so it covers everything else on the screen.
    if (dialog_) dialog_->Draw();
}

void TGalleryScreen::DrawStatus() const {
    SetImageFont(Assets().Fonts().Font20);
    SetColor(200, 215, 225);
    // Shows "-" when no name is chosen, and leaves out the name part until a dialog has supplied a
    // name.
    const std::string line = "Chosen: " + (names_->Value.empty() ? std::string("-") : names_->Value) +
                             "    Last answer: " + lastAnswer_ +
                             (lastName_.empty() ? std::string() : "    Name given: " + lastName_);
    DrawTextLeft(line, 40, 540, &CaptionShadow);
    SetColor(255, 255, 255);
}

void TGalleryScreen::Kill() {
    // What it held is kept for the trace written after the screen is gone.
    finalSummary_ = TraceSummary();
    if (dialog_) dialog_->Kill();
    dialog_.reset();
    if (names_) names_->Kill();
    names_.reset();
    slider_.reset();
    field_.reset();
    TScreen::Kill();
}

std::string TGalleryScreen::TraceSummary() const {
    // Once Kill has released names_, the summary stored at that moment is returned instead.
    if (!names_) return finalSummary_;
    return "chosen=" + (names_->Value.empty() ? std::string("-") : names_->Value) +
           " doubleclicks=" + std::to_string(doubleClicks_) + " slider=" + std::to_string(slider_->Value) +
           " typed=" + (field_->Text.empty() ? std::string("-") : field_->Text) + " answer=" + lastAnswer_ +
           " name=" + (lastName_.empty() ? std::string("-") : lastName_) +
           " dialog=" + (dialog_ && dialog_->Active ? "open" : "closed");
}
