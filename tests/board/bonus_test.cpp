// The seven bonus items on small fixed boards: what each one clears, frees or breaks, how
// the star, axe and key wait for a target, and the pointer that shows a waiting bonus.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/BoardEffects.h"
#include "board/Bonus.h"

namespace {
// No run of three anywhere, in any window of these rows.
const std::vector<std::string> kCalm = {
    "12341",
    "34123",
    "41234",
    "23412",
    "12341",
    "34123",
};

// Bonus tests on small boards. Teardown empties the bonus list and particles before the base
// teardown runs.
class BonusTest : public BoardFixture {
protected:
    void TearDown() override {
        Board.Bonuses.Clear();
        Board.ClearParticles();
        BoardFixture::TearDown();
    }
    // Cells whose gem was destroyed (gone, or exploding) by the last action.
    std::set<std::pair<int, int>> Destroyed() {
        // Counts only active cells, so holes are skipped. An empty active cell also reads as
        // destroyed, which is why the star test lists the empty (3,0).
        std::set<std::pair<int, int>> out;
        for (int x = 0; x < Board.Grid->levelwidth; ++x)
            for (int y = 0; y < Board.Grid->levelheight; ++y)
                if (Board.Cells[x][y]->active && TypeAt(x, y) <= 0) out.insert({x, y});
        return out;
    }
    // One logic frame as the game screen runs it, tornadoes included.
    void Frame() {
        // Unlike a bare Grid->Manage, this also runs the effect particles and the tornadoes.
        Board.Grid->Manage();
        Board.EffectParticles.Manage();
        Board.ManageTornadoes();
    }
};

// Code 8 at (0,0): only four cells of the 3x3 around it lie on the board. The padlocked (1,1)
// among them is freed, and no selection mode is left.
TEST_F(BonusTest, BlastInACornerReachesOnlyItsThreeNeighbours) {
    Layout({"123", "341", "412"});
    Put(0, 0, 8);
    Lock(1, 1);
    Click(0, 0);
    EXPECT_EQ(Destroyed(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Board.Cells[0][0]->Gem->AnimActive, 1) << "the blast plays its activation, then explodes";
    EXPECT_EQ(Board.Grid->Locked, 0) << "a blast frees the lock it reaches";
    EXPECT_EQ(Board.Grid->Mode, 0);
}

// Code 9 at (2,3) destroys all five gems of row 3. The lock at (4,3) goes and the brick at (0,3)
// stays, so Gold is 1.
TEST_F(BonusTest, RowClearsItsWholeRowAndFreesLocksButLeavesBricks) {
    Layout(kCalm);
    Put(2, 3, 9);
    Lock(4, 3);
    Brick(0, 3);
    Click(2, 3);
    std::set<std::pair<int, int>> row;
    for (int x = 0; x < 5; ++x) row.insert({x, 3});
    EXPECT_EQ(Destroyed(), row);
    EXPECT_EQ(Board.Grid->Locked, 0);
    EXPECT_EQ(Board.Cells[0][3]->gold, 1) << "blasted gems leave the bricks beneath them";
    EXPECT_EQ(Board.Grid->Gold, 1);
}

TEST_F(BonusTest, TornadoSweepsItsColumnThroughALockedGem) {
    Layout(kCalm);
    NoRefill();  // nothing refills, so the columns beside stay as they were
    Put(1, 4, 10);
    Lock(1, 1);
    // The shared pointers keep the gem objects alive after the board lets go of them, so their
    // final types can still be read.
    std::vector<std::shared_ptr<TGem>> column, beside;
    for (int y = 0; y < 6; ++y) {
        column.push_back(Board.Cells[1][y]->Gem);
        beside.push_back(Board.Cells[0][y]->Gem);
        beside.push_back(Board.Cells[2][y]->Gem);
    }
    Click(1, 4);
    ASSERT_EQ(Board.Bonuses.Count(), 1);
    int frames = 0;
    // Runs frames until the tornado leaves the bonus list; the 2000-frame cap turns an endless
    // tornado into a failure.
    while (Board.Bonuses.Count() > 0 && frames < 2000) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 2000) << "the twister leaves the screen and ends";
    // Every gem of column 1, the locked one included, ends at -1, while the neighbouring columns
    // keep their colours.
    for (const auto& g : column) EXPECT_EQ(g->GemType, -1);
    for (const auto& g : beside) EXPECT_GT(g->GemType, 0);
    EXPECT_EQ(Board.Grid->Locked, 0);
    // The board must not be judged dead while the twister is still on its way.
    EXPECT_EQ(host.quits, 0);
}

// Code 11 enters selection mode 1 and rides on the pointer. An empty target cancels it without
// using it up. A second selection then takes the padlocked gem.
TEST_F(BonusTest, StarWaitsForATargetAndKeepsItselfForAnEmptyCell) {
    Layout({"123.", "3412", "4123"});
    Put(0, 2, 11);
    Lock(2, 1);
    Click(0, 2);
    EXPECT_EQ(Board.Grid->Mode, 1);
    EXPECT_EQ(Board.Grid->PointerGemType, 11);
    EXPECT_EQ(Board.Grid->PointerAnimated, 1) << "the star twinkles on the pointer while it waits";

    Click(3, 0);  // an empty cell: nothing to hit
    EXPECT_EQ(TypeAt(0, 2), 11) << "the star is kept";
    EXPECT_EQ(Board.Grid->Mode, 0);
    EXPECT_EQ(Board.Grid->PointerGemType, 0);

    Click(0, 2);
    Click(2, 1);  // the padlocked gem
    // (3,0) is the empty cell that Destroyed counts; the star and its target are the other two.
    EXPECT_EQ(Destroyed(), (std::set<std::pair<int, int>>{{3, 0}, {0, 2}, {2, 1}}));
    EXPECT_EQ(Board.Grid->Locked, 0);
    EXPECT_EQ(Board.Grid->PointerGemType, 0);
}

// Gold counts every layer, so four bricks and one armour make the drop of five.
TEST_F(BonusTest, PaintPotTakesALayerOffTheClippedSquareExceptUnderLocks) {
    Layout({"123", "341", "412"});
    Put(0, 1, 12);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) Brick(x, y, x == 1 && y == 1 ? 2 : 1);
    Lock(1, 0);
    const int before = Board.Grid->Gold;
    Click(0, 1);
    // (0,0) (0,1) (0,2) (1,2) lose their brick, (1,1) its armour; (1,0) is locked; the
    // third column is out of reach.
    EXPECT_EQ(Board.Grid->Gold, before - 5);
    EXPECT_EQ(Board.Cells[1][1]->armour, 0);
    EXPECT_EQ(Board.Cells[1][1]->gold, 1);
    EXPECT_EQ(Board.Cells[1][0]->gold, 1);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Board.Cells[2][y]->gold, 1);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Board.Cells[0][y]->gold, 0);
    EXPECT_EQ(Destroyed(), (std::set<std::pair<int, int>>{{0, 1}})) << "only the pot itself goes";
}

