#pragma once
#include <string>

// Where a language keeps its own copy of a file that carries words: in a folder named by its
// code beside the English file ("text/gametext.txt" -> "text/de/gametext.txt",
// "graphics/Localised/go.png" -> "graphics/Localised/de/go.png"). The game looks there
// first, and the picture generator writes there.
std::string InLanguageFolder(const std::string& name, const std::string& code);

// Whether a picture (named in the picture folder, "Localised/go.png") has words painted into
// it and so a copy per language: the "Localised" pictures (but the introduction's page, whose
// only lettering is the game's name), the vines' hint with its small "match" captions and the
// results scroll's "click to continue". The hint scrolls' and chapter pages' own words are
// written over their pictures by the game.
bool IsWordedPicture(const std::string& name);
