#pragma once
#include <string>

// Where a language keeps its own copy of a file that carries words: in a folder named by its
// code beside the English file ("text/gametext.txt" -> "text/de/gametext.txt",
// "graphics/Localised/go.png" -> "graphics/Localised/de/go.png"). The game looks there
// first, and the picture generator writes there.
std::string InLanguageFolder(const std::string& name, const std::string& code);

// Whether a picture (named in the picture folder, "hints/hint_lion.png") has words painted
// into it and so a copy per language: the "Localised" pictures, the hint scrolls, the story
// book's chapter pages and the results scroll's "click to continue".
bool IsWordedPicture(const std::string& name);
