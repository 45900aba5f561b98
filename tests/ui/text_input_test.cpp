/*
 * Checks the text entry field: which typed characters it keeps, how it counts and deletes
 * multi-byte characters, and how Enter and Escape end typing. Field builds a field with a typing
 * sound. Type queues characters in the host's input and runs Manage until the field returns a
 * result or the queue has been read. LettersFont lets a test give the field a font that lacks most
 * glyphs, so that characters it cannot draw are refused.
 */
#include "WidgetFixture.h"
#include "media/ImageFont.h"
#include "resources/GameSound.h"
#include "ui/TextInput.h"

namespace {
// A font that has glyphs for the ASCII letters, digits, space and '!' only.
class LettersFont : public TImageFont {
public:
    int Height() const override { return 20; }
    int CountGlyphs() const override { return 128; }
    // Returns the code point itself as the glyph for letters, digits, space, '!', ':' and U+00E9,
    // and -1 for any other character.
    int CharToGlyph(char32_t ch) const override {
        const bool has = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                         ch == ' ' || ch == '!' || ch == 0xE9 || ch == ':';
        return has ? static_cast<int>(ch) : -1;
    }
    // Every glyph shares one set of metrics.
    const TImageGlyph* LoadGlyph(int) override { return &glyph; }
    void Draw(std::string_view, float, float) override {}
    int PixelSize() const override { return 20; }
    TImageGlyph glyph{10, 0, 0, 10, 20, -1};
};

class TextInputTest : public WidgetFixture {
protected:
    std::shared_ptr<TTextInput> Field(int maxLength = 10) {
        auto field = std::make_shared<TTextInput>();
        field->Init(nullptr, "", 10, 10);
        field->MaxLength = maxLength;
        field->TypingSound = std::make_shared<TGameSound>();
        return field;
    }
    // Types `text` as fast as the keyboard delivers it, then runs updates until all is read.
    int Type(TTextInput& field, const std::u32string& text) {
        for (const char32_t ch : text) host.input.TypeChar(static_cast<int>(ch));
        int result = 0;
        // Runs one update per character plus two spare, and stops at the first non-zero result,
        // which Enter (1) and Escape (-1) give.
        for (std::size_t i = 0; i < text.size() + 2 && result == 0; ++i) result = field.Manage();
        return result;
    }
};
}  // namespace

TEST_F(TextInputTest, LengthAndFiltering) {
    struct Case {
        const char* name;
        std::u32string typed;
        std::string want;
        bool fileNameSafe = false, numbersOnly = false, upperFirst = false;
        int maxLength = 10;
    } cases[] = {
        {"tenth accepted, eleventh refused", U"abcdefghijk", "abcdefghij"},
        {"file-name rules", U"a:b/c\"d|e*f", "abcdef", true},
        {"pasted banned characters", U"::::x", "x", true},
        {"numbers only", U"a1b2 3", "123", false, true},
        {"first letter capitalised", U"zoe", "Zoe", false, false, true},
        {"Latin-1 first letter capitalised", U"\u00e9lan", "\u00c9lan", false, false, true},
        {"control characters", U"a\u0007\u0085b", "ab"},
        {"multi-byte characters count once", U"\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9", false, false, false, 3},
    };
    for (const Case& c : cases) {
        auto field = Field(c.maxLength);
        field->AllowExtendedChars = 1;
        if (c.fileNameSafe) field->MakeCharsFileNameSafe();
        field->NumbersOnly = c.numbersOnly;
        field->UppercaseFirstCharAsTyped = c.upperFirst;
        Type(*field, c.typed);
        EXPECT_EQ(field->Text, c.want) << c.name;
        // The cursor ends one past the last character, counted in characters rather than bytes.
        EXPECT_EQ(field->CurrentChar, field->Length() + 1) << c.name;
    }
}

TEST_F(TextInputTest, ACharacterTheFontCannotDrawIsRefused) {
    auto font = std::make_shared<LettersFont>();
    auto field = Field();
    field->Font = font;
    field->AllowExtendedChars = 1;
    // U+4E2D and '?' have no glyph in LettersFont and are dropped; the other characters are kept
    // in order.
    Type(*field, U"Ab\u4e2d!\u00e9?");
    EXPECT_EQ(field->Text, "Ab!\u00e9");
}

TEST_F(TextInputTest, BackspaceRemovesWholeCharacters) {
    auto field = Field();
    field->AllowExtendedChars = 1;
    Type(*field, U"a\u00e9\u20ac");
    ASSERT_EQ(field->Text, "a\u00e9\u20ac");
    host.soundsPlayed = 0;
    // One backspace takes all three bytes of the euro sign at once.
    Type(*field, U"\b");
    EXPECT_EQ(field->Text, "a\u00e9");
    Type(*field, U"\b\b");
    EXPECT_EQ(field->Text, "");
    // Each of the three backspaces that removed a character played the typing sound.
    EXPECT_EQ(host.soundsPlayed, 3);
    Type(*field, U"\b");
    EXPECT_EQ(host.soundsPlayed, 3) << "backspace on an empty text is silent";
}

TEST_F(TextInputTest, EnterAndEscape) {
    auto field = Field();
    field->AllowNull = 0;
    // The field holds the application's keys from the moment it is set up, before anything is
    // typed.
    EXPECT_EQ(host.blockKeys, 1) << "typing holds the application's keys";
    EXPECT_EQ(Type(*field, U"\r"), 0);
    EXPECT_EQ(field->Active, 1) << "an empty entry is refused and typing goes on";
    EXPECT_EQ(Type(*field, U"  \r"), 0);
    EXPECT_EQ(field->Active, 1) << "so is one of spaces";
    EXPECT_EQ(Type(*field, U"Ann\r"), 1);
    // The leading spaces typed earlier stay in the text; only an entry made of nothing but spaces
    // is refused.
    EXPECT_EQ(field->Text, "  Ann");
    EXPECT_EQ(field->Done, 1);
    EXPECT_EQ(host.blockKeys, 0);
    field->Reset();
    field->ClearTextOnEscape = 1;
    EXPECT_EQ(Type(*field, U"x\x1b"), -1);
    EXPECT_EQ(field->Text, "");
    EXPECT_EQ(field->Active, 0);
}
