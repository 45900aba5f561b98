/*
 * Feeds level texts to the board's loader and checks what it builds: name, time limit, bonus list,
 * size, screen offsets, per-cell holes, bricks, armour, padlocks and bonuses, the Gold and Locked
 * totals, column segments and frame edges. LoadLevel returns 1 for a text that gives a board and 0
 * for one it refuses. Malformed, megabyte-long and randomly mutated texts must come out within 15
 * by 10 cells and 20 bonus types, with every bonus code between 8 and 14. Gold must equal the
 * layers left on the cells. An absent level file makes Grid->Load return -1 without setting an
 * error.
 */
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "resources/ProgramRandom.h"
#include "board/Board.h"
#include "resources/LogicClock.h"

namespace {
// The lines are: a name, the time in seconds, the bonus list, width and height, the offset, then
// one row of cell codes per line. Row 0 holds one of each code the first test checks; the 0 in row
// 1 is a hole.
const char* kSmall =
    "rem,Seven by six\n"
    "90\n"
    "9,12,\n"
    "7,6\n"
    "3,4\n"
    "-1,1,2,3,4,30,8\n"
    "1,1,0,1,1,1,1\n"
    "1,1,1,1,1,1,1\n"
    "1,1,1,1,1,1,1\n"
    "1,1,1,1,1,1,1\n"
    "1,1,1,1,1,1,1\n";
}

using LevelFileTest = BoardFixture;

