// The rules played by commands alone: no application, no display, no sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/BoardRules.h"
#include "rules/MoveSearch.h"

namespace {
// A board laid out by hand, one string a row: '#' a hole, '.' an empty playing cell, a digit
// 1..7 a gem of that colour, a letter a..g the bonus item 8..14, an upper-case letter A..G a
// locked gem of colour 1..7. `layers` (same size, optional): '1' a brick, '2' brick and armour.
// New gems stay out unless `refill`, so what falls is only what was there.
TBoardRules Board(const std::vector<std::string>& rows, const std::vector<std::string>& layers = {},
                  bool refill = false) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::string text = "60\n0\n" + std::to_string(w) + "," + std::to_string(h) + "\n0,0\n";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char layer = layers.empty() ? '0' : layers[y][x];
            text += rows[y][x] == '#' ? "0" : layer == '2' ? "3" : layer == '1' ? "1" : "-1";
            text += ",";
        }
        text += "\n";
    }
    TBoardRules rules(1);
    EXPECT_EQ(rules.Load(text), 1);
    rules.makeNewGems = refill ? 1 : 0;
    // A board without bricks would count as won at its first rest: only the tests of the
    // level's end let it end.
    rules.levelEndAllowed = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            if (c >= '1' && c <= '7') rules.PlaceGem(x, y, c - '0');
            else if (c >= 'a' && c <= 'g') rules.PlaceGem(x, y, FIRST_BONUS_TYPE + (c - 'a'));
            else if (c >= 'A' && c <= 'G') rules.PlaceGem(x, y, c - 'A' + 1, true);
        }
    rules.ClearEvents();
    return rules;
}

void RunToRest(TBoardRules& rules, int limit = 5000) {
    for (int t = 0; t < limit; ++t) {
        rules.Step();
        if (rules.Settled() || rules.won) return;
    }
    ADD_FAILURE() << "the board never came to rest";
}

int Count(const TBoardRules& rules, TRulesEventKind kind) {
    return static_cast<int>(std::count_if(rules.Events().begin(), rules.Events().end(),
                                          [kind](const TRulesEvent& e) { return e.kind == kind; }));
}

int TypeAt(const TBoardRules& rules, int x, int y) {
    const TRulesGem* g = rules.cells[x][y].gem.get();
    return g ? g->type : 0;
}

int GoneCount(const TBoardRules& rules) {
    int n = 0;
    for (const auto& g : rules.gems) n += g->type == -1;
    return n;
}
}  // namespace

TEST(BoardRules, SwapsAreAcceptedOnlyWithARunAndScoreByTheRunsLength) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y, x2, y2;
        bool accepted;
        int score;
    };
    const Case cases[] = {
        {"run of three", {"1121", "2345", "3456"}, 2, 0, 3, 0, true, 30},
        {"no run slides back", {"1121", "2345", "3456"}, 0, 1, 0, 2, false, 0},
        {"run of five", {"11311", "45146", "67676"}, 2, 0, 2, 1, true, 150},
        {"L of 3 + 3: five cells at 40", {"1151", "2313", "4616"}, 2, 0, 3, 0, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardRules rules = Board(c.rows);
        const int before = TypeAt(rules, c.x, c.y), other = TypeAt(rules, c.x2, c.y2);
        ASSERT_TRUE(rules.TrySwap(c.x, c.y, c.x2, c.y2));
        RunToRest(rules);
        EXPECT_EQ(rules.score, c.score);
        EXPECT_EQ(Count(rules, TRulesEventKind::SwapRefused), c.accepted ? 0 : 1);
        EXPECT_EQ(Count(rules, TRulesEventKind::Cleared), c.accepted ? 1 : 0);
        if (!c.accepted) {
            // Both gems are back where they were.
            EXPECT_EQ(TypeAt(rules, c.x, c.y), before);
            EXPECT_EQ(TypeAt(rules, c.x2, c.y2), other);
        }
    }
}

TEST(BoardRules, RefusedPressesLeaveTheBoardAsItWas) {
    TBoardRules rules = Board({"1121", "2A45", "3456"});
    EXPECT_FALSE(rules.TrySwap(1, 1, 1, 2));  // locked: cannot be selected
    EXPECT_FALSE(rules.TrySwap(0, 0, 2, 0));  // too far
    EXPECT_FALSE(rules.TrySwap(0, 0, 1, 1));  // diagonal without a full gauge
    EXPECT_EQ(rules.mode, 0);
    EXPECT_EQ(Count(rules, TRulesEventKind::Refused), 3);
    EXPECT_EQ(Count(rules, TRulesEventKind::GemsSwapped), 0);
}

