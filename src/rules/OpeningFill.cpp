#include "rules/OpeningFill.h"

#include <cmath>

namespace {
// True when the two cells before [x, y] in the direction (stepX, stepY) hold `type`.
bool PairBefore(const TOpening& opening, int x, int y, int stepX, int stepY, int type) {
    for (int i = 1; i <= 2; ++i) {
        const int px = x - i * stepX, py = y - i * stepY;
        if (px < 0 || py < 0 || opening.types[px][py] != type) return false;
    }
    return true;
}
}  // namespace

TOpening PlanOpening(const TBoardState& layout, const std::array<int, 14>& colours, int colourCount, TRandom& random) {
    TOpening opening;
    auto randomColour = [&] { return colours[random.Rand(0, colourCount - 1)]; };
    int colourGems = 0;
    for (int y = 0; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x) {
            const TCellRecord* cell = layout.At(x, y);
            if (!cell || !cell->active) continue;
            int type = cell->gem.type;
            if (type <= 0) {
                // Two pairs can rule out at most two colours; the bound only matters for a
                // level with fewer than three colours, which then keeps its run.
                int draws = 0;
                do type = randomColour();
                while ((PairBefore(opening, x, y, 1, 0, type) || PairBefore(opening, x, y, 0, 1, type)) && ++draws < 100);
                ++colourGems;
            }
            opening.types[x][y] = type;
        }
    const int creatures = static_cast<int>(std::floor(0.15 * colourGems));
    std::array<std::array<bool, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> given{};
    for (int i = 0; i < creatures; ++i) {
        for (;;) {
            // The row is drawn before the column: the order every recorded game was played in.
            const int y = random.Rand(0, layout.height - 1);
            const int x = random.Rand(0, layout.width - 1);
            const int type = opening.types[x][y];
            if (type >= 1 && type <= GEM_COLOURS && !given[x][y]) {
                given[x][y] = true;
                opening.creatures.emplace_back(x, y);
                break;
            }
        }
    }
    return opening;
}
