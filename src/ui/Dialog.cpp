/*
 * Builds and runs a modal message box with a row of buttons. Init creates the caption, the look (a
 * panel picture if one loads, otherwise a plain colour) and the menu. Start measures and places
 * everything (CalcAll, then MenuPosition), sets key focus, takes over the Escape key and starts
 * the slide or fade in. Each update, Manage advances the transitions and passes input to the focus
 * and menu only once the box is fully in. Close either starts the way out or finalises at once,
 * and only Finalise publishes CloseResult. Draw dims the screen and draws the box, labels, content
 * and menu shifted by the offset from CalcOffset.
 */
#include "ui/Dialog.h"

#include <algorithm>
#include <cmath>

#include "media/Graphics.h"
#include "resources/Assets.h"
#include "resources/ProgramRandom.h"
#include "resources/Color.h"
#include "resources/GameChannel.h"
#include "resources/GameImage.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "sprites/Animation.h"
#include "ui/Button.h"
#include "resources/ResourceRegistry.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/WidgetHost.h"

namespace {
// The logical screen size that centring, sliding and dimming work in.
constexpr int LOGICAL_WIDTH = 800, LOGICAL_HEIGHT = 600;
// The gap in pixels between neighbouring buttons in the row.
constexpr int MENU_GAP = 20;
// The panel picture and the width of its wooden frame; the words keep clear of the frame.
constexpr const char* PANEL_PICTURE = "dialogpanel.png";
constexpr int PANEL_EDGE = 40, PANEL_BORDER = 40;
// Dark brown ink: the parchment is light, so the message reads at well over 7:1.
constexpr int INK_R = 52, INK_G = 30, INK_B = 10;

}  // namespace

void TDialog::Init(const std::string& message, const std::shared_ptr<TImageFont>& font, int wrapWidth) {
    Caption = TLabel::CreateSpecial(message, 0, 0, 1, wrapWidth, 0);
    Caption->ImageFont = font;
    // This fill colour is used only when there is neither a Background nor a panel picture.
    DialogColor = TColor::Create(24, 38, 56);
    Shadow = TShadow::Create(6, 6, 0.45f);
    // The panel picture is optional. If it cannot be found, Panel stays empty.
    Panel = Assets().Picture(TAssetRequest::Picture(PANEL_PICTURE, 0).IfPresent());
    if (Panel && Panel->image) {
        PanelEdge = PANEL_EDGE;
        DrawHighlight = 0;
        // The panel has its own frame, so the drawn rim is turned off and the caption switches to
        // the dark ink.
        Caption->Color = TColor::Create(INK_R, INK_G, INK_B);
    } else {
        // Panel is dropped when its image did not load, so any non-null Panel afterwards has an
        // image.
        Panel.reset();
    }
    // A wrap width also fixes the box's inner width (see CalcSize).
    if (wrapWidth > 0) SetWordWrap(wrapWidth);
    MenuCreate();
}

void TDialog::MenuCreate() { Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10); }

void TDialog::SetupCaption(const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow) {
    if (!Caption) return;
    if (colour) Caption->Color = colour;
    Caption->Shadow = shadow;
}

void TDialog::SetupTextHeader(const std::string& text, const std::shared_ptr<TImageFont>& font,
                              const std::shared_ptr<TColor>& colour) {
    TextHeader = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
    TextHeader->ImageFont = font;
    if (colour) TextHeader->Color = colour;
}

void TDialog::SetWordWrap(int width) {
    FixedWidth = 1;
    WordWrapWidth = width;
    if (Caption) Caption->WordWrap = width;
}

void TDialog::SetSlide(int slide, int sine) {
    // Values outside the known range are clamped to none..random.
    Slide = std::clamp(slide, 0, static_cast<int>(SLIDE_RANDOM));
    SlideSine = sine;
}

void TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int slideSine) {
    SetSlide(slide, slideSine);
    // A time of zero or less means no animation, so the box appears or vanishes at once.
    TransitionIn = inMs > 0 ? TAnimation::Create(inMs) : nullptr;
    TransitionOut = outMs > 0 ? TAnimation::Create(outMs) : nullptr;
    // The way-out animation stays stopped until Close restarts it.
    if (TransitionOut) TransitionOut->Stop();
    DimBackground = std::clamp(dim, 0.0f, 1.0f);
    FadeDialog = fade;
}

