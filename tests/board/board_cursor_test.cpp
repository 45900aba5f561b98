/*
 * Checks TBoardCursor on level shapes built from rows of cells and holes. Step moves across a row
 * in reading order, skipping holes and wrapping to the next or previous row that has cells. A
 * vertical step lands on the nearest cell of the next row with cells, the left one on a tie. Step
 * returns false and stays put when there is nowhere to go. Place puts the cursor on the shape's
 * first cell, keeps one already on a cell, and fails on a shape with no cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardCursor.h"
#include "rules/BoardRules.h"

namespace {
// A level's shape from rows of '#' (a cell) and '.' (a hole).
TBoardRules Shape(const std::vector<std::string>& rows) {
    // Only active is set, and only for cells inside width by height; every other field keeps its
    // TBoardRules default.
    TBoardRules rules;
    rules.height = static_cast<int>(rows.size());
    rules.width = static_cast<int>(rows[0].size());
    for (int y = 0; y < rules.height; ++y)
        for (int x = 0; x < rules.width; ++x) rules.cells[x][y].active = rows[y][x] == '#' ? 1 : 0;
    return rules;
}
}  // namespace

TEST(BoardCursor, WalksTheShapeOverHolesAndOnToTheNextRowWithCells) {
    struct Case {
        const char* what;
        std::vector<std::string> shape;
        int x, y, dx, dy;
        int toX, toY;
        bool moves;
    } cases[] = {
        {"a plain step", {"###", "###"}, 0, 0, 1, 0, 1, 0, true},
        {"over a hole in the row", {"#.#", "###"}, 0, 0, 1, 0, 2, 0, true},
        {"the row's end goes on to the next row's first cell", {"##.", ".##"}, 1, 0, 1, 0, 1, 1, true},
        {"back past the row's start to the row above's last cell", {".#.", "##."}, 0, 1, -1, 0, 1, 0, true},
        {"over an empty row", {"#..", "...", "..#"}, 0, 0, 1, 0, 2, 2, true},
        {"the last cell stays", {"##", "##"}, 1, 1, 1, 0, 1, 1, false},
        {"down over a hole in the column", {"#.", "..", "##"}, 0, 0, 0, 1, 0, 2, true},
        {"down where the column ends: the nearest cell of the next row", {"##.", "..#"}, 0, 0, 0, 1, 2, 1, true},
        {"of two as near, the left one", {".#.", "#.#"}, 1, 0, 0, 1, 0, 1, true},
        {"up at the top stays", {"##", "##"}, 1, 0, 0, -1, 1, 0, false},
        {"a ring: up from the bottom over the middle hole", {"###", "#.#", "###"}, 1, 2, 0, -1, 1, 0, true},
    };
    // Each case gets fresh rules and a fresh cursor, so that one case's position cannot carry into
    // the next.
    for (const Case& c : cases) {
        TBoardRules rules = Shape(c.shape);
        TBoardCursor cursor;
        cursor.x = c.x;
        cursor.y = c.y;
        EXPECT_EQ(cursor.Step(rules, c.dx, c.dy), c.moves) << c.what;
        EXPECT_EQ(cursor.x, c.toX) << c.what;
        EXPECT_EQ(cursor.y, c.toY) << c.what;
    }
}

TEST(BoardCursor, IsPlacedOnACellOfTheShapeOnly) {
    TBoardRules rules = Shape({"..#", "##."});
    TBoardCursor cursor;
    ASSERT_TRUE(cursor.Place(rules));
    EXPECT_EQ(cursor.x, 2) << "the shape's first cell";
    EXPECT_EQ(cursor.y, 0);
    // Setting x to 0 puts the cursor at [0, 0], a hole in this shape; the Place call below then
    // moves it to [1, 1].
    cursor.x = 0;  // on a hole: moved off it
    EXPECT_TRUE(cursor.Place(rules, 1, 1));
    EXPECT_EQ(cursor.x, 1);
    EXPECT_EQ(cursor.y, 1);
    EXPECT_TRUE(cursor.Place(rules, 0, 1)) << "a cell already under the cursor stays";
    EXPECT_EQ(cursor.x, 1);
    // A shape with no cells gives the cursor nowhere to go: Place and Step both return false.
    TBoardRules none = Shape({"..", ".."});
    EXPECT_FALSE(cursor.Place(none));
    EXPECT_FALSE(cursor.Step(none, 1, 0));
}
