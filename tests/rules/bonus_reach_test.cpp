/*
 * Checks the cells ForEachCellInReach visits for each bonus kind on a 4 x 3 board, and the order
 * it visits them in. A blast visits its eight neighbours, a paint pot a 3 x 3 square including
 * itself, a row and a tornado their whole row or column. Items that act only on a target, and
 * plain colours, visit nothing. Cells off the board are still reported.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/BonusReach.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Records the visited cells in visit order on a board 4 wide and 3 high, so comparing vectors
// checks the order as well as the cells.
Cells Reach(int kind, int x, int y) {
    Cells cells;
    ForEachCellInReach(kind, x, y, 4, 3, [&](int cx, int cy) { cells.emplace_back(cx, cy); });
    return cells;
}

TEST(BonusReach, EachItemReachesItsCellsInTheOrderItActs) {
    struct Case {
        const char* what;
        int kind, x, y;
        Cells cells;
    };
    const Case cases[] = {
        {"blast: the eight neighbours", BONUS_BLAST, 1, 1,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"blast in a corner: the caller clips", BONUS_BLAST, 0, 0,
         {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
        {"paint pot: the square, itself included", BONUS_PAINT, 2, 1,
         {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
        {"row: the whole row", BONUS_ROW, 2, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"tornado: the whole column from the top", BONUS_TORNADO, 3, 2, {{3, 0}, {3, 1}, {3, 2}}},
        {"star: only its target", BONUS_STAR, 1, 1, {}},
        {"axe: only its target", BONUS_AXE, 1, 1, {}},
        {"key: only its target", BONUS_KEY, 1, 1, {}},
        {"a colour reaches nothing", 3, 1, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Reach(c.kind, c.x, c.y), c.cells) << c.what;
}

}  // namespace