void TDialog::Start() {
    // On the panel the words keep clear of its wooden frame.
    if (Panel && !Background) Border = std::max(Border, PANEL_BORDER);
    CalcAll();
    MenuPosition();
    SetupKeyFocus();
    TWidgetHost& host = Widgets();
    // The old Escape setting is restored by Finalise only when ReenableEscapeKey is set.
    OldIgnoreEscapeKey = host.GetIgnoreEscapeKey();
    host.SetIgnoreEscapeKey(1);
    Active = 1;
    // Clears results from an earlier showing.
    CloseResult = CloseResultTemp = RESULT_NONE;
    // The side a dialog slides from is an effect, not a rule of the game.
    if (Slide == SLIDE_RANDOM) Slide = Rand(SLIDE_TOP, SLIDE_LEFT);
    Transitioning = 0;
    if (TransitionIn) {
        TransitionIn->Reset();
        TransitionIn->Start();
        Transitioning = 1;
        // When fading, the box starts fully transparent.
        if (FadeDialog) SetAlphas(0.0f);
        host.PlaySound(SlideInSound, 1.0f);
    }
    // The offset is set now so the first drawn frame already shows the box off screen.
    CalcOffset();
}

void TDialog::SetupKeyFocus() {
    KeyFocus.Clear();
    if (!Menu) return;
    KeyFocus.AddMenu(*Menu);
    if (Menu->Buttons.empty()) return;
    // Focus goes first to the first button, then to each OK button in turn, so the last OK button
    // ends up focused.
    KeyFocus.Focus(Menu->Buttons.front().get());
    for (const auto& button : Menu->Buttons)
        if (button->OKButton) KeyFocus.Focus(button.get());
}

int TDialog::CaptionHeight() const {
    if (!Caption) return 0;
    // The height is rounded up to whole pixels so the box is never a fraction too short for its
    // text.
    return static_cast<int>(std::ceil(Caption->CalcHeight()));
}

void TDialog::CalcAll() {
    // The buttons stand in one row; the box is measured around that row.
    if (Menu) {
        float next = 0.0f;
        for (const auto& button : Menu->Buttons) {
            // For example, buttons 100 and 80 wide are placed at 0 and 120; MenuPosition later
            // moves the row as a whole.
            button->MoveTo(next, 0.0f);
            next += button->w + MENU_GAP;
        }
    }
    if (Caption) {
        // Wrapped lines are worked out before measuring, so the size reflects the wrapped text.
        if (Caption->WordWrap > 0) Caption->PreCalcWordWrap();
        Caption->CalcSize();
    }
    if (TextHeader) TextHeader->CalcSize();
    // The size comes before the position, and the position before the labels, because each step
    // reads the one before it.
    CalcSize();
    CalcXY();
    SetLabelsXY();
}

void TDialog::CalcSize() {
    if (Background) {
        w = Background->w;
        h = Background->h;
        return;
    }
    // The inner width is the fixed wrap width, or the caption's width otherwise, widened to fit
    // the content and the button row.
    int inner = FixedWidth ? WordWrapWidth : (Caption ? static_cast<int>(std::ceil(Caption->CalcWidth())) : 0);
    inner = std::max(inner, ContentWidth());
    int menuH = 0;
    if (Menu && !Menu->Buttons.empty()) {
        inner = std::max(inner, Menu->CalcWidth());
        menuH = Menu->CalcHeight();
    }
    const int header = TextHeader ? static_cast<int>(std::ceil(TextHeader->CalcHeight())) + Border / 2 : 0;
    w = inner + 2 * Border;
    // For example, with Border 40, no header or content, a 50-high caption, a 30-high menu and an
    // inner width of 300, the box is 380 x (40+50+70+40) = 380 x 200.
    h = Border + header + CaptionHeight() + (ContentHeight() > 0 ? Border + ContentHeight() : 0) +
        (menuH > 0 ? Border + menuH : 0) + Border;
}

void TDialog::CalcXY() {
    if (!Centre) return;
    // For example, w=380 gives x=(800-380)/2=210.
    x = (LOGICAL_WIDTH - w) / 2;
    y = (LOGICAL_HEIGHT - h) / 2;
}

void TDialog::SetLabelsXY() {
    float top = static_cast<float>(y + Border);
    if (TextHeader) {
        TextHeader->X = x + w / 2.0f;
        TextHeader->Y = top;
        // The caption starts below the header plus half a border.
        top += std::ceil(TextHeader->CalcHeight()) + Border / 2.0f;
    }
    if (Caption) {
        Caption->X = x + w / 2.0f + CaptionOffsetX;
        Caption->Y = top + CaptionOffsetY;
    }
}

