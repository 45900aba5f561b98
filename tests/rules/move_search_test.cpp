/*
 * Checks TMoveSearch on small boards built from text: which swaps count as moves, the order moves
 * are found in, and the fields a found move carries. Locked gems, empty cells and unlocked bonus
 * items each change the count. Diagonal swaps appear only after the board's diagonalMoves field is
 * set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardText.h"
#include "rules/MoveSearch.h"

namespace {

std::vector<TMove> AllMoves(const TBoardState& board) {
    std::vector<TMove> moves;
    // Collects each move ForEach passes to the callback, in the order passed; the callback returns
    // false for every move.
    TMoveSearch(board).ForEach([&](const TMove& m) {
        moves.push_back(m);
        return false;
    });
    return moves;
}

TEST(MoveSearch, FindsSwapsInSearchOrderAndPointsAtTheCompletingGem) {
    // Swapping [2,0] (3) with [2,1] (1) makes the top row 111; the 1 below completes it.
    const TBoardState board = BoardFromText({"113", "231", "322"});
    const std::vector<TMove> moves = AllMoves(board);
    ASSERT_FALSE(moves.empty());
    const TMove& first = moves.front();
    EXPECT_EQ(first.x, 2);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(first.x2, 2);
    EXPECT_EQ(first.y2, 1);
    EXPECT_EQ(first.colour, 1);
    // The hint names where the completing 1 sits before the swap, [2,1], not where it lands.
    EXPECT_EQ(first.hintX, 2);
    EXPECT_EQ(first.hintY, 1);
    EXPECT_EQ(first.bonus, 0);
}

TEST(MoveSearch, DeadBoardsAndWhatIsNoMove) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool locked;  // lock the gem at [1, 1]
        int moves;
    };
    const Case cases[] = {
        {"no swap makes a run", {"123", "231", "312"}, false, 0},
        {"a bonus item can always be used", {"123", "2e1", "312"}, false, 1},
        {"a locked bonus item cannot", {"123", "2e1", "312"}, true, 0},
        {"no swap into an empty cell", {"1.11", "2342", "3423"}, false, 0},
        {"the same with a gem there", {"1511", "2342", "3423"}, false, 1},
        {"a locked gem is no swap's target", {"121", "314", "545"}, true, 0},
        {"the same, unlocked", {"121", "314", "545"}, false, 1},
    };
    for (const Case& c : cases) {
        TBoardState board = BoardFromText(c.rows);
        // Every case's board is at least 3 by 3, so [1,1] always exists; the lock flag is set
        // before the search runs.
        board.cells[1][1].gem.locked = c.locked ? 1 : 0;
        EXPECT_EQ(static_cast<int>(AllMoves(board).size()), c.moves) << c.what;
    }
}

TEST(MoveSearch, DiagonalSwapsOnlyWhileTheGaugeIsFull) {
    // Only a diagonal swap of [0,0] (3) with [1,1] (1) makes the top row 111.
    TBoardState board = BoardFromText({"311", "214", "432"});
    // Before diagonalMoves is set the board has no move at all, straight or diagonal.
    EXPECT_TRUE(AllMoves(board).empty());
    board.diagonalMoves = 1;
    const std::vector<TMove> moves = AllMoves(board);
    ASSERT_EQ(moves.size(), 1u);
    // The single move found has diagonal set to 2 and colour 1, the colour of the finished top
    // row.
    EXPECT_EQ(moves[0].diagonal, 2);
    EXPECT_EQ(moves[0].colour, 1);
}

}  // namespace
