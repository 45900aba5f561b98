#pragma once
#include <vector>

#include "ContactSheet.h"

// A game screen assembled from the generated pictures by the game's own drawing rules
// (background, board borders, cells, edge pieces, gems, chains, cursor, HUD and road), on a
// board with holes: the review picture for how the pieces join. Empty when a picture is missing.
TPixmap MakeGameMock(const std::vector<GeneratedPicture>& pictures, int chapter);

// Every gem, trapped creature, bonus item and locked gem on every surface it can sit on
// (bare cells over four chapters' backgrounds, brick, armour): the review picture for
// whether the pieces stand out from the ground. Empty when a picture is missing.
TPixmap MakeSurfaceSheet(const std::vector<GeneratedPicture>& pictures);
