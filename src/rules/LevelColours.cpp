#include "rules/LevelColours.h"

#include <algorithm>

void DrawLevelColours(TRandom& random, int count, std::array<int, 14>& colours) {
    // More colours than there are would never finish drawing different ones.
    count = std::min(count, GEM_COLOURS);
    for (int i = 0; i < count; ++i) {
        int colour;
        do colour = random.Rand(1, GEM_COLOURS);
        while (std::find(colours.begin(), colours.begin() + i, colour) != colours.begin() + i);
        colours[i] = colour;
    }
}
