#pragma once
#include <vector>

#include "ContactSheet.h"

// A game screen assembled from the generated pictures by the game's own drawing rules
// (background, board borders, cells, edge pieces, gems, chains, cursor, HUD and road), on a
// board with holes: the review picture for how the pieces join. Empty when a picture is missing.
TPixmap MakeGameMock(const std::vector<GeneratedPicture>& pictures, int chapter);
