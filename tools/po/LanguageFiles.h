#pragma once
#include <string>
#include <vector>

#include "PoCatalog.h"

// Turns one language's catalogue into the game's own files for that language, in the shape
// the English ones have: the text table "text/LL/gametext.txt" and the story
// "LL/QuellStoryFormat.txt" under the data folder (UTF-8 with its byte-order mark, CR LF),
// and the picture words as a table picgen reads (tools/picgen/words.tsv's shape).
//
// Every message falls back to its English text when the catalogue lacks it, leaves it
// empty, marks it fuzzy, was made for another English text, or would break the file it goes
// into (a table line opening with "[", a story piece holding a marker the book searches
// for, a placeholder lost or added): the game then shows English there instead of a hole
// or a wrong passage. Each such refusal is reported in `warnings`.
struct TLanguageOutput {
    std::string textTable;
    std::string story;
    std::string pictureWords;
    int translated = 0;
    int total = 0;
    std::vector<std::string> warnings;
};

TLanguageOutput BuildLanguageFiles(const std::vector<TPoMessage>& english, const std::vector<TPoMessage>& catalogue);

// What the catalogue says for `message`, or its English text when unusable (and why, in `why`).
std::string UsableTranslation(const TPoMessage& message, const std::vector<TPoMessage>& catalogue, std::string& why);