void TDialog::MenuPosition() {
    if (!Menu || Menu->Buttons.empty()) return;
    // The row of buttons (laid out by CalcAll) is centred at the bottom of the box.
    Menu->SetX(x + (w - Menu->CalcWidth()) / 2.0f + MenuOX);
    // The row is centred across the box and sits one border above its bottom edge, then shifted by
    // MenuOX and MenuOY.
    Menu->SetY(static_cast<float>(y + h - Border - Menu->CalcHeight() + MenuOY));
}

void TDialog::CalcOffset() {
    OffsetX = OffsetY = 0.0f;
    // Without a slide direction, or while still set to random, there is no offset.
    if (Slide <= SLIDE_NONE || Slide >= SLIDE_RANDOM) return;
    float c;
    if (Transitioning == 1 && TransitionIn) {
        // c is the share of the slide distance still to cover: 1 is fully off screen, 0 is in
        // place. SlideSine eases it.
        c = SlideSine ? 1.0f - TransitionIn->GetRatioInvSine() : TransitionIn->GetRatio();
    } else if (Transitioning == 2 && TransitionOut) {
        c = SlideSine ? 1.0f - TransitionOut->GetRatioSine() : TransitionOut->GetRatioInv();
    } else {
        return;
    }
    switch (Slide) {
    // At c=1 the box's bottom edge sits SlideExtra above the screen. For example, y=200, h=200 and
    // SlideExtra 0 give OffsetY=-400.
    case SLIDE_TOP: OffsetY = c * (-y - h - SlideExtra); break;
    case SLIDE_RIGHT: OffsetX = c * (LOGICAL_WIDTH + SlideExtra - x); break;
    case SLIDE_BOTTOM: OffsetY = c * (LOGICAL_HEIGHT + SlideExtra - y); break;
    case SLIDE_LEFT: OffsetX = c * (-x - w - SlideExtra); break;
    default: break;
    }
}

int TDialog::Manage() { return ManageCore(); }

int TDialog::ManageCore() {
    if (!Active) return 0;
    // On the update the way out finishes, the dialog is already finalised, so the menu is not
    // managed.
    if (ManageTransitions() == -1) return 1;
    // Disabled or leaving: only the menu's fixed glow is managed, and input is ignored.
    if (Disabled || Transitioning == 2) Menu->ManageFixedGlowOnly();
    else if (Transitioning == 0) {
        // Input reaches the focus and menu only when no transition is running.
        KeyFocus.Manage(OffsetX, OffsetY);
        Menu->Manage(0.0f, 0.0f);
    }
    return 1;
}

int TDialog::ManageTransitions() {
    TWidgetHost& host = Widgets();
    if (Transitioning == 1 && TransitionIn) {
        TransitionIn->Manage();
        if (!TransitionIn->Active) {
            Transitioning = 0;
            if (FadeDialog) SetAlphas(1.0f);
            // The activate sound's channel is kept so the way out can fade its volume.
            FadeChannel = host.PlaySound(ActivateSound, 1.0f);
            if (TransitionInCompleteUserFunction) TransitionInCompleteUserFunction(this);
            // What was pressed while the box came in was not meant for it.
            host.ClearInput();
        }
    } else if (Transitioning == 2 && TransitionOut) {
        TransitionOut->Manage();
        if (!TransitionOut->Active) {
            if (FadeDialog) SetAlphas(0.0f);
            Transitioning = 0;
            host.ClearInput();
            Finalise();
            if (FadeChannel) FadeChannel->OriginalVolume = 0.0f;
            CalcOffset();
            // Returns -1 so ManageCore skips the menu on this last update.
            return -1;
        }
        // The activate sound fades with the way-out animation.
        if (FadeChannel) FadeChannel->OriginalVolume = TransitionOut->GetRatio();
    }
    CalcOffset();
    return 1;
}

int TDialog::Close(int result) {
    // The result is staged, so CloseResult keeps RESULT_NONE throughout the way out.
    CloseResultTemp = result;
    if (!TransitionOut) {
        Finalise();
        // Without a way-out animation the result is returned and published at once; otherwise the
        // call returns 0.
        return result;
    }
    TransitionOut->Reset();
    TransitionOut->Start();
    Transitioning = 2;
    Widgets().PlaySound(SlideOutSound, 1.0f);
    return 0;
}

void TDialog::Finalise() {
    Active = 0;
    if (ReenableEscapeKey) Widgets().SetIgnoreEscapeKey(OldIgnoreEscapeKey);
    CloseResult = CloseResultTemp;
}

