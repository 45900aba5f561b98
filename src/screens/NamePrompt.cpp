#include "screens/NamePrompt.h"

#include "media/Files.h"
#include "media/KeyCodes.h"
#include "media/Graphics.h"
#include "media/Degrees.h"
#include "media/TextDecoding.h"
#include "persistence/GameText.h"
#include "persistence/NameRules.h"
#include "persistence/ProfileFolder.h"
#include "app/PlayerRecords.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogYesNo.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"
#include "ui/WidgetHost.h"
#include "resources/ResourceRegistry.h"
#include "resources/TextDraw.h"
#include "resources/LogicClock.h"

namespace {
constexpr int FIELD_WIDTH = 230;
constexpr float DIMMED_OK = 0.35f;
constexpr int MESSAGE_WRAP = 320;
// Under the field: the letter count, and below it why a key was refused.
constexpr float COUNT_DY = 62, MESSAGE_DY = 92;
constexpr int INK_R = 52, INK_G = 30, INK_B = 10;
constexpr float SHAKE_MS = 300, SHAKE_PIXELS = 7;

std::string Filled(std::string text, const std::string& place, const std::string& value) {
    if (const auto at = text.find(place); at != std::string::npos) text.replace(at, place.size(), value);
    return text;
}

std::string Utf8Of(char32_t ch) {
    std::string out;
    AppendUtf8(out, ch);
    return out;
}

constexpr int REFUSAL_R = 140, REFUSAL_G = 16, REFUSAL_B = 8;

// The prompt's words from `table`, each falling back on its English (all of them without one).
TNamePromptTexts NamePromptTexts(const TGameText* table) {
    TNamePromptTexts texts;
    if (!table) return texts;
    const auto take = [&](const char* key, std::string& into) {
        const std::string found = table->FindString(key);
        if (!found.empty()) into = found;
    };
    take("Name Letters", texts.Letters);
    take("Name Full", texts.Full);
    take("Name Character", texts.Character);
    take("Name Empty", texts.Empty);
    take("Name Ending", texts.Ending);
    take("Profile Exists", texts.Exists);
    return texts;
}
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
    const int result = TDialogTextInput::Manage();
    if (TextInput) {
        if (TextInput->Refusals != seenRefusals_) {
            seenRefusals_ = TextInput->Refusals;
            KeyRefused();
        } else if (TextInput->LastRefusal == TTextInput::REFUSED_NONE) {
            Message.clear();  // a key was taken (or one rubbed out): the complaint is over
        }
    }
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - Widgets().Delta());
        const float left = shakeLeft_ / LogicClock().TicksForMs(SHAKE_MS);
        FieldShakeX = SHAKE_PIXELS * left * static_cast<float>(SinDeg(2160.0f * (1.0f - left)));
    } else {
        FieldShakeX = 0;
    }
    return result;
}

void TNamePrompt::KeyRefused() {
    const std::string limit = std::to_string(TextInput->MaxLength);
    if (TextInput->LastRefusal == TTextInput::REFUSED_FULL) Message = Filled(Texts.Full, "{limit}", limit);
    else Message = Filled(Texts.Character, "{char}", Utf8Of(TextInput->RefusedChar));
    shakeLeft_ = LogicClock().TicksForMs(SHAKE_MS);
    Widgets().PlaySound(RefusedSound, 1.0f);
}

void TNamePrompt::DrawContent() {
    if (TextInput && TextInput->Font) {
        // A long name of wide letters shrinks to stay inside its box.
        SetImageFont(TextInput->Font);
        const float wide = static_cast<float>(TextWidth(TextInput->Text + "_"));
        TextInput->Scale = wide > FIELD_WIDTH ? FIELD_WIDTH / wide : 1.0f;
    }
    TDialogTextInput::DrawContent();
    if (!TextInput) return;
    const float cx = x + w / 2.0f + OffsetX, top = static_cast<float>(TextInput->Y) + OffsetY;
    SetImageFont(CountFont);
    SetAlpha(Alpha);
    std::string count = Filled(Texts.Letters, "{count}", std::to_string(TextInput->Length()));
    count = Filled(count, "{limit}", std::to_string(TextInput->MaxLength));
    SetColor(INK_R, INK_G, INK_B);
    DrawTextCentred(count, cx, top + COUNT_DY, 0);
    if (!Message.empty()) {
        SetColor(REFUSAL_R, REFUSAL_G, REFUSAL_B);
        DrawTextCentred(Message, cx, top + MESSAGE_DY, 0);
    }
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    SetImageFont(nullptr);
}