TEST(BoardRules, ALockedGemInARunIsUnlockedAndStays) {
    TBoardRules rules = Board({"A121", "2345", "3456"});
    ASSERT_EQ(rules.locked, 1);
    ASSERT_TRUE(rules.TrySwap(2, 0, 3, 0));
    RunToRest(rules);
    EXPECT_EQ(rules.locked, 0);
    EXPECT_EQ(TypeAt(rules, 0, 0), 1);  // still there, free now
    EXPECT_FALSE(rules.cells[0][0].gem->locked);
    EXPECT_EQ(Count(rules, TRulesEventKind::GemUnlocked), 1);
    EXPECT_EQ(Count(rules, TRulesEventKind::GemExploded), 2);
    EXPECT_EQ(rules.score, 30);  // the lock scores with the run
}

TEST(BoardRules, LandingGemsCascadeIntoNewRuns) {
    TBoardRules rules = Board({"5675", "6726", "2337", "1131"});
    ASSERT_TRUE(rules.TrySwap(2, 3, 3, 3));
    RunToRest(rules);
    EXPECT_EQ(Count(rules, TRulesEventKind::Cleared), 2);
    EXPECT_EQ(rules.score, 60);
    // Columns 0..2 fell one cell, then columns 1..3 one more.
    EXPECT_EQ(TypeAt(rules, 0, 3), 2);
    EXPECT_EQ(TypeAt(rules, 1, 3), 7);
    EXPECT_EQ(TypeAt(rules, 3, 3), 7);
    EXPECT_EQ(TypeAt(rules, 3, 0), 0);
}

TEST(BoardRules, BricksAndArmourGoALayerAClearingAndTheLevelEndsAtRest) {
    TBoardRules rules = Board({"1121", "2345", "3456"}, {"2110", "0000", "0000"});
    ASSERT_EQ(rules.gold, 4);
    ASSERT_TRUE(rules.TrySwap(2, 0, 3, 0));
    rules.Step();  // mid-swap: nothing cleared yet
    EXPECT_EQ(rules.gold, 4);
    RunToRest(rules);
    EXPECT_EQ(rules.gold, 1);  // the armour went, its brick stays
    EXPECT_EQ(rules.cells[0][0].armour, 0);
    EXPECT_EQ(rules.cells[0][0].gold, 1);
    EXPECT_FALSE(rules.won);

    TBoardRules last = Board({"1121", "2345", "3456"}, {"1110", "0000", "0000"});
    last.levelEndAllowed = true;
    ASSERT_TRUE(last.TrySwap(2, 0, 3, 0));
    for (int t = 0; t < 2000 && !last.targetMet; ++t) last.Step();
    ASSERT_TRUE(last.targetMet);
    // The last layer went, but the level ends only once the board rests.
    EXPECT_FALSE(last.won);
    RunToRest(last);
    EXPECT_TRUE(last.won);
    EXPECT_EQ(Count(last, TRulesEventKind::LevelWon), 1);
}

