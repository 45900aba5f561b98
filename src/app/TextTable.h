#pragma once
#include <memory>
#include <string>

class TGameText;

// The game's texts in the player's language, read once and kept: read again only when the
// language (or the data folder) it came from is no longer the one in force, as after the
// player picks another language in the options.
class TTextTable {
public:
    // The table for the language now in force. One that cannot be read is reported (a fatal
    // error in the game); should the program go on, the table has no words.
    std::shared_ptr<const TGameText> Current();

private:
    std::string source_;  // the file the table was read from
    bool read_ = false;
    std::shared_ptr<const TGameText> table_;
};