// Code 13: a click on the padlocked (1,1) is refused and the axe stays selected. The two-layer
// (2,2) then loses only its armour and the axe is used up. The pointer plays the swing until
// Manage runs it out, capped at 200 frames.
TEST_F(BonusTest, AxeRefusesALockThenBreaksOneLayerAndPlaysItsSwingOnThePointer) {
    Layout({"123", "341", "412"});
    Put(0, 0, 13);
    Brick(1, 1);
    Brick(2, 2, 2);
    Lock(1, 1);
    Click(0, 0);
    Click(1, 1);
    EXPECT_EQ(Board.Grid->Mode, 1) << "the selection stays after a refusal";
    EXPECT_EQ(TypeAt(0, 0), 13);
    EXPECT_EQ(Board.Cells[1][1]->gold, 1);

    Click(2, 2);
    EXPECT_EQ(Board.Cells[2][2]->armour, 0);
    EXPECT_EQ(Board.Cells[2][2]->gold, 1) << "one layer per chop";
    EXPECT_EQ(TypeAt(0, 0), -1);
    EXPECT_EQ(Board.Grid->Mode, 0);
    EXPECT_EQ(Board.Grid->PointerGemType, 13);
    EXPECT_GT(Board.Grid->PointerAnimCounter, 0.0f);
    for (int f = 0; f < 200 && Board.Grid->PointerGemType; ++f) Board.Grid->Manage();
    EXPECT_EQ(Board.Grid->PointerGemType, 0) << "the swing ends in the normal pointer";
}

