/*
 * Runs the one-line typing field. Init sets the font, text and colours, then calls Reset, which
 * opens typing by having the widget host block the application's keys and flush anything waiting.
 * Each Manage call takes one character from the host. Backspace drops the last UTF-8 character,
 * Enter finishes unless blank text is disallowed, and Escape aborts when that is allowed; any
 * other positive code is checked by Refuses before it is appended. Finish closes the field and
 * hands the keys back, and Draw paints the text, the flashing cursor and dots for the room left.
 */
#include "ui/TextInput.h"

#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "media/TextDecoding.h"
#include "media/Utf8.h"
#include "resources/Color.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "ui/WidgetHost.h"
#include "resources/LogicClock.h"

namespace {
// The codes NextChar gives for these keys; any other positive code counts as a typed character.
constexpr int BACKSPACE = 8, ENTER = 13, ESCAPE = 27;

// Removes the last character whole, however many bytes it takes.
void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the last lead byte. For "aé" (61 C3 A9),
    // end goes from 2 to 1, and erase(1) leaves "a".
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
}

char32_t UpperCaseLetter(char32_t ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 32;
    // Only a–z and the Latin-1 range 0xE0–0xFE are raised, by the fixed gap of 32 between the
    // cases; 0xF7 is a sign, not a letter.
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 32;  // Latin-1 letters
    return ch;
}

// Enter's blank test counts only spaces and tabs as blank.
bool IsSpace(char ch) { return ch == ' ' || ch == '\t'; }
}  // namespace

TTextInput::TTextInput()
    : TextCol(TColor::Create(255, 255, 255)),
      DotCol(TColor::Create(150, 150, 150)),
      CursorCol(TColor::Create(0, 255, 255)),
      TextShadow(TShadow::Create()) {}

void TTextInput::Init(const std::shared_ptr<TImageFont>& font, const std::string& text, int x, int y) {
    Font = font;
    Text = text;
    // CurrentChar is kept at the character count plus one, so "abc" gives 4.
    CurrentChar = Length() + 1;
    X = x;
    Y = y;
    TextCol = TColor::Create(255, 255, 255);
    DotCol = TColor::Create(150, 150, 150);
    CursorCol = TColor::Create(0, 255, 255);
    SetCursorFlashSpeed(250);
    // Reset comes last because it opens typing and blocks the application's keys.
    Reset();
}

