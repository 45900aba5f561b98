// The level checker's bot: which move its policy picks on small fixed boards, that it
// lists exactly the moves the board's own search finds, and whole games it plays.
#include <string>
#include <utility>
#include <vector>

#include "../board/BoardFixture.h"
#include "levelcheck/LevelBot.h"
#include "levelcheck/LevelGame.h"
#include "board/Board.h"

namespace {
// Two separate moves: P, swap [2,0] with [2,1], makes 1 1 1 in row 0 on the left; Q, swap
// [6,0] with [6,1], makes 3 3 3 3 on the right.
const std::vector<std::string> kTwoMoves = {
    "11253343",
    "45126636",
    "64641212",
};

class BotTest : public BoardFixture {
protected:
    std::pair<int, int> Chosen() { return Chosen(LevelBot(Board.State())); }
    std::pair<int, int> Chosen(const LevelBot& bot) {
        BotMove m;
        if (!bot.Choose(m)) return {-1, -1};
        return {m.x, m.y};
    }
};

TEST_F(BotTest, PicksBricksThenLocksThenNearnessToWorkThenTheBiggestClear) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bricks, locks;
        std::pair<int, int> expected;
    } cases[] = {
        {"nothing to break: the bigger clear", {}, {}, {6, 0}},
        {"bricks under the smaller run", {{0, 0}, {1, 0}}, {}, {2, 0}},
        {"a lock in the smaller run", {}, {{0, 0}}, {2, 0}},
        {"more bricks under the bigger run", {{0, 0}, {4, 0}, {5, 0}}, {}, {6, 0}},
        {"an unreachable brick near the smaller run", {{0, 2}}, {}, {2, 0}},
        {"an unreachable brick near the bigger run", {{7, 2}}, {}, {6, 0}},
    };
    for (const Case& c : cases) {
        Layout(kTwoMoves);
        for (auto [x, y] : c.bricks) Brick(x, y);
        for (auto [x, y] : c.locks) Lock(x, y);
        EXPECT_EQ(Chosen(), c.expected) << c.what;
        // Rating a move leaves the board as it was.
        EXPECT_EQ(TypeAt(2, 0), 2) << c.what;
        EXPECT_EQ(TypeAt(6, 1), 3) << c.what;
        for (int x = 0; x < 8; ++x) EXPECT_EQ(Board.Cells[x][0]->match, 0) << c.what;
    }
}

TEST_F(BotTest, ListsTheMovesOfTheBoardsOwnSearchInItsOrder) {
    Layout({
        "1213243",
        "3241514",
        "2132425",
        "4513152",
        "1241315",
    });
    LevelBot bot(Board.State());
    const std::vector<BotMove> moves = bot.ListMoves();
    ASSERT_FALSE(moves.empty());
    // The n-th move of the hint search is the n-th listed: its hint cell is one of the two.
    for (size_t n = 1; n <= moves.size(); ++n) {
        ASSERT_EQ(Board.Grid->NoMoreMoves(static_cast<int>(n)), 0) << n;
        const BotMove& m = moves[n - 1];
        const bool onMove = (Board.Rules.foundX == m.x && Board.Rules.foundY == m.y) || (Board.Rules.foundX == m.x2 && Board.Rules.foundY == m.y2);
        EXPECT_TRUE(onMove) << n;
    }
    EXPECT_EQ(Board.Grid->NoMoreMoves(static_cast<int>(moves.size()) + 1), 1);
}

TEST_F(BotTest, LeavesOutSwapsIntoAnEmptyCellThatTheMouseCannotMake) {
    // The cell below the locked gem stays empty; moving the 1 beside it in would make a
    // column of three, but the mouse cannot swap into an empty cell: the board is dead.
    Layout({
        "213",
        "1.5",
        "412",
        "354",
    });
    Lock(1, 0);
    EXPECT_EQ(Board.Grid->NoMoreMoves(0), 1);
    for (const BotMove& m : LevelBot(Board.State()).ListMoves()) {
        EXPECT_FALSE(m.x2 == 1 && m.y2 == 1);
        EXPECT_FALSE(m.x == 1 && m.y == 1);
    }
    EXPECT_EQ(Chosen(), std::make_pair(-1, -1));
}

