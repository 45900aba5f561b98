// A click whose press and release arrive in the same logic update (a quick tap, a
// touchpad's tap-to-click) is a click for the board, read through the real event path.
#include "BoardFixture.h"
#include "screens/PointerOnBoard.h"

namespace {
class QuickClickTest : public BoardFixture {
protected:
    void Tap(int x, int y) {
        for (const int id : {EVENT_MOUSEMOVE, EVENT_MOUSEDOWN, EVENT_MOUSEUP}) {
            TEvent event;
            event.id = id;
            event.data = id == EVENT_MOUSEMOVE ? 0 : 1;
            event.x = Board.Grid->sx + 50 * x + 25;
            event.y = Board.Grid->sy + 50 * y + 25;
            EmitEvent(event);
        }
        game->Input.BeginUpdate();  // as each logic update starts
        game->DoPeekEvent();
        Board.Grid->Manage(PointerOnBoard(game->Input));
    }
};
}  // namespace

TEST_F(QuickClickTest, TwoQuickTapsSelectAndSwapNeighbours) {
    Layout({"1211", "3434", "4343"});
    RunUntilRest();
    Tap(1, 0);
    EXPECT_EQ(Board.Grid->Mode, 1) << "the first tap selects the gem";
    EXPECT_EQ(Board.Grid->cx, 1);
    Tap(0, 0);
    EXPECT_GT(Board.Grid->SwapCounter, 0) << "the second tap on a neighbour starts the swap";
    RunUntilRest();
    EXPECT_GT(host.score, 0) << "the three 1s made by the swap were cleared";
}

TEST_F(QuickClickTest, QuickTapOnTheSelectedGemDeselectsIt) {
    Layout({"1211", "3434", "4343"});
    RunUntilRest();
    Tap(0, 1);
    ASSERT_EQ(Board.Grid->Mode, 1);
    Tap(0, 1);
    EXPECT_EQ(Board.Grid->Mode, 0);
}
