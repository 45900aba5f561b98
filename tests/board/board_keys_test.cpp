// The board played by keys: the cursor, picks, swaps, the diagonal chord and an item's aim
// become the same presses the rules take from the mouse.
#include "BoardFixture.h"
#include "board/BoardKeys.h"

namespace {
class BoardKeysTest : public BoardFixture {
protected:
    void Keys(int dx, int dy, bool pick = false, bool chord = false, bool cancel = false) {
        TBoardKeys keys;
        keys.dx = dx;
        keys.dy = dy;
        keys.pick = pick;
        keys.chord = chord;
        keys.cancel = cancel;
        Board.Grid->Manage({}, keys);
    }
    void Pick() { Keys(0, 0, true); }
    void CursorAt(int x, int y) {
        EXPECT_EQ(Board.Grid->KeyCursor.x, x);
        EXPECT_EQ(Board.Grid->KeyCursor.y, y);
    }
};
}  // namespace

TEST_F(BoardKeysTest, TheFirstKeyShowsTheCursorThenArrowsPickAndSwap) {
    Layout({"1211", "3434", "4343"});
    RunUntilRest();
    EXPECT_FALSE(Board.Grid->KeyCursor.shown);
    Keys(1, 0);
    EXPECT_TRUE(Board.Grid->KeyCursor.shown);
    CursorAt(0, 0);  // shown where it is, not moved
    Keys(1, 0);
    CursorAt(1, 0);
    Pick();
    EXPECT_EQ(Board.Grid->Mode, 1);
    EXPECT_EQ(Board.Grid->cx, 1);
    Keys(-1, 0);  // swaps the 2 with the 1 on its left: three 1s in the row
    EXPECT_GT(Board.Grid->SwapCounter, 0);
    CursorAt(0, 0);
    RunUntilRest();
    EXPECT_GT(host.score, 0);

    // A mouse that moves hides the cursor until the next key.
    TPointerInput pointer;
    pointer.x = Board.Grid->sx + 10;
    pointer.y = Board.Grid->sy + 10;
    Board.Grid->Manage(pointer);
    EXPECT_FALSE(Board.Grid->KeyCursor.shown);
}

TEST_F(BoardKeysTest, APickedGemGoesNowhereOverAHoleAndASecondPickDropsIt) {
    Layout({"12#", "343", "434"});
    RunUntilRest();
    Keys(0, 0, true);  // shows the cursor on the first cell
    Keys(1, 0);
    Pick();
    ASSERT_EQ(Board.Grid->Mode, 1);
    Keys(1, 0);  // a hole to the right
    EXPECT_EQ(Board.Grid->SwapCounter, 0);
    EXPECT_EQ(Board.Grid->Mode, 1) << "still picked";
    Pick();
    EXPECT_EQ(Board.Grid->Mode, 0);
}

TEST_F(BoardKeysTest, TheDiagonalChordSwapsOnlyWhenTheGaugeAllows) {
    for (const int allowed : {0, 1}) {
        Layout({"2311", "1434", "4343"});
        RunUntilRest();
        Board.Rules.diagonalMoves = allowed;
        Keys(0, 0, true);
        Keys(0, 1);
        Pick();  // the 1 at [0, 1]
        ASSERT_EQ(Board.Grid->Mode, 1);
        Keys(0, -1, false, true);  // the chord leans up...
        EXPECT_EQ(Board.Grid->SwapCounter, 0) << allowed;
        CursorAt(0, 0);
        Keys(1, 0, false, true);  // ...and right: the 3 at [1, 0]
        EXPECT_EQ(Board.Grid->SwapCounter > 0, allowed == 1) << allowed;
        RunUntilRest();
        EXPECT_EQ(host.score > 0, allowed == 1) << allowed;
        host.score = 0;
        Board.Grid->KeyCursor = {};
    }
}

TEST_F(BoardKeysTest, AnItemIsAimedByTheCursorAndEscapeTakesTheAimBack) {
    Layout({"1234", "3412", "2143"});
    RunUntilRest();
    Put(0, 0, BONUS_STAR);
    Keys(0, 0, true);
    Pick();
    ASSERT_EQ(Board.Grid->Mode, 1) << "the star waits for its target";
    Keys(0, 0, false, false, true);
    EXPECT_EQ(Board.Grid->Mode, 0) << "Escape takes the aim back";
    EXPECT_NE(Board.Cells[0][0]->Gem, nullptr);
    EXPECT_EQ(Board.Cells[0][0]->Gem->GemType, BONUS_STAR) << "the star stays";

    Pick();
    Keys(1, 0);  // an aimed item moves the cursor instead of swapping
    Keys(0, 1);
    CursorAt(1, 1);
    EXPECT_EQ(Board.Grid->SwapCounter, 0);
    const auto target = Board.Cells[1][1]->Gem;
    Pick();
    EXPECT_EQ(Board.Grid->Mode, 0) << "the star was used";
    RunUntilRest();
    EXPECT_NE(Board.Cells[1][1]->Gem, target) << "the gem it hit went";
}
