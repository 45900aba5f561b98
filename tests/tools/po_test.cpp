/*
 * Tests the translation tools end to end. ParsePo turns gettext catalogue text into TPoMessage
 * records, and WritePo turns them back. UsableTranslation picks, for one English message, either
 * its catalogue translation or the English text plus a reason. BuildLanguageFiles applies that
 * choice to every message and produces the text table, story file and picture-word lines, which
 * the game's own TGameText and TStoryText readers then parse. CollectMessages gathers the English
 * messages from the real source tree.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnglishSources.h"
#include "LanguageFiles.h"
#include "PoCatalog.h"
#include "persistence/GameText.h"
#include "persistence/StoryText.h"

namespace {
// Sets only reference, context and English text; translation and fuzzy keep whatever defaults
// TPoMessage gives them.
TPoMessage English(const std::string& reference, const std::string& context, const std::string& text) {
    TPoMessage m;
    m.reference = reference;
    m.context = context;
    m.english = text;
    return m;
}

// Copies the whole English message, so a catalogue entry made this way agrees with its source in
// reference, context and English text.
TPoMessage Translated(const TPoMessage& english, const std::string& text, bool fuzzy = false) {
    TPoMessage m = english;
    m.translation = text;
    m.fuzzy = fuzzy;
    return m;
}

// In TheGameReadsTheLanguageFiles, messages with the TABLE reference end up in the text table and
// those with STORY in the story file; the picgen reference goes to pictureWords.
const char* TABLE = "data/text/gametext.txt";
const char* STORY = "data/QuellStoryFormat.txt";
}  // namespace

TEST(PoCatalog, ReadsWhatGettextWrites) {
    // One catalogue covers the header entry with an empty msgid, a translator note, a reference,
    // the fuzzy flag, contexts, strings split over continuation lines, the escapes \n, \" and \t,
    // and an obsolete "#~" entry.
    const std::string po =
        "# header comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#. note\n"
        "#: data/text/gametext.txt\n"
        "#, fuzzy\n"
        "msgctxt \"Confirm Delete\"\n"
        "msgid \"Delete {name}?\"\n"
        "msgstr \"{name} l\xC3\xB6schen?\"\n"
        "\n"
        "msgctxt \"Intro\"\n"
        "msgid \"\"\n"
        "\"One\\n\"\n"
        "\"\\\"Two\\\"\\tthree\"\n"
        "msgstr \"\"\n"
        "\"Eins\\n\"\n"
        "\"Zwei\"\n"
        "\n"
        "#~ msgctxt \"Gone\"\n"
        "#~ msgid \"Old\"\n"
        "#~ msgstr \"Alt\"\n";
    std::string error;
    const auto messages = ParsePo(po, error);
    ASSERT_TRUE(messages) << error;
    ASSERT_EQ(messages->size(), 2u);  // the header and the obsolete entry are left out
    // The note comes from the "#." line with its marker and the following space removed.
    EXPECT_EQ((*messages)[0].note, "note");
    EXPECT_TRUE((*messages)[0].fuzzy);
    EXPECT_EQ((*messages)[0].translation, "{name} l\xC3\xB6schen?");
    EXPECT_FALSE((*messages)[1].fuzzy);
    // The msgid opens with an empty string, and its continuation pieces are joined with their
    // escapes decoded: "One\n" followed by "\"Two\"\tthree".
    EXPECT_EQ((*messages)[1].english, "One\n\"Two\"\tthree");
    EXPECT_EQ((*messages)[1].translation, "Eins\nZwei");

    // Written back, it reads the same.
    const auto again = ParsePo(WritePo("", *messages), error);
    // Only entry 1 is compared, because it carries the continuation lines and escapes that the
    // writer must encode again.
    ASSERT_TRUE(again) << error;
    EXPECT_EQ((*again)[1].english, (*messages)[1].english);
    EXPECT_EQ((*again)[1].translation, (*messages)[1].translation);
}

// Each input breaks the format in its own way: an unclosed quote, msgstr with no msgid, a
// continuation string with nothing before it, the unknown escape \q, and an unknown keyword. Every
// one must fail and leave a message in error.
TEST(PoCatalog, RefusesWhatIsNoCatalogue) {
    for (const char* bad : {"msgid \"open\n", "msgstr \"x\"\n", "\"stray\"\n", "msgid \"a\"\nmsgstr \"\\q\"\n",
                            "msgfoo \"a\"\n"}) {
        std::string error;
        EXPECT_FALSE(ParsePo(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Missing, empty and fuzzy translations fall back to English without a warning. So does a
// translation made for a different English text under the same context, because the English must
// match too. Placeholders must survive exactly, since both {name} dropped and {nom} fall back with
// a warning. Warned fallbacks also cover a translated line that the case names as opening an
// entry, a passage containing a "2)" marker, and a chapter name containing the word Chapter.
TEST(LanguageFiles, KeepsEnglishWhereATranslationCannotServe) {
    const TPoMessage welcome = English(TABLE, "Welcome", "Welcome,");
    const TPoMessage confirm = English(TABLE, "Confirm Delete", "Delete {name}?");
    const TPoMessage passage = English(STORY, "Chapter1 1)", "At the start");
    const TPoMessage chapter = English(STORY, "Chapter1", "The Brick Road");
    struct Case {
        const char* what;
        TPoMessage english;
        std::vector<TPoMessage> catalogue;
        std::string expected;
        bool warned;
    } cases[] = {
        {"translated", welcome, {Translated(welcome, "Willkommen,")}, "Willkommen,", false},
        {"missing", welcome, {}, "Welcome,", false},
        {"empty", welcome, {Translated(welcome, "")}, "Welcome,", false},
        {"fuzzy", welcome, {Translated(welcome, "Willkommen,", true)}, "Welcome,", false},
        {"made for another English text", welcome, {Translated(English(TABLE, "Welcome", "Hello,"), "Hallo,")},
         "Welcome,", false},
        {"placeholder kept", confirm, {Translated(confirm, "{name} l\xC3\xB6schen?")}, "{name} l\xC3\xB6schen?", false},
        {"placeholder lost", confirm, {Translated(confirm, "Name l\xC3\xB6schen?")}, "Delete {name}?", true},
        {"placeholder translated", confirm, {Translated(confirm, "{nom} supprimer ?")}, "Delete {name}?", true},
        {"a line would open an entry", welcome, {Translated(welcome, "Hallo\n[Gast]")}, "Welcome,", true},
        {"passage holding a marker", passage, {Translated(passage, "Punkt 2) am Anfang")}, "At the start", true},
        {"chapter name holding the heading word", chapter, {Translated(chapter, "Chapter Eins")}, "The Brick Road",
         true},
        {"passage", passage, {Translated(passage, "Am Anfang")}, "Am Anfang", false},
    };
    // why is declared inside the loop, so each case starts with no warning left over from the
    // previous one.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(UsableTranslation(c.english, c.catalogue, why), c.expected) << c.what;
        EXPECT_EQ(!why.empty(), c.warned) << c.what << ": " << why;
    }
}

// The files made for a language read back through the game's own readers, translated where
// the catalogue says so and English elsewhere.
TEST(LanguageFiles, TheGameReadsTheLanguageFiles) {
    // Eight messages over three references, including one with empty English text. The catalogue
    // translates indexes 1, 4, 6 and 7, which gives the expected count of 4 out of 8.
    const std::vector<TPoMessage> english = {
        English(TABLE, "Welcome", "Welcome,"),
        English(TABLE, "Instructions 1", "Match three.\n\nBreak bricks."),
        English(TABLE, "Empty", ""),
        English(STORY, "Chapter1", "The Brick Road"),
        English(STORY, "Chapter1 1)", "First passage.\nSecond paragraph."),
        English(STORY, "Chapter1 2)", "Level two."),
        English(STORY, "Chapter END", "The end."),
        English("tools/picgen/words.tsv", "picture go", "Go!"),
    };
    const std::vector<TPoMessage> catalogue = {
        Translated(english[1], "Drei in eine Reihe.\n\nZiegel brechen."),
        Translated(english[4], "Erste Passage.\nZweiter Absatz."),
        Translated(english[6], "Das Ende."),
        Translated(english[7], "Los!"),
    };
    const TLanguageOutput out = BuildLanguageFiles(english, catalogue);
    EXPECT_EQ(out.translated, 4);
    EXPECT_EQ(out.total, 8);
    EXPECT_TRUE(out.warnings.empty());
    // Each picture word comes out as its context, a tab and the translation.
    EXPECT_EQ(out.pictureWords, "picture go\tLos!\n");

    TGameText table;
    ASSERT_EQ(table.Parse(out.textTable.substr(3)), 1);  // after the byte-order mark, as the loader decodes it
    EXPECT_EQ(table.FindString("Welcome"), "Welcome,");
    // The blank line between the two translated paragraphs survives as an empty entry in the
    // table.
    EXPECT_EQ(table.Find("Instructions 1"), (std::vector<std::string>{"Drei in eine Reihe.", "", "Ziegel brechen."}));
    // An empty English message reads back as no lines at all.
    EXPECT_TRUE(table.Find("Empty").empty());
    EXPECT_EQ(out.textTable.substr(0, 3), "\xEF\xBB\xBF");

    // "Chapter1 1)" is read through PassageLines(1, 1) and "Chapter END" through Epilogue; passage
    // 2 had no translation, so it comes back in English.
    const TStoryText story(out.story.substr(3));
    EXPECT_EQ(story.PassageLines(1, 1), (std::vector<std::string>{"Erste Passage.", "Zweiter Absatz."}));
    EXPECT_EQ(story.Passage(1, 2), "Level two.");
    EXPECT_EQ(story.Epilogue(), "Das Ende.");
}

// The template covers every kind of source, in the conventions translators were given.
TEST(EnglishSources, TheTemplateCoversEverySource) {
    std::string error;
    // Reads the real source tree, so this test depends on the shipped data and desktop files.
    const auto messages = CollectMessages(QUELLMARCH_SOURCE_DIR, error);
    ASSERT_TRUE(messages) << error;
    auto find = [&](const std::string& context) -> const TPoMessage* {
        for (const TPoMessage& m : *messages)
            if (m.context == context) return &m;
        return nullptr;
    };
    // One context for each kind of source: text table, story chapter, passage and epilogue,
    // desktop entry, metainfo, picture word and button.
    for (const char* context : {"Welcome", "Instructions 1", "Chapter1", "Chapter1 1)", "Chapter10 5)", "Chapter END",
                                "desktop GenericName", "desktop Comment", "metainfo summary",
                                "metainfo description 1", "picture go", "button play"})
        EXPECT_NE(find(context), nullptr) << context;
    ASSERT_NE(find("Confirm Delete"), nullptr);
    // The translator note for the delete confirmation mentions its placeholder.
    EXPECT_NE(find("Confirm Delete")->note.find("{name}"), std::string::npos);
    ASSERT_NE(find("Chapter1 1)"), nullptr);
    // Collected English story text contains no carriage returns, whatever line endings the source
    // file uses.
    EXPECT_EQ(find("Chapter1 1)")->english.find('\r'), std::string::npos);
}
