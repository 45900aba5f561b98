// The high-score name field of the game-over screen: who qualifies, the single entry into
// the table however the name is finished, and what a typed name may hold.
#include <filesystem>
#include <string>

#include "ScreenDataFixture.h"
#include "persistence/HighScoreList.h"
#include "screens/HighScoreEntry.h"
#include "ui/Button.h"
#include "ui/TextInput.h"
#include "app/GameWidgetHost.h"
#include "ui/WidgetHost.h"
#include "../support/TestTempDir.h"

namespace {
class HighScoreEntryTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        if (IsSkipped()) return;
        const std::string folder =
            TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(folder);
        table = THighScoreList::Create(folder + "quell", 10);
        table->Load();  // the default table: 10000 down to 1000
        ok = std::make_shared<TButton>();
        run.Name = "Wanderer";
        run.Level = 12;
    }
    void TearDown() override {
        entry.Finish();
        ScreenDataFixture::TearDown();
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : table->Entries) n += e.name == name;
        return n;
    }

    std::shared_ptr<THighScoreList> table;
    std::shared_ptr<TButton> ok;
    TRunSummary run;
    THighScoreEntry entry;
};
}  // namespace

TEST_F(HighScoreEntryTest, ExactlyTheLastScoreQualifiesOneLessDoesNot) {
    run.Score = table->Entries.back().score;
    entry.Create(table, run, ok, context->Texts.Current().get(), assets.Fonts());
    EXPECT_EQ(entry.HighScore, 1);
    EXPECT_TRUE(entry.Active());
    EXPECT_EQ(ok->OKButtonUseSpace, 0) << "Space types a blank in the name";
    entry.Finish();

    THighScoreEntry lower;
    run.Score = table->Entries.back().score - 1;
    auto other = std::make_shared<TButton>();
    lower.Create(table, run, other, context->Texts.Current().get(), assets.Fonts());
    EXPECT_EQ(lower.HighScore, 0);
    EXPECT_FALSE(lower.Active());
    EXPECT_EQ(other->OKButtonUseSpace, 1);
    lower.FinishAndAdd();
    EXPECT_EQ(Count("Wanderer"), 0);
}

TEST_F(HighScoreEntryTest, EnterAndOKTogetherAddTheRunOnce) {
    run.Score = 5500;
    entry.Create(table, run, ok, context->Texts.Current().get(), assets.Fonts());
    entry.InputName->Text = "Ada";
    entry.FinishAndAdd();  // Enter finished the name ...
    entry.FinishAndAdd();  // ... and the OK button is pressed too
    EXPECT_EQ(Count("Ada"), 1);
    EXPECT_EQ(table->Entries[5].name, "Ada");
    EXPECT_EQ(table->Entries[5].score, 5500);
    EXPECT_EQ(table->Entries[5].level, 12);
    EXPECT_EQ(table->Entries.back().score, 2000) << "the last entry made room";
    auto onDisk = THighScoreList::Create(table->filepath.substr(0, table->filepath.size() - 4), 10);
    onDisk->Load();
    EXPECT_EQ(onDisk->Encode(), table->Encode()) << "the table is saved";
}

TEST_F(HighScoreEntryTest, ATypedNameIsMadeSafe) {
    run.Score = 20000;
    entry.Create(table, run, ok, context->Texts.Current().get(), assets.Fonts());
    struct Case {
        std::string typed, stored;
    };
    const Case cases[] = {
        {"Ada", "Ada"},
        {"", "Wanderer"},                        // nothing typed: the player's own name
        {"   ", "   "},                          // blanks are a name
        {"Twelve chars", "Twelve cha"},          // at most ten characters
        {"Bad\x01\x1b\x7fName", "BadName"},      // no control characters
        {"\x07", "Wanderer"},                    // only control characters: the player's name
    };
    for (const auto& c : cases) {
        entry.InputName->Text = c.typed;
        EXPECT_EQ(entry.EntryName(), c.stored) << "typed '" << c.typed << "'";
    }
    // Typing itself refuses what the name may not hold: control characters (Escape does not
    // abort either), what the table cannot store and what the fonts cannot draw.
    entry.InputName->Text.clear();
    TWidgetHost keys;
    for (const char32_t ch : U"J\x1bo\n\u00eb\U0001F600\u20ac_ " + std::u32string(20, U'x') + U"\r")
        keys.input.TypeChar(static_cast<int>(ch));
    SetWidgetHost(&keys);
    for (int i = 0; i < 40 && entry.Active(); ++i) entry.Manage();
    SetWidgetHost(game->WidgetHost.get());
    EXPECT_EQ(entry.Typed(), "Jo\xc3\xab xxxxxx") << "ten characters at most";
    EXPECT_FALSE(entry.Active()) << "Enter finished the name";
    EXPECT_EQ(Count("Jo\xc3\xab xxxxxx"), 1) << "and entered the run";
}
