/*
 * A menu of buttons that are placed one below another from NextY as they are added; each button
 * gets the menu's sounds and shadow. Layout methods work out the menu's bounds from its buttons,
 * then shift, centre or scale them within an 800 by 600 logical screen. Once per update, Manage
 * gives each button the draw offset and runs it, then records the upper-case names of the button
 * under the pointer and of the clicked one. Owners read those names through Clicked and MouseOver,
 * which also compare in upper case.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "media/Files.h"
#include "persistence/GameText.h"
#include "resources/Assets.h"
#include "resources/GameSound.h"
#include "resources/Label.h"
#include "ui/Button.h"
#include "ui/WidgetHost.h"
#include "resources/ResourceRegistry.h"

namespace {
constexpr int LOGICAL_WIDTH = 800, LOGICAL_HEIGHT = 600;
constexpr int PRESSED_PICTURE_MS = 200;
}  // namespace

std::shared_ptr<TMenu> TMenu::Create(const std::string& soundMO, const std::string& soundClick, float x, float y,
                                     int gap) {
    auto menu = std::make_shared<TMenu>();
    menu->Init(soundMO, soundClick, x, y, gap);
    return menu;
}

void TMenu::Init(const std::string& soundMO, const std::string& soundClick, float newX, float newY, int gap) {
    Buttons.clear();
    x = newX;
    y = newY;
    Gap = gap;
    AddGap = 0;
    h = 0;
    // NextY is passed to each new button's CentreX and advanced by IncreaseHeight.
    NextY = static_cast<int>(newY);
    MouseOverName.clear();
    ClickedName.clear();
    // An empty sound name leaves that sound null instead of requesting an asset.
    const auto sound = [](const std::string& name) {
        return name.empty() ? nullptr : Assets().Sound(TAssetRequest::Sound(name));
    };
    SoundMouseOver = sound(soundMO);
    SoundClick = sound(soundClick);
}

void TMenu::Kill() {
    for (const auto& button : Buttons) button->Kill();
    Buttons.clear();
}

// --- Appearance ---

void TMenu::SetButtonCaptionRoundCoords(int round, int roundX, int roundY) {
    for (const auto& button : Buttons) {
        if (!button->Caption) continue;
        button->Caption->RoundCoords = round;
        button->Caption->RoundXCoord = roundX;
        button->Caption->RoundYCoord = roundY;
    }
}

void TMenu::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

void TMenu::ResetShadow(int on, float sx, float sy, float alpha) {
    for (const auto& button : Buttons) button->SetShadow(on, sx, sy, alpha);
}

void TMenu::ChangeShadow(int on, float sx, float sy, float alpha) {
    SetShadow(on, sx, sy, alpha);
    ResetShadow(on, sx, sy, alpha);
}

void TMenu::SetAlpha(float alpha) {
    for (const auto& button : Buttons) button->Alpha = alpha;
}

// --- Filling ---

std::shared_ptr<TButton> TMenu::DoAddNew(const std::string& name, const std::string& moName,
                                         const std::string& altName, int cellW, int cellH, int frames) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, moName, "", "", cellW, cellH, frames);
    button->CentreX(static_cast<float>(NextY));
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    // altName replaces the button's name in upper case, the form FindButton, Clicked and MouseOver
    // compare against.
    if (!altName.empty()) button->name = UpperCase(altName);
    Buttons.push_back(button);
    return button;
}

std::shared_ptr<TButton> TMenu::AddNew(const std::string& name, const std::string& moName, const std::string& altName,
                                       int cellW, int cellH, int frames) {
    auto button = DoAddNew(name, moName, altName, cellW, cellH, frames);
    IncreaseHeight(*button);
    return button;
}

void TMenu::IncreaseHeight(const TButton& button) {
    // AddGap makes h count gaps only between buttons: three 40 px buttons with Gap 10 give h 140,
    // while NextY advances 150.
    NextY += button.h + Gap;
    h += button.h;
    if (AddGap) h += Gap;
    AddGap = 1;
}

std::shared_ptr<TButton> TMenu::AddQuick(const std::string& name, const std::string& altName) {
    return AddNew(name, name + "MO", altName, 0, 0, 1);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const std::string& name, const std::string& altName) {
    auto button = AddQuick(name, altName);
    // The _disabled and _down pictures are loaded only when the resource registry has a file for
    // them, so a plain button needs neither.
    const auto shipped = [&](const std::string& variant) {
        return Resources().Optional(button->PictureKind(), name + variant + ".png").has_value();
    };
    if (shipped("_disabled")) button->LoadDisabled(name + "_disabled");
    if (shipped("_down")) button->LoadMouseClick(name + "_down", PRESSED_PICTURE_MS);
    return button;
}

void TMenu::AddPair(const std::string& name1, const std::string& name2, int gap, const std::string& prefix) {
    // DoAddNew places both buttons at the same NextY. The second is then moved right of the first
    // by gap, and the height advances once, by the taller of the two.
    auto first = DoAddNew(name1, name1 + "MO", "", 0, 0, 1);
    auto second = DoAddNew(name2, name2 + "MO", "", 0, 0, 1);
    if (!prefix.empty()) {
        // The prefix goes in front of the buttons' existing names, so pairs built from the same
        // pictures can still be told apart.
        first->name = UpperCase(prefix) + first->name;
        second->name = UpperCase(prefix) + second->name;
    }
    second->MoveTo(first->x + first->w + gap, second->y);
    IncreaseHeight(first->h > second->h ? *first : *second);
}

void TMenu::AddButton(const std::shared_ptr<TButton>& button) {
    if (!button) return;
    Buttons.push_back(button);
    IncreaseHeight(*button);
}

void TMenu::RemoveButton(const std::string& name) {
    const auto button = FindButton(name);
    if (!button) return;
    // The button is killed before it leaves Buttons; FindButton just found it, so std::find cannot
    // return end.
    button->Kill();
    Buttons.erase(std::find(Buttons.begin(), Buttons.end(), button));
}

std::shared_ptr<TButton> TMenu::FindButton(const std::string& name) const {
    // The first match wins when two buttons share a name.
    const std::string wanted = UpperCase(name);
    for (const auto& button : Buttons)
        if (button->name == wanted) return button;
    return nullptr;
}

// --- Layout ---

void TMenu::StoreOriginalCoords() {
    for (const auto& button : Buttons) button->StoreOriginalCoords();
    OX = x;
    OY = y;
}

void TMenu::CalcLeft() {
    // 10000 is a sentinel start value; with no buttons, x stays at it.
    x = 10000.0f;
    for (const auto& button : Buttons) x = std::min(x, button->x);
}

void TMenu::CalcTop() {
    y = 10000.0f;
    for (const auto& button : Buttons) y = std::min(y, button->y);
}

void TMenu::CalcCoords() {
    CalcLeft();
    CalcTop();
}

int TMenu::CalcWidth() {
    // With no buttons the sentinels give w = -20000, which is why Centre returns early on an empty
    // menu.
    int left = 10000, right = -10000;
    for (const auto& button : Buttons) {
        left = std::min(left, static_cast<int>(button->x));
        right = std::max(right, static_cast<int>(button->x) + button->w);
    }
    w = right - left;
    return w;
}

int TMenu::CalcHeight() {
    int top = 10000, bottom = -10000;
    for (const auto& button : Buttons) {
        top = std::min(top, static_cast<int>(button->y));
        bottom = std::max(bottom, static_cast<int>(button->y) + button->h);
    }
    h = bottom - top;
    return h;
}

void TMenu::SetX(float nx) {
    CalcLeft();
    // Every button moves by the distance from the menu's current left edge to nx, so their layout
    // relative to each other is kept.
    for (const auto& button : Buttons) button->MoveBy(nx - x, 0.0f);
    x = nx;
}

void TMenu::SetY(float ny) {
    CalcTop();
    for (const auto& button : Buttons) button->MoveBy(0.0f, ny - y);
    y = ny;
}

void TMenu::CentreHoriz() {
    CalcWidth();
    // Example: a 300 px wide menu gets x = (800 - 300) / 2 = 250; integer division drops the half
    // pixel for odd widths.
    SetX(static_cast<float>((LOGICAL_WIDTH - w) / 2));
}

void TMenu::CentreVert() {
    CalcHeight();
    SetY(static_cast<float>((LOGICAL_HEIGHT - h) / 2));
}

void TMenu::Centre() {
    if (Buttons.empty()) return;  // nothing to centre; the sentinel bounds must not leak into x, y
    CentreHoriz();
    CentreVert();
}

void TMenu::MakeColumn(int gap) {
    float next = 0.0f;
    for (const auto& button : Buttons) {
        // Buttons are stacked from the origin, and Centre then moves the whole column onto the
        // screen, so the start point does not matter.
        button->MoveTo(0.0f, next);
        next += button->h + gap;
    }
    Centre();
}

void TMenu::MakeRow(int gap) {
    float next = 0.0f;
    for (const auto& button : Buttons) {
        button->MoveTo(next, 0.0f);
        next += button->w + gap;
    }
    Centre();
}

void TMenu::SetPairX(const std::string& name1, const std::string& name2, float nx) {
    const auto first = FindButton(name1);
    if (!first) return;
    // The distance is truncated to whole pixels for the second button, while the first goes
    // exactly to nx.
    const float distance = static_cast<float>(static_cast<int>(nx - first->x));
    first->MoveTo(nx, first->y);
    if (const auto second = FindButton(name2)) second->MoveBy(distance, 0.0f);
}

void TMenu::ScaleMenu(float sx, float sy) {
    for (const auto& button : Buttons) {
        button->ScaleX = sx;
        button->ScaleY = sy;
        // Positions scale about the menu's (x, y) from each button's ox and oy, which
        // StoreOriginalCoords asks the buttons to keep, so repeated calls do not compound.
        button->MoveTo(sx * (button->ox - x) + x, sy * (button->oy - y) + y);
    }
}

// --- State ---

void TMenu::ClearGlow() {
    for (const auto& button : Buttons) button->Glow = 0.0f;
}

void TMenu::ClearMouseClick() {
    for (const auto& button : Buttons) {
        button->Clicked = 0;
        button->MouseClickCounter = 0.0f;
    }
}

void TMenu::ClearMouseOver() {
    for (const auto& button : Buttons) button->MouseOver = 0;
}

void TMenu::ClearScale() {
    for (const auto& button : Buttons) button->ScaleOnMO = 1.0f;
}

void TMenu::ClearStates() {
    ClearGlow();
    ClearMouseClick();
    ClearMouseOver();
    ClearScale();
}

int TMenu::Clicked(const std::string& name) {
    // With ClearClickedName set, a true answer consumes the name, so a second query in the same
    // update returns 0.
    if (ClickedName.empty() || ClickedName != UpperCase(name)) return 0;
    if (ClearClickedName) ClickedName.clear();
    return 1;
}

int TMenu::MouseOver(const std::string& name) {
    if (MouseOverName.empty() || MouseOverName != UpperCase(name)) return 0;
    if (ClearMouseOverName) MouseOverName.clear();
    return 1;
}

void TMenu::Precache() {
    for (const auto& button : Buttons) button->Precache();
}

// --- Per update and frame ---

void TMenu::ManageNoSound(float offx, float offy) {
    // NoSound is set only for this call, which makes Manage run each button through ManageNoSound.
    NoSound = 1;
    Manage(offx, offy);
    NoSound = 0;
}

int TMenu::Manage(float offx, float offy) {
    TWidgetHost& host = Widgets();
    // While the screen fades or input is off, only buttons with a fixed glow on mouse over
    // animate, and the names from the last update stay.
    if (host.ScreenFading() || !AcceptInput) {
        ManageFixedGlowOnly();
        return 0;
    }
    // Without an active pointer the buttons are not run and the old names are kept.
    if (!host.PointerActive()) return 0;
    MouseOverName.clear();
    ClickedName.clear();
    for (const auto& button : Buttons) {
        button->offx = offx;
        button->offy = offy;
        if (NoSound) button->ManageNoSound();
        else button->Manage();
        // When several buttons report, the last one in Buttons order wins the name.
        if (button->MouseOver) MouseOverName = button->name;
        if (button->Clicked) ClickedName = button->name;
    }
    return 1;
}

void TMenu::ManageFixedGlowOnly() {
    for (const auto& button : Buttons)
        if (button->FixedGlowOnMO == 1) button->ManageGlow();
}

void TMenu::ManageScaleOnMO() {
    for (const auto& button : Buttons) button->ManageScaleOnMO();
}

void TMenu::Draw(float offx, float offy) {
    for (const auto& button : Buttons) {
        button->offx = offx;
        button->offy = offy;
        button->Draw();
    }
}
