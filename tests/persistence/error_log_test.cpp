/*
 * Checks error reporting. Each entry goes into ErrorLog.txt in a per-process temporary folder as a
 * rule of dashes, a date and time line and the message, each line ending in CRLF. The default
 * handler logs and exits on fatal errors, and an installed handler takes over entirely.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "persistence/ErrorMessage.h"

namespace fs = std::filesystem;

namespace {

class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Using the process id in the folder name keeps parallel runs of the suite from sharing a
        // log.
        folder = fs::temp_directory_path() / ("quellmarch-log-" + std::to_string(getpid()));
        fs::create_directories(folder);
        SetErrorLogFolder(folder.string() + "/");
    }
    void TearDown() override {
        // Restores the empty log folder and the default handler, so the next test starts from the
        // defaults.
        SetErrorLogFolder("");
        SetErrorHandler(nullptr);
        fs::remove_all(folder);
    }
    std::string Log() const {
        std::ifstream in(folder / "ErrorLog.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(ErrorLogTest, AppendsThreeLineEntries) {
    ErrorLogWrite("Error loading file Data/text/gametext.txt");
    EXPECT_TRUE(ErrorLogWrite(folder.string(), "second"));  // a folder without a trailing slash
    // An entry is a rule of 57 dashes, then "Date:" with a two-digit day, a month abbreviation and
    // a four-digit year, three spaces, and "Time:" as HH:MM:SS.
    const std::regex entry(
        "-{57}\r\n"
        "Date: \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4}   Time: \\d\\d:\\d\\d:\\d\\d\r\n");
    const std::string log = Log();
    // Matching the whole log against exactly two entries shows that both writes were appended in
    // order and nothing else was added.
    EXPECT_TRUE(std::regex_match(log, std::regex(
        "(-{57}\r\nDate: [^\r\n]*\r\n)Error loading file Data/text/gametext.txt\r\n"
        "(-{57}\r\nDate: [^\r\n]*\r\n)second\r\n"))) << log;
    EXPECT_TRUE(std::regex_search(log, entry));
    // Writing into a folder that does not exist returns false instead of creating the folder.
    EXPECT_FALSE(ErrorLogWrite((folder / "missing").string(), "lost"));  // dropped, no crash
}

TEST_F(ErrorLogTest, DefaultHandlerLogsAndFatalExitsNonZero) {
    ErrorMessage("a warning", 0);  // returns
    EXPECT_NE(Log().find("a warning\r\n"), std::string::npos);
    // A fatal message ends the process with code 1 and prints the text to stderr. The log line is
    // written before the exit, so the parent process can still find it on disk afterwards.
    EXPECT_EXIT(ErrorMessage("Error loading bitmap x.png", 1), ::testing::ExitedWithCode(1),
                "Error loading bitmap x.png");
    EXPECT_NE(Log().find("Error loading bitmap x.png\r\n"), std::string::npos);
}

std::string handled;
TEST_F(ErrorLogTest, InstalledHandlerReplacesTheDefault) {
    // The lambda captures nothing, so the result goes through a global; the fatal flag adds "!".
    SetErrorHandler([](const std::string& text, int fatal) { handled = text + (fatal ? "!" : ""); });
    ErrorMessage("shown in the window", 1);
    EXPECT_EQ(handled, "shown in the window!");
    // The installed handler replaces the logging as well, so no log file is created.
    EXPECT_FALSE(fs::exists(folder / "ErrorLog.txt"));
}

}  // namespace
