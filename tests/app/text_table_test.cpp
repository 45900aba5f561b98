#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/TestTempDir.h"
#include "app/TextTable.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "resources/ResourceRegistry.h"

namespace fs = std::filesystem;

namespace {
// A data folder with the English table and a German one, each saying which it is.
class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = TestTempDir() + "text-table/";
        fs::remove_all(root);
        Write("Data/text/gametext.txt", "English");
        Write("Data/text/de/gametext.txt", "German");
        SetResources(&registry);
        errors.clear();
        // The error log goes with the test's files, not into the folder it runs in.
        previousLog = ErrorLogFolder();
        SetErrorLogFolder(root);
        SetErrorHandler([](const std::string& text, int) { errors += text + "\n"; });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        SetErrorLogFolder(previousLog);
        SetResources(nullptr);
        fs::remove_all(root);
    }
    void Write(const std::string& file, const std::string& words) {
        fs::create_directories(fs::path(root + file).parent_path());
        std::ofstream(root + file) << "[TEXT]\nGreeting\n" << words << "\n";
    }
    static std::string Greeting(const std::shared_ptr<const TGameText>& table) {
        return table ? table->FindString("Greeting") : "(no table)";
    }

    std::string root = TestTempDir() + "text-table/";
    TResourceRegistry registry{root};
    TTextTable texts;
    std::string previousLog;
    static inline std::string errors;
};
}  // namespace

TEST_F(TextTableTest, ReadOncePerLanguageAndAgainAfterASwitch) {
    const auto first = texts.Current();
    EXPECT_EQ(Greeting(first), "English");
    // The file changing under a running game does not matter: the table was read.
    Write("Data/text/gametext.txt", "Changed");
    EXPECT_EQ(texts.Current(), first) << "the same language is not read again";

    registry.SetLanguage("de");
    EXPECT_EQ(Greeting(texts.Current()), "German");
    registry.SetLanguage("en");
    EXPECT_EQ(Greeting(texts.Current()), "Changed") << "back to English reads it again";
}

// A missing table is the error box's to report (fatal in the game); where the game goes on
// after it, the table has no words and the screens fall back on their own. A language
// without its own copy has the English one.
TEST_F(TextTableTest, ALanguageWithoutItsCopyHasEnglishAndNoFileIsReported) {
    fs::remove_all(root + "Data/text/de");
    registry.SetLanguage("de");
    EXPECT_EQ(Greeting(texts.Current()), "English");
    EXPECT_EQ(errors, "");

    TTextTable none;
    fs::remove_all(root + "Data/text");
    EXPECT_EQ(Greeting(none.Current()), "");
    EXPECT_NE(errors.find("Error loading file"), std::string::npos) << errors;
}