TEST_F(BotTest, UsesAUsefulBonusUntilBonusesTurnOutToDoNothing) {
    Layout(kTwoMoves);
    Put(0, 2, 8);  // a blast item beside two locks; a blast frees locks but breaks no brick
    Lock(0, 1), Lock(1, 1);
    LevelBot bot(Board.State());
    BotMove m;
    ASSERT_TRUE(bot.Choose(m));
    EXPECT_EQ(m.bonus, 8);
    EXPECT_EQ(m.locks, 2);
    EXPECT_EQ(std::make_pair(m.x, m.y), std::make_pair(0, 2));
    bot.bonusesWork = false;
    EXPECT_EQ(Chosen(bot), std::make_pair(2, 0));  // the swap nearest the locks

    // A paint pot takes a layer off each brick around it.
    Layout(kTwoMoves);
    Put(0, 2, 12);
    Brick(0, 1), Brick(1, 1), Brick(1, 2);
    ASSERT_TRUE(LevelBot(Board.State()).Choose(m));
    EXPECT_EQ(m.bonus, 12);
    EXPECT_EQ(m.bricks, 3);

    // Without a swap left, even a bonus that breaks nothing is used.
    Layout({
        "213",
        "4.5",
        "812",
        "354",
    });
    Lock(1, 0);
    ASSERT_TRUE(LevelBot(Board.State()).Choose(m));
    EXPECT_EQ(m.bonus, 8);
    EXPECT_EQ(m.bricks + m.locks, 0);

    // A key goes to the locked gem.
    Layout(kTwoMoves);
    Put(0, 2, 14);
    Lock(5, 2);
    ASSERT_TRUE(LevelBot(Board.State()).Choose(m));
    EXPECT_EQ(m.bonus, 14);
    EXPECT_EQ(std::make_pair(m.x2, m.y2), std::make_pair(5, 2));
}

TEST_F(BotTest, SpendsAnItemWhenNoSwapBreaksABrick) {
    // A star lies on a brick and no lock is left to aim it at. While a swap breaks a brick
    // the bot swaps; once none does, it spends the star, on a gem over a brick when there is
    // one, else on any gem, which frees the brick beneath the star itself.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bricks;
        bool star;
        std::pair<int, int> first, target;
    } cases[] = {
        {"a swap breaks a brick", {{1, 0}}, false, {2, 0}, {-1, -1}},
        {"a brick no swap reaches", {{5, 2}}, true, {0, 2}, {5, 2}},
        {"only the star's own brick", {}, true, {0, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        Layout(kTwoMoves);
        Put(0, 2, 11);
        Brick(0, 2);
        for (auto [x, y] : c.bricks) Brick(x, y);
        BotMove m;
        ASSERT_TRUE(LevelBot(Board.State()).Choose(m)) << c.what;
        EXPECT_EQ(m.bonus, c.star ? 11 : 0) << c.what;
        EXPECT_EQ(std::make_pair(m.x, m.y), c.first) << c.what;
        if (c.star) {
            EXPECT_EQ(std::make_pair(m.x2, m.y2), c.target) << c.what;
        }
    }
}

TEST_F(BotTest, PlaysASmallLevelToItsEndTheSameWayForTheSameSeed) {
    const std::string level = "60\n0\n6,6\n0,0\n1,1,1,1,1,1\n1,3,1,1,3,1\n1,1,2,2,1,1\n"
                              "1,1,1,1,1,1\n1,3,1,1,3,1\n1,1,1,1,1,1\n";
    const GameOutcome a = PlayLevelGame(level, "small.txt", 5, 300);
    ASSERT_TRUE(a.loaded);
    EXPECT_TRUE(a.won);
    EXPECT_FALSE(a.dead);
    EXPECT_GT(a.moves, 5);
    EXPECT_GT(a.ticks, a.moves * 40);  // each move at least a swap's 200 ms
    const GameOutcome b = PlayLevelGame(level, "small.txt", 5, 300);
    EXPECT_EQ(b.moves, a.moves);
    EXPECT_EQ(b.ticks, a.ticks);
    // A cap below what the level needs ends the game unfinished.
    const GameOutcome capped = PlayLevelGame(level, "small.txt", 5, 2);
    EXPECT_FALSE(capped.won);
    EXPECT_TRUE(capped.stuck);
    EXPECT_EQ(capped.moves, 2);
    EXPECT_FALSE(PlayLevelGame("60\n0\n0,0\n0,0\n", "empty.txt", 1, 10).loaded);
}
}  // namespace