int ProfileNameCheck(const std::string& profileFolder, const std::string& name, const TNamePromptTexts& texts,
                     std::string& message) {
    if (!IsSafeProfileName(name)) {
        // Say why: nothing typed, or an ending the profiles folder cannot keep.
        const bool blank = name.find_first_not_of(' ') == std::string::npos;
        message = blank ? texts.Empty : texts.Ending;
        return -1;
    }
    const auto names = ListProfiles(profileFolder);
    const bool taken = FileType(profileFolder + name + ".dat") != FILETYPE_NONE ||
                       (names && HasNameIgnoringCase(*names, name));
    if (!taken) return 0;
    message = texts.Exists;
    return -1;
}

std::shared_ptr<TNamePrompt> CreateNamePrompt(TScreenContext& context, int withCancel) {
    TAssets& assets = context.Assets;
    auto prompt = std::make_shared<TNamePrompt>(withCancel);
    prompt->Texts = NamePromptTexts(context.Texts.Current().get());
    prompt->RefusedSound = assets.Sound(TAssetRequest::Sound("invalid"));
    prompt->CountFont = assets.Fonts().Font20;
    prompt->Init("", assets.Fonts().Font31);
    prompt->Background = assets.Picture(TAssetRequest::Localised("whatisyourname", 0));
    prompt->Shadow = TShadow::Create(6, 6, 0.45f);
    prompt->DrawHighlight = 0;
    prompt->InitInput("", TNamePrompt::MAX_LETTERS, FIELD_WIDTH);
    // No limit by width: a long name shrinks to fit instead (DrawContent).
    prompt->TextInput->MaxPixelWidth = 0;
    // Dark enough under the white name for it to read at well over 4.5:1.
    prompt->BoxColor = TColor::Create(40, 24, 8, 0.75f);
    prompt->BoxBorderH = 24;
    prompt->BoxBorderV = 8;
    TTextInput& input = *prompt->TextInput;
    input.MakeCharsFileNameSafe();
    // The fonts lack some characters: the field refuses those as well.
    input.BannedChars += NameCharsNotInFonts();
    input.AllowExtendedChars = 1;
    // Enter on an empty field reaches the dialog, which says what is missing.
    input.AllowNull = 1;
    input.AllowEscToAbort = withCancel;
    input.UppercaseFirstCharAsTyped = 1;
    input.CursorCol = TColor::Create(255, 255, 255);
    input.TextShadow = TShadow::Create(2, 2, 0.5f);
    prompt->UppercaseFirstChar = 1;
    prompt->AllowNull = 0;
    const std::string folder = context.Players.ProfileFolder();
    const TNamePromptTexts texts = prompt->Texts;
    prompt->ErrorCheckFunc = [folder, texts](const std::string& text, std::string& message) {
        return ProfileNameCheck(folder, text, texts, message);
    };
    prompt->ErrorDialogFunc = [&assets](const std::string& message) { return CreateNameErrorDialog(assets, message); };
    prompt->OKClickedFunc = [](TDialogTextInput& dialog) {
        return IsSafeProfileName(dialog.TextInput->Text) ? 1 : 0;
    };
    return prompt;
}

std::shared_ptr<TDialogOK> CreateNameErrorDialog(const TAssets& assets, const std::string& message) {
    auto box = std::make_shared<TDialogOK>();
    box->Init(message, assets.Fonts().Font20, MESSAGE_WRAP);
    // A refusal in dark red ink on the parchment: plainly a "no", and easy to read.
    box->SetupCaption(TColor::Create(REFUSAL_R, REFUSAL_G, REFUSAL_B), nullptr);
    return box;
}

std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const TAssets& assets, const std::string& message) {
    auto box = std::make_shared<TDialogYesNo>();
    box->Init(message, assets.Fonts().Font20, MESSAGE_WRAP);
    return box;
}
