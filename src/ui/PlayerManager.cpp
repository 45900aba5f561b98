/*
 * Runs the player-picking dialog over the profile folder. Create fills the list from ListProfiles
 * and selects the current profile's name. Manage serves one thing per update: an open message,
 * delete question or name prompt comes first and, once closed, is killed and its result acted on;
 * only with none open does the dialog handle list double-clicks, its buttons, Escape and Delete.
 * Draw shows either the dialog or the child box. Work on the application side goes through the
 * function fields, each checked before it is called.
 */
#include "ui/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "media/Files.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/ProfileFolder.h"
#include "persistence/Profile.h"
#include "resources/Color.h"
#include "resources/Font.h"
#include "resources/GameImage.h"
#include "resources/Label.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogTextInput.h"
#include "ui/DialogYesNo.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"
#include "ui/WidgetHost.h"

namespace {
constexpr int LIST_GAP = 5;
constexpr int DOUBLE_CLICK_MS = 500;
constexpr float DIM = 0.5f;
constexpr int MESSAGE_WRAP = 320;

// Puts the colour back to white and full alpha so later drawing is not tinted.
void DimScreen() {
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(DIM);
    DrawRect(0, 0, 800, 600);
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

void TPlayerManager::Create(const std::string& text, const std::shared_ptr<TGameImage>& picture,
                            const std::shared_ptr<TImageFont>& font, int limit, const std::string& folder) {
    Init(text, font);
    Background = picture;
    ProfileFolder = folder;
    ListBox = TListBox::Create(LIST_GAP, 0, 1, DOUBLE_CLICK_MS);
    Limit = limit;
    // A negative limit reaches the list box as 0.
    ListBox->Limit = std::max(0, limit);
    FillList();
    // Must follow FillList, since the highlight searches the list's strings.
    HighlightCurrentPlayer();
}

void TPlayerManager::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddQuick("OK")->OKButton = 1;
    Menu->AddQuick("Create");
    Menu->AddQuick("Delete");
    Menu->AddQuick("Cancel");
    for (const auto& button : Menu->Buttons) button->UseGlowOnMO = 1;
}

void TPlayerManager::SetOKPictures(const std::string& name, const std::string& moName) {
    if (const auto ok = Menu ? Menu->FindButton("OK") : nullptr) ok->LoadImages(name, moName, 0, 0, 1);
}

void TPlayerManager::CalcAll() {
    TDialog::CalcAll();
    // One row of buttons, ButtonGap apart.
    float next = 0.0f;
    for (const auto& button : Menu->Buttons) {
        button->MoveTo(next, 0.0f);
        // Buttons 100 and 80 wide with a gap of 10 go at x 0 and 110, and the next at 200.
        next += button->w + ButtonGap;
    }
}

void TPlayerManager::SetupKeyFocus() {
    TDialog::SetupKeyFocus();
    KeyFocus.VerticalKeys = false;
}

void TPlayerManager::Start() {
    TDialog::Start();
    // Refits the list to the dialog's box each time it opens.
    BoxSize();
}

void TPlayerManager::BoxSize() {
    if (!ListBox) return;
    const int captionH = Caption ? static_cast<int>(std::ceil(Caption->CalcHeight())) : 0;
    const int menuH = Menu && !Menu->Buttons.empty() ? Menu->CalcHeight() : 0;
    const float top = static_cast<float>(y + Border + captionH + BoxBorderV);
    // Down to one border above the buttons.
    const float height = static_cast<float>(h - Border - captionH - BoxBorderV - Border - menuH - Border);
    ListBox->SetCoords(static_cast<float>(x + BoxBorderH), top, static_cast<float>(w - 2 * BoxBorderH),
                       std::max(0.0f, height));
    ListBox->CalcLineHeight();
}

void TPlayerManager::FillList() {
    ListBox->Strings.clear();
    // When ListProfiles gives nothing the list stays empty.
    if (auto names = ListProfiles(ProfileFolder)) ListBox->Strings = std::move(*names);
    ListBox->SetTopIndex(ListBox->TopIndex);
}

void TPlayerManager::HighlightCurrentPlayer() {
    // Cleared first, so with no current profile, or one not listed, nothing is selected.
    ListBox->ClearIndex();
    const auto profile = CurrentProfileFunc ? CurrentProfileFunc() : nullptr;
    if (!profile) return;
    for (int i = 0; i < ListBox->Count(); ++i) {
        if (ListBox->Strings[static_cast<std::size_t>(i)] == profile->Name) {
            ListBox->SetIndex(i);
            return;
        }
    }
}

void TPlayerManager::ShowMessage(const std::string& message) {
    // A dialog from the application is preferred; otherwise a plain one is built in the caption's
    // font.
    DialogOK = ErrorDialogFunc ? ErrorDialogFunc(message) : nullptr;
    if (!DialogOK) {
        DialogOK = std::make_shared<TDialogOK>();
        DialogOK->Init(message, Caption ? Caption->ImageFont : nullptr, MESSAGE_WRAP);
    }
    // Escape stays with the player manager once the message is answered.
    DialogOK->ReenableEscapeKey = 0;
    DialogOK->Start();
}

int TPlayerManager::CreateProfile() {
    // With Limit 10 and ten players listed, the limit message shows instead of the prompt.
    if (Limit > 0 && ListBox->Count() >= Limit) {
        ShowMessage(MessageCannotCreate);
        return 0;
    }
    // Without a prompt function, or when it gives none, nothing opens and 0 is returned.
    if (!EnterNamePromptFunc) return 0;
    EnterName = EnterNamePromptFunc(1);
    if (!EnterName) return 0;
    if (UpperFirstChar && EnterName->TextInput) EnterName->TextInput->UppercaseFirstCharAsTyped = 1;
    EnterName->Start();
    return 1;
}

void TPlayerManager::DeleteProfileCheck() {
    if (ListBox->Index < 0 || ListBox->Value.empty()) return;
    // The last player cannot be deleted.
    if (ListBox->Count() == 1) {
        ShowMessage(MessageCannotDelete);
        return;
    }
    const std::string question = DeleteQuestion(ListBox->Value);
    DialogYesNo = DialogYesNoFunc ? DialogYesNoFunc(question) : nullptr;
    if (!DialogYesNo) {
        DialogYesNo = std::make_shared<TDialogYesNo>();
        DialogYesNo->Init(question, Caption ? Caption->ImageFont : nullptr, MESSAGE_WRAP);
    }
    DialogYesNo->Start();
}

std::string TPlayerManager::DeleteQuestion(const std::string& name) const {
    static constexpr std::string_view PLACE = "{name}";
    std::string question = MessageConfirmDelete;
    // Only the first "{name}" is replaced; a message without one is asked as it stands.
    if (const auto at = question.find(PLACE); at != std::string::npos) question.replace(at, PLACE.size(), name);
    return question;
}

void TPlayerManager::DeleteProfile() {
    const std::string name = ListBox->Value;
    if (name.empty()) return;
    // The application hears of the player before its file goes.
    if (DeleteProfileUserFunction) DeleteProfileUserFunction(name);
    DeleteFile(ProfileFolder + name + ".dat");
    const int index = ListBox->Index;
    ListBox->ClearIndex();
    FillList();
    if (ListBox->Count() == 0) return;
    // The selection stays on the same row, or moves up from the end: deleting row 4 of 5 leaves 4
    // rows, so row 3 is selected.
    ListBox->SetIndex(index < ListBox->Count() ? index : ListBox->Count() - 1);
}

void TPlayerManager::Choose(const std::string& name) {
    if (auto profile = CurrentProfileFunc ? CurrentProfileFunc() : nullptr) {
        // The profile object is reused: every field goes back to its default first, so a
        // short or damaged file of this player takes nothing from the one before.
        profile->Init(name);
        profile->Load();
        if (ProfileChosenFunc) ProfileChosenFunc(name);
    } else if (CreateProfileFunc) {
        CreateProfileFunc(name);
    }
}

int TPlayerManager::OKClick() {
    // 0 leaves the dialog open.
    if (ListBox->Index < 0 || ListBox->Value.empty()) return 0;
    Choose(ListBox->Value);
    Close(RESULT_OK);
    return 1;
}

int TPlayerManager::CancelClick() {
    const auto profile = CurrentProfileFunc ? CurrentProfileFunc() : nullptr;
    // When the current player was deleted, the first one listed becomes current, so the
    // application is not left on a player with no file.
    if (profile && !Listed(ListBox->Strings, profile->Name) && ListBox->Count() > 0) Choose(ListBox->Strings.front());
    Close(RESULT_CANCEL);
    return 1;
}

void TPlayerManager::ClickSound() {
    // Double-click and Escape do not go through a button, so they borrow the OK button's click
    // sound.
    if (const auto ok = Menu ? Menu->FindButton("OK") : nullptr) Widgets().PlaySound(ok->SoundClick, 1.0f);
}

int TPlayerManager::ChildOpen() const {
    return (DialogOK && DialogOK->Active) || (DialogYesNo && DialogYesNo->Active) || (EnterName && EnterName->Active);
}

int TPlayerManager::Manage() {
    // While any child box exists Manage returns 0, so the dialog cannot close under it.
    if (DialogOK) {
        DialogOK->Manage();
        if (DialogOK->Active) return 0;
        DialogOK->Kill();
        DialogOK.reset();
        // So the click that closed the message is not read as a click on this dialog's buttons.
        Menu->ClearStates();
        return 0;
    }
    if (DialogYesNo) {
        DialogYesNo->Manage();
        if (DialogYesNo->Active) return 0;
        // The answer is read before Kill and reset drop the dialog.
        const int yes = DialogYesNo->CloseResult == RESULT_YES;
        DialogYesNo->Kill();
        DialogYesNo.reset();
        Menu->ClearStates();
        if (yes) DeleteProfile();
        return 0;
    }
    if (EnterName) {
        EnterName->Manage();
        if (EnterName->Active) return 0;
        // A name counts only when the prompt closed with OK and has a text field.
        const bool created = EnterName->CloseResult == RESULT_OK && EnterName->TextInput;
        std::string name = created ? EnterName->TextInput->Text : std::string();
        EnterName->Kill();
        EnterName.reset();
        Menu->ClearStates();
        if (!created) return 0;
        if (CreateProfileFunc) CreateProfileFunc(name);
        FillList();
        // The new player is found in the refreshed list only if CreateProfileFunc made it current.
        HighlightCurrentPlayer();
        if (AutoAcceptAfterCreate) return OKClick();
        return 0;
    }
    if (!Active) return 0;
    TDialog::ManageCore();
    // ManageCore may close the box itself; closed with OK gives 1, any other way -1.
    if (!Active) return CloseResult == RESULT_OK ? 1 : -1;
    // No input while the box fades in or out.
    if (Transitioning) return 0;

    TWidgetHost& host = Widgets();
    ListBox->Manage();
    if (ListBox->GetDoubleClicked() >= 0) {
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked("OK")) return OKClick();
    // Escape is checked before the Cancel button and plays the click sound itself.
    if (host.KeyHit(KEY_ESCAPE)) {
        ClickSound();
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Cancel")) {
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Create")) CreateProfile();
    else if (Menu->Clicked("Delete") || host.KeyHit(KEY_DELETE)) DeleteProfileCheck();
    return 0;
}

int TPlayerManager::Draw() {
    const bool childActive = ChildOpen();
    if (!Active && !childActive) return 0;
    // One box at a time: while a message, the question or the name prompt is up the list
    // stands aside, so none of its buttons shows round the edges of the smaller box.
    if (Active && !childActive) {
        TDialog::Draw();
        if (ListBox) ListBox->Draw();
    }
    // The dimming covers the screen behind, since the dialog itself is not drawn while a child is
    // open.
    if (childActive && DimWhenShowingDialogs) DimScreen();
    if (EnterName) EnterName->Draw();
    if (DialogOK) DialogOK->Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    return 1;
}

void TPlayerManager::Kill() {
    // Each open child is killed before the pointers are dropped, then the list, then the dialog
    // itself.
    for (const auto& child : std::initializer_list<std::shared_ptr<TDialog>>{DialogOK, DialogYesNo, EnterName})
        if (child) child->Kill();
    DialogOK.reset();
    DialogYesNo.reset();
    EnterName.reset();
    if (ListBox) ListBox->Kill();
    ListBox.reset();
    TDialog::Kill();
}
