// The error box's own words come from the player's text table, and a table that is missing
// or damaged (perhaps the very error being shown) leaves English without a second error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/TestTempDir.h"
#include "app/ErrorWords.h"
#include "persistence/ErrorMessage.h"

namespace {
int errorsReported = 0;

TEST(ErrorWords, FromTheTableOrEnglishWithoutReportingAnything) {
    const std::string folder = TestTempDir() + "error_words/";
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder + name, std::ios::binary) << content;
        return folder + name;
    };
    const TErrorWords english;
    struct Case {
        const char* what;
        std::string path;
        std::string goOn, heading;
    } cases[] = {
        {"a German table", write("de.txt", "[TEXT]\nError Go On\nWeiter\n[TEXT]\nError Has To Close\n{game} muss enden\n"),
         "Weiter", "Quellmarch muss enden"},
        {"a table without the words", write("old.txt", "[TEXT]\nScore\nPunkte\n"), english.GoOn, "Quellmarch has to close"},
        {"a damaged table", write("bad.txt", "\x01\x02 not a table\n[TEXT]\nError Go On\nWeiter\n"), english.GoOn,
         "Quellmarch has to close"},
        {"no table", folder + "missing.txt", english.GoOn, "Quellmarch has to close"},
    };
    errorsReported = 0;
    SetErrorHandler([](const std::string&, int) { ++errorsReported; });
    for (const Case& c : cases) {
        const TErrorWords words = TErrorWords::From(c.path);
        EXPECT_EQ(words.GoOn, c.goOn) << c.what;
        EXPECT_EQ(words.Heading("Quellmarch"), c.heading) << c.what;
    }
    SetErrorHandler(nullptr);
    EXPECT_EQ(errorsReported, 0) << "reading the words never reports an error";

    // The advice names the log's folder, or the game's folder when that is not known.
    EXPECT_EQ(english.AdviceFor("/home/ann/.local/share/Q"),
              "If this happens again, please reinstall the game. The details are kept in ErrorLog.txt in "
              "/home/ann/.local/share/Q.");
    EXPECT_NE(english.AdviceFor("").find("in the game's folder."), std::string::npos);
}
}  // namespace
