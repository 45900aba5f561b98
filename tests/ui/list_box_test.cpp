#include "WidgetFixture.h"
#include "media/KeyCodes.h"
#include "resources/GameSound.h"
#include "ui/Box.h"
#include "ui/ListBox.h"

namespace {
class ListBoxTest : public WidgetFixture {
protected:
    // Lines 20 pixels high in a box at (100, 100), 200 wide.
    std::shared_ptr<TListBox> List(std::vector<std::string> lines, int limit = 0) {
        auto list = TListBox::Create(5, 0, 1, 500);
        list->SetCoords(100, 100, 200, 200);
        list->LineHeight = 20;
        list->Strings = std::move(lines);
        list->Limit = limit;
        list->SetClickSound(std::make_shared<TGameSound>());
        return list;
    }
};
}  // namespace

TEST_F(ListBoxTest, IndicesOutsideTheListAreClippedOrIgnored) {
    struct Case {
        std::vector<std::string> lines;
        int limit, index;
        int wantIndex, wantTop;
        std::string wantValue;
    } cases[] = {
        {{"A", "B", "C"}, 2, 2, 2, 1, "C"},    // below the window: it scrolls
        {{"A", "B", "C"}, 2, 0, 0, 0, "A"},
        {{"A", "B", "C"}, 2, -1, -1, 0, ""},
        {{"A", "B", "C"}, 2, -7, -1, 0, ""},   // any negative index clears the highlight
        {{"A", "B", "C"}, 2, 9, 9, 1, ""},     // past the end: no value, the window stays on the lines
        {{}, 0, 0, 0, 0, ""},                   // an empty list
        {{}, 3, 4, 4, 0, ""},
    };
    for (const Case& c : cases) {
        auto list = List(c.lines, c.limit);
        list->SetIndex(c.index);
        EXPECT_EQ(list->Index, c.wantIndex) << c.index;
        EXPECT_EQ(list->TopIndex, c.wantTop) << c.index;
        EXPECT_EQ(list->Value, c.wantValue) << c.index;
        list->Draw();  // draws without reading past the lines
        list->Manage();
    }
    auto list = List({"A", "B", "C"}, 2);
    list->SetTopIndex(10);
    EXPECT_EQ(list->TopIndex, 1);
    list->SetTopIndex(-3);
    EXPECT_EQ(list->TopIndex, 0);
}

TEST_F(ListBoxTest, ClicksSelectDoubleClicksReportAndEdgesAreStrict) {
    auto list = List({"Ann", "Bob", "Cy"});
    Pointer(150, 100, 0, 1);  // exactly on line 0's top edge
    list->Manage();
    EXPECT_EQ(list->Index, -1);
    Pointer(150, 130, 0, 1);  // a quick click (press and release in one update) on line 1
    list->Manage();
    EXPECT_EQ(list->Index, 1);
    EXPECT_EQ(list->Value, "Bob");
    EXPECT_EQ(host.soundsPlayed, 1);
    EXPECT_EQ(host.input.ButtonHits(1), 0) << "the click is taken";
    for (int i = 0; i < 20; ++i) {
        Pointer(150, 130);
        list->Manage();
    }
    Pointer(150, 130, 1, 1);
    list->Manage();
    EXPECT_EQ(list->GetDoubleClicked(), 1);
    EXPECT_EQ(list->GetDoubleClicked(), -1) << "read once";
    EXPECT_EQ(host.soundsPlayed, 1) << "the second click of a double click is silent";
    Pointer(150, 130, 0, 1);  // a third click starts over
    list->Manage();
    EXPECT_EQ(list->DoubleClicked, -1);
    for (int i = 0; i < 120; ++i) {  // past the 500 ms double-click time
        Pointer(150, 130);
        list->Manage();
    }
    Pointer(150, 130, 0, 1);
    list->Manage();
    EXPECT_EQ(list->DoubleClicked, -1);
    Pointer(350, 130, 0, 1);  // beside the box
    list->Manage();
    EXPECT_EQ(list->Index, 1);
}

TEST_F(ListBoxTest, ArrowKeysMoveTheHighlightAndRepeatWhileHeld) {
    auto list = List({"A", "B", "C", "D", "E", "F"}, 3);
    Press(KEY_UP);
    list->Manage();
    EXPECT_EQ(list->Index, -1) << "up with nothing highlighted does nothing";
    host.input.FlushKeys();
    Press(KEY_DOWN);
    list->Manage();
    EXPECT_EQ(list->Index, 0) << "down from no highlight takes the first line";
    // Held: the next step comes after 400 ms (80 updates), then every 100 ms (20 updates).
    int steps = 0;
    for (int update = 0; update < 80 + 20; ++update) {
        const int before = list->Index;
        list->Manage();
        steps += list->Index != before;
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(list->Index, 2);
    for (int update = 0; update < 200; ++update) list->Manage();
    EXPECT_EQ(list->Index, 5) << "it stops at the last line";
    EXPECT_EQ(list->TopIndex, 3);
    host.input.FlushKeys();
    list->SetIndex(0);
    Press(KEY_UP);
    list->Manage();
    EXPECT_EQ(list->Index, 0) << "up at the first line does nothing";
}
