#pragma once
#include <string>

// The error box's and the fatal page's own lines in the player's language. They are read
// when an error is shown, quietly: a text table that is missing or damaged (often the very
// error being shown) leaves the built-in English, and reading it never reports an error.
struct TErrorWords {
    std::string GoOn = "Press any key to go on";
    std::string Close = "Press any key to close";
    std::string HasToClose = "{game} has to close";
    std::string Advice = "If this happens again, please reinstall the game. The details are kept in ErrorLog.txt in {folder}.";
    std::string GameFolder = "the game's folder";

    // The words of the text table at `path`; each one it lacks stays English.
    static TErrorWords From(const std::string& path);
    // The words of the player's language, from the table the game reads its texts from.
    static TErrorWords InPlayersLanguage();
    // The fatal page's heading and advice, their places filled in.
    std::string Heading(const std::string& game) const;
    std::string AdviceFor(const std::string& logFolder) const;
};