TEST_F(LevelFileTest, ReadsHeaderCodesAndGeometry) {
    ASSERT_EQ(LoadLevel(kSmall), 1);
    EXPECT_EQ(Board.Grid->LevelName, "Seven by six");
    EXPECT_FLOAT_EQ(Board.Grid->TimeLimit, LogicClock().TicksForMs(90000));
    ASSERT_EQ(Board.Rules.bonusTypeCount, 2);
    EXPECT_EQ(Board.Rules.bonusTypes[0], 9);
    EXPECT_EQ(Board.Rules.bonusTypes[1], 12);
    EXPECT_EQ(Board.Grid->levelwidth, 7);
    EXPECT_EQ(Board.Grid->levelheight, 6);
    EXPECT_EQ(Board.Grid->sx, 225);
    EXPECT_EQ(Board.Grid->sy, 150);
    EXPECT_EQ(Board.Grid->LevelOffsetX, 3);
    EXPECT_EQ(Board.Grid->LevelOffsetY, 4);
    // Cell (2,1) lies 100 right of and 50 below the board origin (225,150): 50 per column and per
    // row.
    EXPECT_FLOAT_EQ(Board.Cells[2][1]->sx, 325.0f);
    EXPECT_FLOAT_EQ(Board.Cells[2][1]->sy, 200.0f);

    // By Gold's count, row 0's codes give -1 no layer, 1 a brick, 2 a padlocked brick, 3 and 4
    // brick under armour without and with a padlock, 30 brick and armour with bonus 10, and 8 a
    // brick with bonus 8.
    const TCell& plain = *Board.Cells[0][0];
    EXPECT_TRUE(plain.active && !plain.gold && !plain.armour);
    EXPECT_TRUE(Board.Cells[2][0]->gemlocked && Board.Cells[2][0]->gold && !Board.Cells[2][0]->armour);
    EXPECT_TRUE(Board.Cells[3][0]->armour && !Board.Cells[3][0]->gemlocked);
    EXPECT_TRUE(Board.Cells[4][0]->armour && Board.Cells[4][0]->gemlocked);
    const TCell& code30 = *Board.Cells[5][0];
    EXPECT_TRUE(code30.gold && code30.armour);
    EXPECT_EQ(code30.bonus, 10);
    EXPECT_EQ(Board.Cells[6][0]->bonus, 8);
    EXPECT_FALSE(Board.Cells[2][1]->active);
    // Row 0: 0+1+1+2+2+2+1; rows 1-5: 6 + 4 x 7 bricks.
    EXPECT_EQ(Board.Grid->Gold, 9 + 6 + 28);
    EXPECT_EQ(Board.Grid->Locked, 2);

    // The colours picked for the level are all different.
    for (int i = 0; i < Board.Rules.colourCount; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NE(Board.Rules.colours[i], Board.Rules.colours[j]);
}

TEST_F(LevelFileTest, NameLineIsOptionalAndBonusListMayBeEmpty) {
    // With no name line the first line is the time, and a bonus line of 0 gives an empty list. The
    // name prefix is also read in upper case, and a list without a trailing comma still yields
    // both codes.
    ASSERT_EQ(LoadLevel("90\n0\n3,1\n0,0\n1,1,1\n"), 1);
    EXPECT_EQ(Board.Grid->LevelName, "");
    EXPECT_FLOAT_EQ(Board.Grid->TimeLimit, LogicClock().TicksForMs(90000));
    EXPECT_EQ(Board.Rules.bonusTypeCount, 0);
    ASSERT_EQ(LoadLevel("REM,x\n90\n9,12\n3,1\n0,0\n1,1,1\n"), 1);
    EXPECT_EQ(Board.Grid->LevelName, "x");
    EXPECT_EQ(Board.Rules.bonusTypeCount, 2);
    EXPECT_EQ(Board.Rules.bonusTypes[1], 12);
}

TEST_F(LevelFileTest, SegmentsFollowHolesInAColumn) {
    // A 2 by 10 level: column 0 has a hole at row 3, and column 1 is all holes. Column 0 splits
    // into segments with tops 0 and 4; the all-hole column has none, and its first top reads -1.
    std::string text = "60\n0\n2,10\n0,0\n";
    const int column0[] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    for (int code : column0) text += std::to_string(code) + ",0\n";
    ASSERT_EQ(LoadLevel(text), 1);
    EXPECT_EQ(Board.Rules.segmentCount[0], 2);
    EXPECT_EQ(Board.Rules.segmentTop[0][0], 0);
    EXPECT_EQ(Board.Rules.segmentTop[0][1], 4);
    EXPECT_EQ(Board.Rules.segmentCount[1], 0);
    EXPECT_EQ(Board.Rules.segmentTop[1][0], -1);
}

TEST_F(LevelFileTest, HoleGivesItsNeighboursInnerEdges) {
    // A 3 by 3 ring around a hole at (1,1): each of its four side neighbours gets the inner edge
    // facing the hole.
    ASSERT_EQ(LoadLevel("60\n0\n3,3\n0,0\n1,1,1\n1,0,1\n1,1,1\n"), 1);
    EXPECT_TRUE(Board.Cells[0][1]->DrawRight);
    EXPECT_TRUE(Board.Cells[2][1]->DrawLeft);
    EXPECT_TRUE(Board.Cells[1][0]->DrawBottom);
    EXPECT_TRUE(Board.Cells[1][2]->DrawTop);
    // The upper-left neighbour touches the hole only at a corner: no corner piece.
    EXPECT_FALSE(Board.Cells[0][0]->DrawCorner);
    EXPECT_TRUE(Board.Cells[1][0]->DrawBottom && !Board.Cells[1][0]->DrawRight && !Board.Cells[1][0]->DrawCorner);
    // Outer frame.
    EXPECT_TRUE(Board.Cells[0][0]->DrawTL && Board.Cells[2][0]->DrawTR && Board.Cells[2][2]->DrawBR && Board.Cells[0][2]->DrawBL);
    EXPECT_TRUE(Board.Cells[2][2]->DrawCorner);
    EXPECT_FALSE(Board.Cells[1][1]->DrawLeft || Board.Cells[1][1]->DrawTop);

    // A cell with holes right and below gets the corner piece.
    ASSERT_EQ(LoadLevel("60\n0\n2,2\n0,0\n1,0\n0,0\n"), 1);
    EXPECT_TRUE(Board.Cells[0][0]->DrawRight && Board.Cells[0][0]->DrawBottom && Board.Cells[0][0]->DrawCorner);
}

// Level files are input: none of these may index outside the tables, and each gives the
// board stated here.
TEST_F(LevelFileTest, MalformedFilesAreClampedNotTrusted) {
    struct Case {
        const char* what;
        std::string text;
        int result, width, height, gold, bonusTypes;
    };
    // Thirty copies of code 9, ten more than the 20-entry list keeps.
    std::string manyBonuses = "60\n";
    for (int i = 0; i < 30; ++i) manyBonuses += "9,";
    manyBonuses += "\n1,1\n0,0\n1\n";
    // Sizes clamp to between 1 by 1 and 15 by 10. Only bonus codes 8 to 14 survive, so of 7, 15,
    // -9, 11 and the two huge values only 11 stays. Codes 15 and 40 keep their layers, 1 + 2 = 3,
    // but lose the bonus.
    const std::vector<Case> cases = {
        {"huge size", "60\n0\n99,99\n0,0\n1\n", 1, 15, 10, 1, 0},
        {"negative size", "60\n0\n-3,-7\n0,0\n1\n", 1, 1, 1, 1, 0},
        {"extra values and rows", "60\n0\n2,1\n0,0\n1,1,1,1,1\n1,1\n1,1\n", 1, 2, 1, 2, 0},
        {"too many bonus types", manyBonuses, 1, 1, 1, 1, 20},
        {"bonus types out of range", "60\n7,15,-9,11,2147483647,99999999999\n1,1\n0,0\n1\n", 1, 1, 1, 1, 1},
        {"bonus code out of range keeps brick", "60\n0\n2,1\n0,0\n15,40\n", 1, 2, 1, 3, 0},
        {"codes below -1 read -1", "60\n0\n2,1\n0,0\n-5,-2147483648\n", 1, 2, 1, 0, 0},
        {"garbage values read 0", "60\n0\nabc,x\n0,0\n1x,zz\n", 1, 1, 1, 1, 0},
        {"no playing cell", "60\n0\n2,2\n0,0\n0,0\n0,0\n", 0, 2, 2, 0, 0},
        {"empty file", "", 0, 1, 1, 0, 0},
        {"header only", "REM,name\n", 0, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so the check below sees only this case's error.
        lastError.clear();
        EXPECT_EQ(LoadLevel(c.text), c.result);
        EXPECT_EQ(Board.Grid->levelwidth, c.width);
        EXPECT_EQ(Board.Grid->levelheight, c.height);
        EXPECT_EQ(Board.Grid->Gold, c.gold);
        EXPECT_EQ(Board.Rules.bonusTypeCount, c.bonusTypes);
        for (int i = 0; i < Board.Rules.bonusTypeCount; ++i) EXPECT_TRUE(Board.Rules.bonusTypes[i] >= 8 && Board.Rules.bonusTypes[i] <= 14);
        for (int x = 0; x < Board.Grid->levelwidth; ++x)
            for (int y = 0; y < Board.Grid->levelheight; ++y) {
                const int bonus = Board.Cells[x][y]->bonus;
                EXPECT_TRUE(bonus == 0 || (bonus >= 8 && bonus <= 14));
            }
        // A refused text leaves a non-fatal error naming test.txt.
        if (c.result == 0) {
            EXPECT_NE(lastError.find("test.txt"), std::string::npos);
            EXPECT_FALSE(lastErrorFatal);
        }
    }
    // Code 40 is armour over a brick with "bonus" 20: layers kept, no bonus.
    ASSERT_EQ(LoadLevel("60\n0\n1,1\n0,0\n40\n"), 1);
    EXPECT_TRUE(Board.Cells[0][0]->armour && Board.Cells[0][0]->gold);
    EXPECT_EQ(Board.Cells[0][0]->bonus, 0);
}

TEST_F(LevelFileTest, HugeLinesCostLittleAndOnlyTheirStartIsRead) {
    using Clock = std::chrono::steady_clock;
    std::string values;
    while (values.size() < (1u << 20)) values += "1,";
    const std::string cases[] = {
        "90\n" + values + "\n7,6\n0,0\n1,1,1\n",  // a megabyte of bonus types
        "90\n9\n7,6\n0,0\n" + values + "\n",       // a megabyte of one row
    };
    for (const std::string& text : cases) {
        const auto start = Clock::now();
        EXPECT_EQ(LoadLevel(text), 1);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        EXPECT_LT(ms, 1000) << "a 1 MB line took " << ms << " ms";
        // Width 7 shows that the lines after a huge one are still read in place.
        EXPECT_EQ(Board.Grid->levelwidth, 7);
    }
}

// A level file that cannot be read is no reason to end the game: the board says so with -1
// and leaves the telling to the screen, which knows what the player can do instead.
TEST_F(LevelFileTest, MissingFileIsLeftToTheCaller) {
    // Cleared first, so an empty lastError afterwards shows that Load wrote none.
    lastError.clear();
    EXPECT_EQ(Board.Grid->Load(987), -1);
    EXPECT_EQ(lastError, "");
}

// Random mutations of real level texts: the loader must keep every index inside its tables
// (the sanitizer build turns any slip into a failure) and keep its own invariants.
// QUELLMARCH_FUZZ_ROUNDS and QUELLMARCH_FUZZ_SEED make longer or different runs.
TEST_F(LevelFileTest, SurvivesRandomMutations) {
    const std::string alphabet = "0123456789,-+\n\r rEMx";
    const char* roundsText = std::getenv("QUELLMARCH_FUZZ_ROUNDS");
    const char* seedText = std::getenv("QUELLMARCH_FUZZ_SEED");
    // Runs 3000 rounds with seed 77 unless the environment says otherwise. The fixed seed makes a
    // failing round repeat.
    const long rounds = roundsText ? std::atol(roundsText) : 3000;
    SeedRnd(seedText ? std::atoi(seedText) : 77);
    for (long round = 0; round < rounds; ++round) {
        std::string text = kSmall;
        const int edits = Rand(1, 12);
        // Each edit either inserts one alphabet character, erases up to eight characters, inserts
        // an int of any size, or copies up to 40 characters of the text to a random place.
        for (int e = 0; e < edits; ++e) {
            const int at = Rand(0, static_cast<int>(text.size()));
            switch (Rand(0, 3)) {
                case 0: text.insert(at, 1, alphabet[Rand(0, static_cast<int>(alphabet.size()) - 1)]); break;
                case 1: if (at < static_cast<int>(text.size())) text.erase(at, Rand(1, 8)); break;
                case 2: text.insert(at, std::to_string(Rand(-2147483647, 2147483647))); break;
                default: text.insert(at, text.substr(Rand(0, static_cast<int>(text.size()) - 1), Rand(1, 40))); break;
            }
        }
        // The return value is not checked; only the invariants below must hold, whatever was read.
        LoadLevel(text);
        ASSERT_GE(Board.Grid->levelwidth, 1);
        ASSERT_LE(Board.Grid->levelwidth, 15);
        ASSERT_GE(Board.Grid->levelheight, 1);
        ASSERT_LE(Board.Grid->levelheight, 10);
        ASSERT_LE(Board.Rules.bonusTypeCount, 20);
        int layers = 0;
        for (int x = 0; x < Board.Grid->levelwidth; ++x)
            for (int y = 0; y < Board.Grid->levelheight; ++y) layers += Board.Cells[x][y]->gold + Board.Cells[x][y]->armour;
        // Gold must equal the sum of brick and armour layers, whatever the loader kept or dropped.
        ASSERT_EQ(layers, Board.Grid->Gold);
    }
}
