#pragma once
#include <string>

// Which characters a player name may hold. Names become file names (a profile is
// "<name>.dat") and are drawn in the game's fonts, so the name prompt refuses the
// characters that are unsafe in a file name and those the fonts cannot show.

constexpr int MAX_PROFILE_NAME_LENGTH = 30;  // characters

// The characters refused in every name field besides the file-name-unsafe ones: a few
// symbols (the game's font has every other printable Latin character).
std::u32string NameCharsNotInFonts();
// A character the name prompt accepts: printable, not file-name unsafe, drawable.
bool IsNameCharAllowed(char32_t c);
// A name that may be used as a profile's file name: 1 to 30 characters, each allowed, not
// blank, not ending in a blank or a dot (so not "." or ".." either). Anything else must
// never reach a path, and the name prompt refuses it.
bool IsSafeProfileName(const std::string& name);
// The characters of `text` up to the first one the fonts cannot draw, at most `maxLength`.
std::string DrawableNamePrefix(const std::string& text, int maxLength);
