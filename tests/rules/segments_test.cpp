#include <gtest/gtest.h>

#include <algorithm>

#include "BoardText.h"
#include "rules/Segments.h"

namespace {

TEST(Segments, HolesSplitColumnsIntoRunsThatFillFromTheirTops) {
    const TBoardState board = BoardFromText({
        "..##",
        ".#.#",
        "...#",
        "#..#",
        ".#.#",
    });
    const TSegments s = FindSegments(board);
    struct Expected {
        int column, count, tops[3];
    };
    const Expected columns[] = {
        {0, 2, {0, 4}},     // a hole in row 3
        {1, 2, {0, 2}},     // holes in rows 1 and 4
        {2, 1, {1}},        // starts below a hole
        {3, 0, {-1}},       // no playing cell
        {4, 0, {-1}},       // beyond the board
    };
    for (const Expected& e : columns) {
        EXPECT_EQ(s.count[e.column], e.count) << e.column;
        for (int j = 0; j < std::max(e.count, 1); ++j) EXPECT_EQ(s.top[e.column][j], e.tops[j]) << e.column << " " << j;
    }
}

}  // namespace
