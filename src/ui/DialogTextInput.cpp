/*
 * Adds a typing field in a tinted box between the base dialog's message and its OK and Cancel
 * buttons. Manage feeds the field and the menu, and sends Enter or OK through TryOK. A refused
 * entry opens a nested OK box, which Manage and Draw serve instead of the prompt until it is
 * answered.
 */
#include "ui/DialogTextInput.h"

#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "media/KeyCodes.h"
#include "resources/Color.h"
#include "resources/Label.h"
#include "ui/DialogOK.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"
#include "ui/WidgetHost.h"

namespace {
// Alpha of the black layer laid over the prompt while a refusal shows.
constexpr float REFUSAL_DIM = 0.6f;
}  // namespace

void TDialogTextInput::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddQuick("OK");
    Menu->AddQuick("Cancel");
}

void TDialogTextInput::SetupKeyFocus() {
    TDialog::SetupKeyFocus();
    KeyFocus.SpacePresses = false;  // a space is part of the name
}

void TDialogTextInput::InitInput(const std::string& text, int maxLength, int fieldWidth) {
    TextInput = std::make_shared<TTextInput>();
    TextInput->Font = Caption ? Caption->ImageFont : nullptr;
    TextInput->Text = text;
    TextInput->MaxLength = maxLength;
    TextInput->MaxPixelWidth = fieldWidth;
    fieldWidth_ = fieldWidth;
    // Black at 35% alpha, scaled again by the dialog's Alpha when drawn.
    BoxColor = TColor::Create(0, 0, 0, 0.35f);
}

void TDialogTextInput::Start() {
    TDialog::Start();
    if (TextInput) {
        TextInput->CurrentChar = TextInput->Length() + 1;
        TextInput->Reset();
    }
}

// Falls back to 20 pixels without a font; a 16-pixel font with BoxBorderV 6 gives 16 + 12 = 28.
int TDialogTextInput::ContentHeight() const {
    const int line = TextInput && TextInput->Font ? TextInput->Font->Height() : 20;
    return line + 2 * BoxBorderV;
}

void TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!TextInput) return;
    // Centred: with w 400 and a 240-pixel field, the field starts 80 pixels in.
    TextInput->X = x + (w - fieldWidth_) / 2;
    // BoxBorderV is added so the tinted box, not the text, starts one Border below the caption.
    TextInput->Y = y + Border + CaptionHeight() + Border + BoxBorderV;
    if (TextHeader) TextInput->Y += static_cast<int>(TextHeader->CalcHeight()) + Border / 2;
}

void TDialogTextInput::DrawContent() {
    if (!TextInput) return;
    // The offsets follow the slide, so the field moves with the box.
    TextInput->OffsetX = OffsetX + FieldShakeX;
    TextInput->OffsetY = OffsetY;
    if (DrawBox && BoxColor) {
        SetColor(BoxColor->R, BoxColor->G, BoxColor->B);
        SetAlpha(BoxColor->Alpha * Alpha);
        DrawRect(TextInput->X - BoxBorderH + OffsetX + FieldShakeX, TextInput->Y - BoxBorderV + OffsetY,
                 static_cast<float>(fieldWidth_ + 2 * BoxBorderH), static_cast<float>(ContentHeight()));
        SetColor(255, 255, 255);
        SetAlpha(Alpha);
    }
    // The field is drawn while the box comes and goes too, not only while typing.
    const int force = TextInput->ForceDraw;
    TextInput->ForceDraw = 1;
    TextInput->Draw();
    TextInput->ForceDraw = force;
}

int TDialogTextInput::Draw() {
    const int drawn = TDialog::Draw();
    if (!drawn || !DialogOK || !DialogOK->Active) return drawn;
    // The prompt and its buttons sink back behind the refusal, which alone answers clicks.
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(REFUSAL_DIM);
    DrawRect(0, 0, 800, 600);
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    DialogOK->Draw();
    return drawn;
}

int TDialogTextInput::Manage() {
    if (!Active) return 0;
    if (DialogOK && DialogOK->Active) {
        // A refusal is being shown: it takes the input until answered, then typing resumes.
        DialogOK->Manage();
        if (!DialogOK->Active) {
            DialogOK.reset();
            if (TextInput) TextInput->Reset();
        }
        // Returning 1 keeps the prompt open, and skipping ManageCore leaves its buttons and keys
        // without input.
        return 1;
    }
    const int result = ManageCore();
    if (!Active || Transitioning != 0 || !TextInput) return result;
    const int typed = TextInput->Manage();
    TWidgetHost& host = Widgets();
    // Cancel first: Enter on a focused Cancel also reaches the field as a typed Enter.
    if (typed == -1 || Menu->Clicked("Cancel") || host.KeyHit(KEY_ESCAPE)) {
        if (TextInput->Active) TextInput->Finish();
        Close(RESULT_CANCEL);
    } else if (typed == 1 || Menu->Clicked("OK")) {
        TryOK();
    }
    return result;
}

void TDialogTextInput::TryOK() {
    std::string text = TextInput->Text;
    // An ASCII lower-case letter minus 32 is its upper case: "bob" becomes "Bob"; other first
    // characters stay.
    if (UppercaseFirstChar && !text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
    TextInput->Text = text;
    std::string message;
    // Only -1 refuses; any other result lets the text go on to the blank and OKClickedFunc checks.
    if (ErrorCheckFunc && ErrorCheckFunc(text, message) == -1) {
        if (TextInput->Active) TextInput->Finish();
        DialogOK = ErrorDialogFunc ? ErrorDialogFunc(message) : nullptr;
        if (!DialogOK) {
            DialogOK = std::make_shared<TDialogOK>();
            // The fallback box wraps the message at 320 pixels in the caption's font.
            DialogOK->Init(message, Caption ? Caption->ImageFont : nullptr, 320);
        }
        DialogOK->Start();
        return;
    }
    bool blank = true;
    // Empty text also counts as blank.
    for (const char c : text) blank = blank && (c == ' ' || c == '\t');
    // Short-circuit: blank text without AllowNull is refused before OKClickedFunc is ever called.
    const bool refused = (blank && !AllowNull) || (OKClickedFunc && OKClickedFunc(*this) <= 0);
    if (refused) {
        TextInput->Reset();  // keep typing
        return;
    }
    if (TextInput->Active) TextInput->Finish();
    Close(RESULT_OK);
}

void TDialogTextInput::Kill() {
    // An open refusal is killed along with the prompt.
    if (DialogOK) DialogOK->Kill();
    DialogOK.reset();
    TDialog::Kill();
}