int TTextInput::Length() const {
    int count = 0;
    for (const char c : Text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

void TTextInput::Reset() {
    Active = 1;
    Done = 0;
    // Paired with Finish, which lifts the block again.
    Widgets().SetBlockKeys(1);
    // Keys pressed before typing began are not taken as its first characters.
    Widgets().FlushKeys();
}

void TTextInput::SetCursorFlashSpeed(int ms) {
    // Milliseconds become logic ticks, because Manage adds the host's Delta per update. A result
    // truncated to 0 stops the flashing, and the cursor stays on.
    CursorFlashSpeed = static_cast<int>(LogicClock().TicksForMs(static_cast<float>(ms)));
    CursorFlashCounter = 0.0f;
    CursorOn = 1;
}

void TTextInput::MakeCharsFileNameSafe() { BannedChars = U"\"|*\\/:;~?<>,+=%"; }

void TTextInput::Finish() {
    Active = 0;
    Done = 1;
    Widgets().SetBlockKeys(0);
    // ClearInput forgets keys, characters and pointer buttons, so nothing left in this update
    // reaches other widgets.
    Widgets().ClearInput();
}

int TTextInput::GetWidth(const std::string& extra) const {
    // With no font the width is 0, so the MaxPixelWidth check never refuses. Otherwise the global
    // image font is switched to this field's font.
    if (!Font) return 0;
    SetImageFont(Font);
    return TextWidth(Text + extra);
}

void TTextInput::PlayTypingSound() {
    if (TypingSound) Widgets().PlaySound(TypingSound, 1.0f);
}

// The checks run in order, so REFUSED_FULL is reported only for a character the rules would allow.
// With neither switch on, 'é' (0xE9) is outside 32..126 and is refused.
int TTextInput::Refuses(char32_t ch) const {
    if (BannedChars.find(ch) != std::u32string::npos) return REFUSED_CHARACTER;
    if (NumbersOnly && (ch < '0' || ch > '9')) return REFUSED_CHARACTER;
    if (MaxCharCode && ch > MaxCharCode) return REFUSED_CHARACTER;
    const bool allowed = (ch >= 32 && ch <= 126) || (AllowEuropeanChars && ch >= 127 && ch <= 175) ||
                         (AllowExtendedChars && ch >= 32);
    // Control characters and lone surrogates are never text, whatever the switches say.
    if (!allowed || ch == 127 || (ch >= 0x80 && ch < 0xA0) || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF)
        return REFUSED_CHARACTER;
    // A character the font has no glyph for would be invisible (or a box) in the name.
    if (Font && ch != ' ' && Font->CharToGlyph(ch) < 0) return REFUSED_CHARACTER;
    // The limit counts characters, so ten multibyte characters fit a MaxLength of 10.
    if (Length() >= MaxLength) return REFUSED_FULL;
    if (MaxPixelWidth) {
        std::string one;
        // Measures the text with this one character appended in UTF-8.
        AppendUtf8(one, ch);
        if (GetWidth(one) > MaxPixelWidth) return REFUSED_FULL;
    }
    return REFUSED_NONE;
}

int TTextInput::Manage() {
    // At most one character is handled per call.
    if (!Active) return 0;
    TWidgetHost& host = Widgets();
    const int a = host.NextChar();
    if (a == BACKSPACE) {
        // Backspace on empty text plays nothing and leaves LastRefusal as it was.
        if (!Text.empty()) {
            DropLastCharacter(Text);
            PlayTypingSound();
            LastRefusal = REFUSED_NONE;
        }
    } else if (a == ENTER) {
        if (PlayTypingSoundOnEnter) PlayTypingSound();
        bool blank = true;
        // Empty text counts as blank too, so with AllowNull 0 neither an empty nor an all-space
        // name finishes.
        for (const char c : Text) blank = blank && IsSpace(c);
        if (AllowNull || !blank) {
            CurrentChar = Length() + 1;
            Finish();
            return 1;
        }
        // A refused Enter also drops any characters still waiting in the host.
        host.ClearInput();
    } else if (a == ESCAPE) {
        // With AllowEscToAbort 0, Escape is read and ignored.
        if (AllowEscToAbort) {
            if (ClearTextOnEscape) Text.clear();
            CurrentChar = Length() + 1;
            Finish();
            return -1;
        }
    } else if (a > 0) {
        char32_t ch = static_cast<char32_t>(a);
        // Raised before Refuses, so the rules judge the capital letter.
        if (Text.empty() && UppercaseFirstCharAsTyped) ch = UpperCaseLetter(ch);
        const int refusal = Refuses(ch);
        if (refusal == REFUSED_NONE) {
            AppendUtf8(Text, ch);
            PlayTypingSound();
            LastRefusal = REFUSED_NONE;
        } else {
            LastRefusal = refusal;
            RefusedChar = ch;
            // Counts every refusal, so the owner sees a repeat of the same reason.
            ++Refusals;
        }
    }
    CurrentChar = Length() + 1;
    // With CursorFlashSpeed 15 and Delta 1, the cursor toggles every 15 updates. Resetting to 0
    // drops any overshoot.
    CursorFlashCounter += host.Delta();
    if (CursorFlashSpeed > 0 && CursorFlashCounter >= CursorFlashSpeed) {
        CursorOn = !CursorOn;
        CursorFlashCounter = 0.0f;
    }
    return 0;
}

void TTextInput::Draw() {
    // ForceDraw keeps a finished field on screen.
    if (!Active && !ForceDraw) return;
    if (Font) SetImageFont(Font);
    SetBlend(ALPHABLEND);
    // Colour is applied without alpha and the alpha is set separately; the shadow style is built
    // from that alpha.
    auto put = [&](const std::string& text, float x, float y, const TColor& colour) {
        colour.ApplyNoAlpha();
        SetAlpha(colour.Alpha);
        const TTextShadowStyle shadow = TextShadow ? TextShadow->ForText(colour.Alpha) : TTextShadowStyle{};
        DrawTextLeft(text, x, y, TextShadow ? &shadow : nullptr, 0);
    };
    const float textY = Y + OffsetY;
    // A long name shrinks to stay in its field; it grows from the field's left edge.
    SetScale(Scale, Scale);
    put(Text, X + OffsetX, textY, *TextCol);
    // The cursor and dots follow the text when its owner moves it (a dialog sliding in).
    float cx = X + OffsetX + TextWidth(Text) * Scale;
    // The underscore takes one free slot and dots fill the rest: MaxLength 10 with 7 characters
    // draws "_..".
    int free = MaxLength - Length();
    if (DrawUnderscore && free > 0) {
        if (CursorOn) put("_", cx, textY + CursorYOffset, *CursorCol);
        // Advances even while the cursor is off, so the dots stay put as it flashes.
        cx += TextWidth("_") * Scale;
        --free;
    }
    if (DrawDots && free > 0) put(std::string(static_cast<std::size_t>(free), '.'), cx, textY, *DotCol);
    // Scale and colour are put back for whatever is drawn next.
    SetScale(1, 1);
    TColor::Restore();
}
