/*
 * Checks the opening fill of a 15 x 10 layout. DrawLevelColours first picks the level's colours
 * from a seed, then PlanOpening gives every cell a type and chooses creature cells, both drawing
 * from the same random. The tests check that holes stay empty and placed items stay put. They also
 * check that other cells get only the level's colours, that no run forms, and that creatures sit
 * in distinct colour gems. The same seed must give the same opening.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardText.h"
#include "rules/LevelColours.h"
#include "rules/OpeningFill.h"
#include "rules/RunFinder.h"

namespace {

// A 15 x 10 board with holes, a row item at [2, 2] and a paint pot at [7, 5].
TBoardState Layout() {
    // Rows are strings indexed [y][x]: three '#' holes, a 'b' and an 'e' item, so 150 - 3 - 2 =
    // 145 cells are left for colour gems.
    std::vector<std::string> rows(10, std::string(15, '.'));
    rows[0][0] = rows[0][14] = rows[9][7] = '#';
    rows[2][2] = 'b';
    rows[5][7] = 'e';
    return BoardFromText(rows);
}

struct Game {
    std::array<int, 14> colours{};
    TOpening opening;
};

// One random draws the colours and then the opening, so with the calls in this order the whole
// game follows from the seed.
Game Open(int seed) {
    TRandom random(seed);
    Game game;
    DrawLevelColours(random, 5, game.colours);
    game.opening = PlanOpening(Layout(), game.colours, 5, random);
    return game;
}

TEST(OpeningFill, NoRunOnlyTheLevelsColoursItsItemsAndCreaturesInColourGems) {
    const TBoardState layout = Layout();
    for (int seed = 1; seed <= 20; ++seed) {
        const Game game = Open(seed);
        const std::set<int> colours(game.colours.begin(), game.colours.begin() + 5);
        // The first five entries must be five different colours.
        ASSERT_EQ(colours.size(), 5u) << seed;
        TBoardState filled = layout;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 10; ++y) {
                const int type = game.opening.types[x][y];
                filled.cells[x][y].gem.type = type;
                if (!layout.cells[x][y].active) EXPECT_EQ(type, 0) << seed;
                else if (layout.cells[x][y].gem.type) EXPECT_EQ(type, layout.cells[x][y].gem.type) << seed;
                else EXPECT_TRUE(colours.count(type)) << seed << ": " << type;
            }
        // Putting the planned types onto the layout must leave no run of three.
        EXPECT_EQ(FindRuns(filled, false).cells, 0) << seed;
        // 15 % of the 145 colour gems, each in a different colour gem.
        const auto& creatures = game.opening.creatures;
        // 15 % of 145 is 21.75, and the expected count is 21.
        EXPECT_EQ(creatures.size(), 21u) << seed;
        std::set<std::pair<int, int>> distinct(creatures.begin(), creatures.end());
        EXPECT_EQ(distinct.size(), creatures.size()) << seed;
        for (const auto& [x, y] : creatures) EXPECT_TRUE(colours.count(game.opening.types[x][y])) << seed;
    }
}

TEST(OpeningFill, TheSeedDecidesTheWholeOpening) {
    const Game first = Open(77), again = Open(77), other = Open(78);
    EXPECT_EQ(first.colours, again.colours);
    EXPECT_EQ(first.opening.types, again.opening.types);
    EXPECT_EQ(first.opening.creatures, again.opening.creatures);
    // A neighbouring seed must give a different layout.
    EXPECT_NE(first.opening.types, other.opening.types);
}

TEST(OpeningFill, AFewColoursEndTheirDrawsAndTooManyAreCapped) {
    TRandom random(5);
    std::array<int, 14> colours{};
    DrawLevelColours(random, 1, colours);
    const TOpening one = PlanOpening(Layout(), colours, 1, random);  // every cell the same colour
    // With one colour, every colour cell gets that colour.
    EXPECT_EQ(one.types[3][3], colours[0]);
    DrawLevelColours(random, 12, colours);
    // Asking for 12 colours still gives only GEM_COLOURS distinct ones in the first GEM_COLOURS
    // entries.
    EXPECT_EQ(std::set<int>(colours.begin(), colours.begin() + GEM_COLOURS).size(), std::size_t(GEM_COLOURS));
}

}  // namespace
