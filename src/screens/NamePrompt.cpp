#include "screens/NamePrompt.h"

#include "app/Game.h"
#include "media/Files.h"
#include "media/KeyCodes.h"
#include "persistence/NameRules.h"
#include "persistence/ProfileFolder.h"
#include "resources/Color.h"
#include "resources/GameFonts.h"
#include "resources/GameImage.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogYesNo.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"
#include "ui/WidgetHost.h"
#include "resources/ResourceRegistry.h"

namespace {
constexpr int FIELD_WIDTH = 230;
constexpr float DIMMED_OK = 0.35f;
constexpr int MESSAGE_WRAP = 320;
}  // namespace

void TNamePrompt::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddNew("OK2", "OK2MO", "OK", 0, 0, 1)->OKButton = 1;
    if (WithCancel) Menu->AddQuick("Cancel");
}

void TNamePrompt::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!TextInput) return;
    TextInput->X = x + TextOX;
    TextInput->Y = y + TextOY;
}

void TNamePrompt::MenuPosition() {
    if (!Menu || Menu->Buttons.empty()) return;
    Menu->SetX(x + (w - Menu->CalcWidth()) / 2.0f);
    Menu->SetY(static_cast<float>(y + MenuY));
}

bool TNamePrompt::NameAcceptable() const { return TextInput && IsSafeProfileName(TextInput->Text); }

void TNamePrompt::SetAlphas(float alpha) {
    TDialogTextInput::SetAlphas(alpha);
    if (!Menu) return;
    if (const auto ok = Menu->FindButton("OK"); ok && !NameAcceptable()) ok->Alpha = alpha * DIMMED_OK;
}

int TNamePrompt::Manage() {
    // Without a Cancel button there is no way out but a name: Escape is swallowed here
    // (a refusal being shown still takes it as its own answer).
    if (Active && !WithCancel && !(DialogOK && DialogOK->Active)) Widgets().KeyHit(KEY_ESCAPE);
    return TDialogTextInput::Manage();
}

int ProfileNameCheck(const std::string& profileFolder, const std::string& name, const std::string& existsMessage,
                     std::string& message) {
    if (!IsSafeProfileName(name)) return 0;  // refused by the prompt itself, without a message
    const auto names = ListProfiles(profileFolder);
    const bool taken = FileType(profileFolder + name + ".dat") != FILETYPE_NONE ||
                       (names && HasNameIgnoringCase(*names, name));
    if (!taken) return 0;
    message = existsMessage;
    return -1;
}

std::shared_ptr<TNamePrompt> CreateNamePrompt(int withCancel, const std::string& profileFolder,
                                              const std::string& existsMessage) {
    auto prompt = std::make_shared<TNamePrompt>(withCancel);
    prompt->Init("", Font31);
    prompt->Background =
        TGameImage::Create(Resources().Path(ResourceKind::Picture, "Localised/whatisyourname.png"), -1, 0);
    prompt->Shadow = TShadow::Create(6, 6, 0.45f);
    prompt->DrawHighlight = 0;
    prompt->InitInput("", MAX_PROFILE_NAME_LENGTH, FIELD_WIDTH);
    prompt->BoxColor = TColor::Create(0, 0, 0, 0.3f);
    prompt->BoxBorderH = 24;
    prompt->BoxBorderV = 8;
    TTextInput& input = *prompt->TextInput;
    input.MakeCharsFileNameSafe();
    // The fonts lack some characters: the field refuses those as well.
    input.BannedChars += NameCharsNotInFonts();
    input.AllowExtendedChars = 1;
    input.AllowNull = 0;
    input.AllowEscToAbort = withCancel;
    input.UppercaseFirstCharAsTyped = 1;
    input.CursorCol = TColor::Create(255, 255, 255);
    input.TextShadow = TShadow::Create(2, 2, 0.5f);
    prompt->UppercaseFirstChar = 1;
    prompt->AllowNull = 0;
    const std::string folder = profileFolder;
    prompt->ErrorCheckFunc = [folder, existsMessage](const std::string& text, std::string& message) {
        return ProfileNameCheck(folder, text, existsMessage, message);
    };
    prompt->ErrorDialogFunc = CreateNameErrorDialog;
    prompt->OKClickedFunc = [](TDialogTextInput& dialog) {
        return IsSafeProfileName(dialog.TextInput->Text) ? 1 : 0;
    };
    return prompt;
}

std::shared_ptr<TDialogOK> CreateNameErrorDialog(const std::string& message) {
    auto box = std::make_shared<TDialogOK>();
    box->Init(message, Font20, MESSAGE_WRAP);
    box->SetupCaption(TColor::Create(255, 0, 0), TShadow::Create(2, 2, 0.6f));
    return box;
}

std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const std::string& message) {
    auto box = std::make_shared<TDialogYesNo>();
    box->Init(message, Font20, MESSAGE_WRAP);
    box->SetupCaption(TColor::Create(255, 255, 255), TShadow::Create(2, 2, 0.6f));
    return box;
}
