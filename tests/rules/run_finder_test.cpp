/*
 * Checks FindRuns on text boards: which cells it marks as being in a run of three or more, and the
 * total it reports. It also checks that bonus items, exploding gems, empty cells and holes break a
 * run, and how locked and swapping gems count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardText.h"
#include "rules/RunFinder.h"

namespace {

std::vector<std::string> Marks(const TRuns& runs, const TBoardState& board) {
    // Rows are indexed [y][x], the same layout as the expected marks, with '*' for a marked cell.
    std::vector<std::string> rows(board.height, std::string(board.width, '.'));
    for (int x = 0; x < board.width; ++x)
        for (int y = 0; y < board.height; ++y)
            if (runs.marked[x][y]) rows[y][x] = '*';
    return rows;
}

TEST(RunFinder, MarksRowsColumnsAndCountsCrossingsTwice) {
    struct Case {
        std::vector<std::string> rows, marks;
        int total;
    };
    const Case cases[] = {
        {{"11111", "23232"}, {"*****", "....."}, 5},
        {{"1112", "1233", "1322"}, {"***.", "*...", "*..."}, 6},  // an L: its corner twice
        {{"1121", "2333", "2111"}, {"....", ".***", ".***"}, 6},
        {{"11a11", "23132"}, {".....", "....."}, 0},  // a bonus item ends a run
        {{"11x11", "23132"}, {".....", "....."}, 0},  // so does an exploding gem
        {{"11.11", "23132"}, {".....", "....."}, 0},  // and an empty cell
        {{"11#11", "23132"}, {".....", "....."}, 0},  // and a hole
        {{"1", "1", "1", "2"}, {"*", "*", "*", "."}, 3},
    };
    for (const Case& c : cases) {
        const TBoardState board = BoardFromText(c.rows);
        const TRuns runs = FindRuns(board, false);
        EXPECT_EQ(Marks(runs, board), c.marks) << c.rows[0];
        EXPECT_EQ(runs.total, c.total) << c.rows[0];
    }
}

TEST(RunFinder, LockedGemsMatchAndSwappingGemsOnlyWhenTheSwapIsTested) {
    TBoardState board = BoardFromText({"111", "232"});
    board.cells[1][0].gem.locked = 1;
    // A locked gem still takes part in a run.
    EXPECT_EQ(FindRuns(board, false).cells, 3);
    board.cells[1][0].gem.swapping = 1;
    // A swapping gem is left out unless the second argument is true.
    EXPECT_EQ(FindRuns(board, false).cells, 0);
    EXPECT_EQ(FindRuns(board, true).cells, 3);
}

}  // namespace
