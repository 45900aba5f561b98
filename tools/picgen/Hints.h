#pragma once
#include "Registry.h"

// The twelve hint scroll pictures: parchment and a diagram, no title or text (the game
// writes the hint's words from its text table over them). Only the vines' small "match"
// captions and the Hint button's lettering come from `words`.
void RegisterHints(Registry& r, const PictureWords& words);
