#include "screens/HighScoreEntry.h"

#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/Utf8.h"
#include "persistence/HighScoreList.h"
#include "persistence/NameRules.h"
#include "persistence/Profile.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "resources/GameFonts.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/Player.h"
#include "screens/RimmedPanel.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

namespace {
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A typed name keeps only what the table can show: no control characters, only the
// characters the table stores (one byte each) and the fonts draw, at most its length.
std::string SafeName(const std::string& typed, int maxLength) {
    std::string visible;
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = media::NextCodePoint(typed, i);
        if (c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c <= 0xFF) AppendUtf8(visible, c);
    }
    return DrawableNamePrefix(visible, maxLength);
}
}  // namespace

void THighScoreEntry::EnterUnasked(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run) {
    if (table && run.Campaign && table->Qualifies(run.Score)) table->AddRun(SafeName(run.Name, MaxNameLength), run.Score, run.Level);
}

void THighScoreEntry::ResetLostRun(const std::shared_ptr<TProfile>& profile) {
    if (!profile) return;
    const int level = profile->CurrentLevel;
    TPlayer::ProfileGameOver(profile, 0);
    profile->CurrentLevel = level;
    profile->Save();
}

void THighScoreEntry::CloseLostRun(const std::shared_ptr<TProfile>& profile,
                                   const std::shared_ptr<THighScoreList>& table, const TRunSummary& run) {
    if (run.Campaign) ResetLostRun(profile);
    EnterUnasked(table, run);
}

void THighScoreEntry::Create(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run,
                             const std::shared_ptr<TButton>& okButton, const TGameText* text, const TGameFonts& fonts) {
    Table = table;
    Run = run;
    OKButton = okButton;
    GotFont = fonts.Font31;
    AskFont = fonts.Font20;
    Added = 0;
    if (text) {
        GotWords = text->FindOr("High Score Got", GotWords);
        AskWords = text->FindOr("High Score Name", AskWords);
    }
    AddedRow = -1;
    InputName.reset();
    HighScore = Table && Run.Campaign && Table->Qualifies(Run.Score) ? 1 : 0;
    if (!HighScore) return;
    InputName = std::make_shared<TTextInput>();
    InputName->Init(GotFont, "", static_cast<int>((ScreenWidth - FieldWidth) / 2), TopY + 72);
    InputName->MaxLength = MaxNameLength;
    // The table keeps one byte a character: a character it would drop is not taken at all.
    InputName->AllowExtendedChars = 1;
    InputName->MaxCharCode = 0xFF;
    InputName->BannedChars = NameCharsNotInFonts();
    InputName->AllowEscToAbort = 0;
    InputName->DrawDots = 0;
    // Names may hold blanks: Space types one instead of pressing OK.
    if (OKButton) OKButton->OKButtonUseSpace = 0;
    // While the name is typed the game's own keys (P pauses, Escape leaves) stand aside.
    InputName->Reset();
}

bool THighScoreEntry::Active() const { return InputName && InputName->Active; }

std::string THighScoreEntry::Typed() const { return InputName ? InputName->Text : std::string(); }

void THighScoreEntry::Manage() {
    if (Active() && InputName->Manage() == 1) FinishAndAdd();
}

void THighScoreEntry::FinishAndAdd() {
    if (HighScore) AddToHighScores();
    Finish();
}

void THighScoreEntry::Finish() {
    // The field gives the keys back; the letters typed are no commands (P would pause).
    if (Active()) InputName->Finish();
}

void THighScoreEntry::AddToHighScores() {
    // Enter and the OK button both finish the entry; the run is entered only once.
    if (Added || !Table) return;
    Added = 1;
    if (!Table->AddRun(EntryName(), Run.Score, Run.Level)) return;
    // Ties go above older runs: the new line is the first with its score and level.
    for (std::size_t row = 0; row < Table->Entries.size(); ++row)
        if (Table->Entries[row].score == Run.Score && Table->Entries[row].level == Run.Level) {
            AddedRow = static_cast<int>(row);
            break;
        }
}

std::string THighScoreEntry::EntryName() const {
    const std::string typed = SafeName(Typed(), MaxNameLength);
    if (!typed.empty()) return typed;
    return SafeName(Run.Name, MaxNameLength);
}

void THighScoreEntry::Draw() {
    if (HighScore && Active()) {
        const TTextShadowStyle shadow{2, 2, 0.6f};
        SetImageFont(GotFont);
        SetColor(255, 236, 170);
        DrawTextCentredX(GotWords, static_cast<float>(TopY), &shadow);
        SetImageFont(AskFont);
        SetColor(255, 255, 255);
        DrawTextCentredX(AskWords, static_cast<float>(TopY + 38), &shadow);
        // A dark box with a light rim, the name centred in it with its cursor.
        const float boxX = (ScreenWidth - FieldWidth) / 2, boxY = static_cast<float>(TopY + 66);
        DrawRimmedPanel({.x = boxX, .y = boxY, .w = FieldWidth, .h = FieldHeight,
                         .fillR = 20, .fillG = 16, .fillB = 10, .fillAlpha = 0.75f,
                         .rimR = 255, .rimG = 214, .rimB = 120});
        SetColor(255, 255, 255);
        SetImageFont(InputName->Font);
        InputName->X = static_cast<int>((ScreenWidth - InputName->GetWidth("_")) / 2.0f);
        InputName->Y = static_cast<int>(boxY + (FieldHeight - TextHeight()) / 2.0f);
        InputName->Draw();
        SetImageFont(nullptr);
    }
    if (OKButton) OKButton->Draw();
}