// The key (code 14) is spent on any target. Only the padlocked (2,2) is unlocked, and the plain 2
// at (1,0) survives every case.
TEST_F(BonusTest, KeyUnlocksALockAndIsWastedOnAnythingElse) {
    struct Case {
        const char* what;
        std::pair<int, int> target;
        int lockedAfter;
    } cases[] = {
        {"a padlocked gem", {2, 2}, 0},
        {"a plain gem", {1, 0}, 1},
        {"an empty cell", {2, 0}, 1},
    };
    for (const Case& c : cases) {
        Layout({"12.", "341", "412"});
        Put(0, 0, 14);
        Lock(2, 2);
        Click(0, 0);
        Click(c.target.first, c.target.second);
        EXPECT_EQ(TypeAt(0, 0), -1) << c.what << ": the key is used up";
        EXPECT_EQ(Board.Grid->Locked, c.lockedAfter) << c.what;
        EXPECT_EQ(Board.Cells[2][2]->Gem->locked, c.lockedAfter) << c.what;
        EXPECT_EQ(TypeAt(1, 0), 2) << c.what << ": a key destroys nothing";
        EXPECT_EQ(Board.Grid->Mode, 0) << c.what;
    }
}

TEST_F(BonusTest, WaitingPointerIsPutAwayForTheMenuAndComesBack) {
    Layout({"123", "341", "412"});
    Put(0, 0, 11);
    Click(0, 0);
    // Seven frames move the star's pointer animation off zero. TogglePointer(2) hides the waiting
    // pointer and zeroes the counter, and TogglePointer(3) restores both.
    for (int f = 0; f < 7; ++f) Board.Grid->Manage();
    const float counter = Board.Grid->PointerAnimCounter;
    ASSERT_GT(counter, 0.0f);
    Board.Grid->TogglePointer(2);
    EXPECT_EQ(Board.Grid->PointerGemType, 0);
    EXPECT_EQ(Board.Grid->PointerAnimCounter, 0.0f);
    Board.Grid->TogglePointer(3);
    EXPECT_EQ(Board.Grid->PointerGemType, 11);
    EXPECT_EQ(Board.Grid->PointerAnimCounter, counter) << "the animation resumes where it was";
    // A second close without an open changes nothing; a deselect puts the pointer back.
    Board.Grid->TogglePointer(3);
    EXPECT_EQ(Board.Grid->PointerGemType, 11);
    Click(0, 0);
    EXPECT_EQ(Board.Grid->PointerGemType, 0);
    EXPECT_EQ(Board.Grid->Mode, 0);
}

// The board has a move, so a hint starts. Clicking the blast at (4,2) must bring the hint counter
// to zero.
TEST_F(BonusTest, EveryBonusEndsARunningHint) {
    Layout({"11233", "34144", "23412"});
    Put(4, 2, 8);
    ASSERT_EQ(Board.Grid->HintStart(), 1);
    ASSERT_GT(Board.Grid->HintCounter, 0.0f);
    Click(4, 2);
    EXPECT_EQ(Board.Grid->HintCounter, 0.0f);
}
}  // namespace
