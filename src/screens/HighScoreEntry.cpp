#include "screens/HighScoreEntry.h"

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "media/Utf8.h"
#include "persistence/HighScoreList.h"
#include "persistence/NameRules.h"
#include "resources/GameFonts.h"
#include "resources/TextDraw.h"
#include "ui/Button.h"

namespace {
constexpr float FIELD_X = 250;

int Characters(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        media::NextCodePoint(text, i);
        ++n;
    }
    return n;
}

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

void THighScoreEntry::Create(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run,
                             const std::shared_ptr<TButton>& okButton) {
    Table = table;
    Run = run;
    OKButton = okButton;
    Added = 0;
    Typed.clear();
    HighScore = Table && Table->Qualifies(Run.Score) ? 1 : 0;
    if (!HighScore) return;
    Typing = 1;
    // While the name is typed the game's own keys (P pauses, Escape leaves) stand aside.
    if (Game) Game->BlockKeys = 1;
    // Names may hold blanks: Space types one instead of pressing OK.
    if (OKButton) OKButton->OKButtonUseSpace = 0;
}

void THighScoreEntry::Manage() {
    if (!Typing) return;
    CursorClock += Delta;
    while (const int ch = FrameworkGetChar()) Type(static_cast<char32_t>(ch));
    if (FrameworkKeyHit(KEY_BACKSPACE) && !Typed.empty()) {
        // Back over one whole character.
        std::size_t end = Typed.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(Typed[end]) & 0xC0) == 0x80) --end;
        Typed.erase(end);
    }
    if (FrameworkKeyHit(KEY_ENTER)) FinishAndAdd();
}

void THighScoreEntry::Type(char32_t ch) {
    if (Characters(Typed) >= MaxNameLength) return;
    std::string longer = Typed;
    AppendUtf8(longer, ch);
    // A character the table would drop is not taken at all.
    if (SafeName(longer, MaxNameLength) == longer) Typed = longer;
}

void THighScoreEntry::FinishAndAdd() {
    if (HighScore) AddToHighScores();
    Finish();
}

void THighScoreEntry::Finish() {
    if (Typing) {
        if (Game) Game->BlockKeys = 0;
        // The letters typed are no commands (P would pause the game).
        FlushFrameworkKeys();
    }
    Typing = 0;
}

void THighScoreEntry::AddToHighScores() {
    // Enter and the OK button both finish the entry; the run is entered only once.
    if (Added || !Table) return;
    Added = 1;
    Table->AddRun(EntryName(), Run.Score, Run.Level);
}

std::string THighScoreEntry::EntryName() const {
    const std::string typed = SafeName(Typed, MaxNameLength);
    if (!typed.empty()) return typed;
    return SafeName(Run.Name, MaxNameLength);
}

void THighScoreEntry::Draw() {
    if (HighScore && Typing) {
        SetImageFont(Font20);
        SetColor(150, 255, 150);
        DrawTextCentredX("You got a High Score!", static_cast<float>(TopY));
        DrawTextCentredX("Please enter your name:", static_cast<float>(TopY + 30));
        SetImageFont(Font31);
        SetColor(255, 255, 255);
        // The name with a blinking cursor after it.
        const bool cursor = static_cast<int>(CursorClock / 100.0f) % 2 == 0;
        DrawTextLeft(Typed + (cursor ? "_" : ""), FIELD_X, static_cast<float>(TopY + 60));
        SetImageFont(nullptr);
    }
    if (OKButton) OKButton->Draw();
}
