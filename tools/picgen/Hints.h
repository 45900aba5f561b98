#pragma once
#include "Registry.h"
#include "persistence/GameText.h"

// The eleven hint scroll pictures, lettered with the titles and texts of `text` (the game's
// text table, keys "Hint N Header" and "Hint N Body").
void RegisterHints(Registry& r, const TGameText& text, const PictureWords& words);