TEST(BoardRules, EveryBonusItemActsOnItsReach) {
    // No colour repeats next to itself, so nothing but the item clears anything.
    const std::vector<std::string> plain = {"12345", "34512", "51234", "23451", "45123"};
    struct Case {
        const char* name;
        int type, x, y, tx, ty;
        int gone;  // gems that no longer count once it acted, the item included
    };
    const Case cases[] = {
        {"blast in a corner: three neighbours", BONUS_BLAST, 0, 0, -1, -1, 4},
        {"blast in the middle: eight neighbours", BONUS_BLAST, 2, 2, -1, -1, 9},
        {"row: the whole row", BONUS_ROW, 1, 2, -1, -1, 5},
        {"tornado: itself at once", BONUS_TORNADO, 3, 1, -1, -1, 1},
        {"star: its target", BONUS_STAR, 0, 0, 4, 4, 2},
        {"paint pot: only itself, the bricks go", BONUS_PAINT, 2, 2, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardRules rules = Board(plain, {"11111", "11111", "11111", "11111", "11111"});
        rules.PlaceGem(c.x, c.y, c.type);
        ASSERT_TRUE(rules.UseBonus(c.x, c.y, c.tx, c.ty));
        EXPECT_EQ(GoneCount(rules), c.gone);
        EXPECT_EQ(Count(rules, TRulesEventKind::BonusUsed), 1);
        // Only the paint pot reaches the bricks: its whole 3 x 3 square.
        EXPECT_EQ(rules.gold, c.type == BONUS_PAINT ? 25 - 9 : 25);
    }
}

TEST(BoardRules, TheTornadoSweepsItsColumnLocksIncluded) {
    TBoardRules rules = Board({"12345", "34512", "51C34", "23451", "45123"});
    rules.PlaceGem(2, 0, BONUS_TORNADO);
    ASSERT_TRUE(rules.UseBonus(2, 0));
    ASSERT_EQ(rules.tornadoes.size(), 1u);
    RunToRest(rules);
    EXPECT_TRUE(rules.tornadoes.empty());
    for (int y = 0; y < 5; ++y) EXPECT_EQ(TypeAt(rules, 2, y), 0) << "row " << y;
    EXPECT_EQ(rules.locked, 0);
}

TEST(BoardRules, PaintPotSparesALockedCellAndTheAxeRefusesOne) {
    TBoardRules paint = Board({"123", "4A6", "712"}, {"111", "111", "111"});
    paint.PlaceGem(0, 0, BONUS_PAINT);
    ASSERT_TRUE(paint.UseBonus(0, 0));
    EXPECT_EQ(paint.gold, 9 - 3);  // [0,0], [1,0], [0,1]; the lock at [1,1] keeps its brick
    EXPECT_EQ(paint.cells[1][1].gold, 1);

    TBoardRules axe = Board({"123", "4A6", "712"}, {"000", "010", "001"});
    axe.PlaceGem(0, 0, BONUS_AXE);
    EXPECT_FALSE(axe.UseBonus(0, 0, 1, 1));  // blunted by the chain: still selected
    EXPECT_EQ(axe.mode, 1);
    EXPECT_EQ(axe.gold, 2);
    EXPECT_EQ(axe.Press(2, 2), 1);  // a brick elsewhere
    EXPECT_EQ(axe.gold, 1);
    EXPECT_EQ(axe.mode, 0);
    EXPECT_EQ(TypeAt(axe, 0, 0), -1);  // spent
}

TEST(BoardRules, TheKeyOpensALockOrIsWasted) {
    TBoardRules rules = Board({"123", "4A6", "712"});
    rules.PlaceGem(0, 0, BONUS_KEY);
    ASSERT_TRUE(rules.UseBonus(0, 0, 1, 1));
    EXPECT_EQ(rules.locked, 0);
    EXPECT_EQ(TypeAt(rules, 1, 1), 1);  // the gem stays, free
    EXPECT_EQ(TypeAt(rules, 0, 0), -1);

    TBoardRules wasted = Board({"123", "456", "712"});
    wasted.PlaceGem(0, 0, BONUS_KEY);
    ASSERT_TRUE(wasted.UseBonus(0, 0, 1, 1));
    EXPECT_EQ(Count(wasted, TRulesEventKind::BonusWasted), 1);
    EXPECT_EQ(TypeAt(wasted, 0, 0), -1);  // spent all the same
    EXPECT_EQ(TypeAt(wasted, 1, 1), 5);
}

TEST(BoardRules, FreedCreaturesFillTheGaugeASecondLaterForOneDiagonalSwap) {
    TBoardRules rules = Board({"12345", "34512", "51234", "23451", "45123"});
    // Six creatures around a blast: the gauge holds five.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}})
        rules.cells[x][y].gem->creature = 1;
    rules.PlaceGem(1, 1, BONUS_BLAST);
    ASSERT_TRUE(rules.UseBonus(1, 1));
    EXPECT_EQ(Count(rules, TRulesEventKind::CreatureFreed), 6);
    const int second = static_cast<int>(rules.Ticks(1000));
    for (int t = 1; t < second; ++t) rules.Step();
    EXPECT_EQ(rules.diagonalGauge, 0);
    rules.Step();
    EXPECT_EQ(rules.diagonalGauge, 5);
    EXPECT_EQ(rules.diagonalMoves, 1);
    EXPECT_EQ(Count(rules, TRulesEventKind::GaugeFull), 1);

    // One diagonal swap, and the gauge is empty again.
    TBoardRules diag = Board({"1156", "2341", "3452"});
    diag.diagonalMoves = 1;
    diag.diagonalGauge = 5;
    ASSERT_TRUE(diag.TrySwap(2, 0, 3, 1));  // the 1 comes up and left: 1 1 1 in row 0
    RunToRest(diag);
    EXPECT_EQ(Count(diag, TRulesEventKind::GaugeEmptied), 1);
    EXPECT_EQ(diag.diagonalMoves, 0);
    EXPECT_EQ(diag.diagonalGauge, 0);
}

TEST(BoardRules, FillingTheGaugeAtOnceGrantsTheDiagonalSwapOnce) {
    TBoardRules rules = Board({"1156", "2341", "3452"});
    EXPECT_FALSE(rules.TrySwap(2, 0, 3, 1));
    ASSERT_TRUE(rules.FillGauge());
    EXPECT_EQ(Count(rules, TRulesEventKind::GaugeFull), 1);
    EXPECT_FALSE(rules.FillGauge());  // already full: no second grant, no second news
    EXPECT_EQ(Count(rules, TRulesEventKind::GaugeFull), 1);
    ASSERT_TRUE(rules.TrySwap(2, 0, 3, 1));
    RunToRest(rules);
    EXPECT_EQ(rules.diagonalMoves, 0);
    EXPECT_EQ(rules.diagonalGauge, 0);
}

TEST(BoardRules, ADeadBoardIsFoundAtRestAndItsSequenceRestartsTheLevel) {
    // No colour appears three times: no swap can make a run.
    TBoardRules dead = Board({"123", "456", "712"});
    dead.Step();
    EXPECT_EQ(Count(dead, TRulesEventKind::DeadBoard), 1);
    dead.StartNoMoreMoves();
    const int burst = static_cast<int>(dead.Ticks(1000)), over = static_cast<int>(dead.Ticks(4000));
    for (int t = 0; t < burst; ++t) dead.Step();
    EXPECT_EQ(Count(dead, TRulesEventKind::DeadBoardBurst), 1);
    EXPECT_EQ(dead.Press(0, 0), 0);  // no input while it runs
    for (int t = burst; t < over; ++t) dead.Step();
    EXPECT_EQ(Count(dead, TRulesEventKind::DeadBoardOver), 1);

    // An item can always be used, so a board holding one is not dead.
    TBoardRules item = Board({"123", "4a6", "712"});
    item.Step();
    EXPECT_EQ(Count(item, TRulesEventKind::DeadBoard), 0);
}

TEST(BoardRules, HintsCycleThroughEveryMoveInSearchOrder) {
    TBoardRules rules = Board({"1121", "2345", "3456"});
    std::vector<std::pair<int, int>> moves;
    TMoveSearch(rules.State()).ForEach([&](const TMove& m) { return moves.emplace_back(m.hintX, m.hintY), false; });
    ASSERT_GE(moves.size(), 1u);
    for (std::size_t i = 0; i <= moves.size(); ++i) {
        ASSERT_EQ(rules.HintStart(), 1);
        EXPECT_EQ(std::make_pair(rules.hintX, rules.hintY), moves[i % moves.size()]) << "hint " << i;
        EXPECT_EQ(rules.HintStart(), 0);  // one at a time
        rules.HintEnd();
    }
}

TEST(BoardRules, TheSameSeedAndMovesPlayTheSameGame) {
    const std::string level = "60\n9,13\n7,6\n0,0\n1,1,1,1,1,1,1\n1,-1,3,3,3,-1,1\n1,-1,2,0,2,-1,1\n"
                              "1,1,1,0,1,1,1\n1,-1,-1,-1,-1,-1,1\n1,1,1,1,1,1,1\n";
    auto play = [&](int seed) {
        TBoardRules rules(seed);
        EXPECT_EQ(rules.Load(level), 1);
        rules.FillWithMove(1000);
        std::vector<std::uint64_t> digests;
        for (int move = 0; move < 12 && !rules.won; ++move) {
            RunToRest(rules);
            TMove first;
            if (!TMoveSearch(rules.State()).ForEach([&](const TMove& m) { return first = m, true; })) break;
            if (first.bonus) rules.UseBonus(first.x, first.y, first.x == 0 ? 1 : 0, first.y);
            else rules.TrySwap(first.x, first.y, first.x2, first.y2);
            RunToRest(rules);
            rules.ClearEvents();
            digests.push_back(rules.Digest());
        }
        return digests;
    };
    const auto a = play(7), b = play(7), c = play(8);
    ASSERT_GE(a.size(), 3u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