void TDialog::SetAlphas(float alpha) {
    // One alpha is pushed to the box, the menu and both labels so they fade together.
    Alpha = alpha;
    if (Menu) Menu->SetAlpha(alpha);
    if (Caption) Caption->Alpha = alpha;
    if (TextHeader) TextHeader->Alpha = alpha;
}

void TDialog::DoDrawHighlight() {
    // The rim is drawn only on the plain coloured box.
    if (!DrawHighlight || Background || Panel) return;
    // A lighter rim along the top and left edges, a darker one along the others.
    const float bx = x + OffsetX, by = y + OffsetY;
    SetColor(255, 255, 255);
    SetAlpha(0.25f * Alpha);
    DrawRect(bx, by, static_cast<float>(w), 2);
    DrawRect(bx, by, 2, static_cast<float>(h));
    SetColor(0, 0, 0);
    DrawRect(bx, by + h - 2, static_cast<float>(w), 2);
    DrawRect(bx + w - 2, by, 2, static_cast<float>(h));
    SetColor(255, 255, 255);
    SetAlpha(Alpha);
}

int TDialog::Draw() {
    if (!Active) return 0;
    float a = 1.0f, d = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        // Coming in, both the box's alpha and the dimming rise together; going out they fall.
        if (FadeDialog) a = TransitionIn->GetRatioInv();
        d = TransitionIn->GetRatioInv() * DimBackground;
    } else if (Transitioning == 2 && TransitionOut) {
        if (FadeDialog) a = TransitionOut->GetRatio();
        d = TransitionOut->GetRatio() * DimBackground;
    }
    SetBlend(ALPHABLEND);
    if (d > 0.0f) {
        SetColor(0, 0, 0);
        SetAlpha(d);
        DrawRect(0, 0, static_cast<float>(LOGICAL_WIDTH), static_cast<float>(LOGICAL_HEIGHT));
        SetColor(255, 255, 255);
    }
    SetAlphas(a);
    SetAlpha(a);
    const float bx = x + OffsetX, by = y + OffsetY;
    if (Background && Background->image) {
        if (Shadow) {
            SetColor(0, 0, 0);
            // The shadow's own alpha is scaled by the fade, so it disappears along with the box.
            SetAlpha(Shadow->Alpha * a);
            DrawImage(Background->image, bx + Shadow->X, by + Shadow->Y, 0);
            SetColor(255, 255, 255);
            SetAlpha(a);
        }
        DrawImage(Background->image, bx, by, 0);
    } else if (Panel && Panel->image) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        if (Shadow) {
            SetColor(0, 0, 0);
            SetAlpha(Shadow->Alpha * a);
            DrawPanel(Panel->image, bx + Shadow->X, by + Shadow->Y, fw, fh, static_cast<float>(PanelEdge));
            SetColor(255, 255, 255);
            SetAlpha(a);
        }
        DrawPanel(Panel->image, bx, by, fw, fh, static_cast<float>(PanelEdge));
    } else {
        if (Shadow) {
            SetColor(0, 0, 0);
            SetAlpha(Shadow->Alpha * a);
            DrawRect(bx + Shadow->X, by + Shadow->Y, static_cast<float>(w), static_cast<float>(h));
        }
        // Without DialogColor the box falls back to black.
        const TColor& fill = DialogColor ? *DialogColor : *TColor::Create(0, 0, 0);
        SetColor(fill.R, fill.G, fill.B);
        SetAlpha(fill.Alpha * a);
        DrawRect(bx, by, static_cast<float>(w), static_cast<float>(h));
        SetColor(255, 255, 255);
        SetAlpha(a);
    }
    DoDrawHighlight();
    // While sliding, labels move by fractions of a pixel: rounding would make them judder.
    const bool sliding = Transitioning != 0 && Slide > SLIDE_NONE;
    for (const auto& label : {TextHeader, Caption}) {
        if (!label) continue;
        const int rounded = label->RoundCoords;
        if (sliding) label->RoundCoords = 0;
        label->Draw(OffsetX, OffsetY, 1);
        label->RoundCoords = rounded;
    }
    DrawContent();
    if (MenuShow && Menu) Menu->Draw(OffsetX, OffsetY);
    // The focus marker is hidden during transitions, when key focus is not managed.
    if (MenuShow && Transitioning == 0) KeyFocus.Draw(OffsetX, OffsetY);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    return 1;
}

void TDialog::Kill() {
    // The menu's buttons are killed before the menu is released.
    if (Menu) Menu->Kill();
    Menu.reset();
    Caption.reset();
    TextHeader.reset();
    Background.reset();
    Panel.reset();
    TransitionIn.reset();
    TransitionOut.reset();
    FadeChannel.reset();
}
