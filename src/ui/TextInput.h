#pragma once
#include <memory>
#include <string>

class TColor;
class TGameSound;
class TImageFont;
class TShadow;

// A one-line typing field with a flashing cursor (names in dialogs, the high-score entry).
// The text is UTF-8; lengths count characters. A character is taken only when the rules
// allow it and the font can draw it, however fast it arrives.
class TTextInput {
public:
    virtual ~TTextInput() = default;

    std::string Text;
    int MaxLength = 10;
    int MaxPixelWidth = 0;
    int CurrentChar = 0;  // characters in Text + 1
    int Active = 0;
    int Done = 0;
    int ForceDraw = 0;
    int X = 0, Y = 0;
    std::shared_ptr<TColor> TextCol, DotCol, CursorCol;
    std::shared_ptr<TShadow> TextShadow;
    int CursorYOffset = 0;
    std::shared_ptr<TImageFont> Font;
    int DrawDots = 0;
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0.0f;
    int CursorFlashSpeed = 0;
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1;
    std::u32string BannedChars;
    int AllowEuropeanChars = 0;
    int AllowExtendedChars = 0;
    int NumbersOnly = 0;
    std::shared_ptr<TGameSound> TypingSound;
    int PlayTypingSoundOnEnter = 1;
    float OffsetX = 0.0f, OffsetY = 0.0f;
    int ClearTextOnEscape = 0;
    int UppercaseFirstCharAsTyped = 0;
    char32_t MaxCharCode = 0;  // characters above it are refused (a one-byte store); 0: no limit
    float Scale = 1.0f;        // the text (and cursor) drawn at this size, left edge fixed

    // Why a typed character was not taken, so the owner can tell the player.
    enum Refusal { REFUSED_NONE = 0, REFUSED_FULL = 1, REFUSED_CHARACTER = 2 };
    int LastRefusal = REFUSED_NONE;
    char32_t RefusedChar = 0;
    int Refusals = 0;  // counts every refusal: the owner reacts when it changes

    TTextInput();
    virtual void Init(const std::shared_ptr<TImageFont>& font, const std::string& text, int x, int y);
    // Starts typing: the application's own keys stand aside until Finish.
    virtual void Reset();
    virtual void SetCursorFlashSpeed(int ms);
    // Refuses the characters a file name cannot hold: " | * \ / : ; ~ ? < > , + = %
    virtual void MakeCharsFileNameSafe();
    virtual void Finish();
    virtual int GetWidth(const std::string& extra) const;
    virtual void PlayTypingSound();
    // 1 when Enter finished the typing, -1 when Escape aborted it, 0 otherwise.
    virtual int Manage();
    virtual void Draw();

    int Length() const;
    // Whether `ch` may be added now (rules, room and the font's glyphs).
    bool Accepts(char32_t ch) const { return Refuses(ch) == REFUSED_NONE; }
    // Why `ch` may not be added now: the field is full, or the character is not allowed.
    int Refuses(char32_t ch) const;
};
