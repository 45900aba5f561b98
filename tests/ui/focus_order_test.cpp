#include <gtest/gtest.h>

#include <vector>

#include "ui/FocusOrder.h"

namespace {
using M = TFocusMove;

// The title's buttons as added: Change Player, Play, Options, High Scores, Exit; the four
// small ones in a column under the logo, Play alone at the bottom.
const std::vector<TFocusBox> kTitle = {
    {300, 178, 200, 40}, {275, 490, 250, 90}, {300, 224, 200, 40}, {300, 270, 200, 40}, {300, 316, 200, 40}};
// A question's Yes and No side by side.
const std::vector<TFocusBox> kYesNo = {{250, 350, 120, 40}, {430, 350, 120, 40}};
// The options page: three sliders, the toggle, the language row, Credits, OK.
const std::vector<TFocusBox> kOptions = {{250, 160, 300, 20}, {250, 242, 300, 20}, {250, 324, 300, 20},
                                         {440, 362, 60, 40},  {265, 400, 270, 40}, {330, 454, 140, 40},
                                         {360, 530, 80, 50}};
// The player manager's row of four: Up and Down belong to its list.
const std::vector<TFocusBox> kPlayers = {
    {170, 470, 100, 40}, {290, 470, 100, 40}, {410, 470, 100, 40}, {530, 470, 100, 40}};
}  // namespace

TEST(FocusOrder, ArrowsAndTabFollowTheLayoutAndWrap) {
    const struct {
        const std::vector<TFocusBox>* boxes;
        int from;
        M move;
        int to;
        const char* why;
    } cases[] = {
        {&kTitle, 1, M::Up, 4, "from Play up to Exit, the column's foot"},
        {&kTitle, 4, M::Down, 1, "from Exit down to Play"},
        {&kTitle, 0, M::Down, 2, "down the column"},
        {&kTitle, 1, M::Down, 0, "below Play nothing: round to the top"},
        {&kTitle, 0, M::Up, 1, "above the top nothing: round to the last"},
        {&kTitle, 0, M::Next, 2, "Tab reads the page, not the order added"},
        {&kTitle, 1, M::Next, 0, "Tab after the last wraps"},
        {&kTitle, 0, M::Previous, 1, "Shift+Tab before the first wraps"},
        {&kTitle, 2, M::Right, 3, "nothing to the right: Right reads on"},
        {&kTitle, -1, M::Down, 0, "no focus yet: the first"},
        {&kTitle, -1, M::Up, 1, "no focus yet, upwards: the last"},
        {&kYesNo, 0, M::Right, 1, "Yes to No"},
        {&kYesNo, 1, M::Left, 0, "No to Yes"},
        {&kYesNo, 1, M::Right, 0, "past No wraps to Yes"},
        {&kYesNo, 0, M::Down, 1, "a row's Down reads on"},
        {&kOptions, 0, M::Down, 1, "music to sound"},
        {&kOptions, 2, M::Down, 3, "detail to the toggle"},
        {&kOptions, 3, M::Down, 4, "the toggle to the language row"},
        {&kOptions, 5, M::Down, 6, "Credits to OK"},
        {&kOptions, 6, M::Up, 5, "OK back to Credits"},
        {&kOptions, 4, M::Up, 3, "the language row up to the toggle, the control in line"},
        {&kPlayers, 0, M::Right, 1, "along the row"},
        {&kPlayers, 3, M::Next, 0, "Tab round the row"},
        {&kPlayers, 0, M::Previous, 3, "Shift+Tab round the row"},
    };
    for (const auto& c : cases) EXPECT_EQ(FocusAfter(*c.boxes, c.from, c.move), c.to) << c.why;
}

TEST(FocusOrder, ControlsThatAreNotThereAreSteppedOver) {
    // The in-game menu's column with Restart Level and Give Up switched off (a lost run).
    std::vector<TFocusBox> column;
    for (int i = 0; i < 6; ++i) column.push_back({300, 190.0f + 52 * i, 200, 44});
    column[3].usable = column[4].usable = false;
    EXPECT_EQ(FocusAfter(column, 2, M::Down), 5);
    EXPECT_EQ(FocusAfter(column, 5, M::Up), 2);
    EXPECT_EQ(FocusAfter(column, 2, M::Next), 5);
    EXPECT_EQ(FocusAfter(column, -1, M::Previous), 5);
    // One control left: every key keeps it; none left: nowhere.
    const std::vector<TFocusBox> one = {{0, 0, 10, 10}};
    for (const M move : {M::Up, M::Down, M::Left, M::Right, M::Next, M::Previous}) EXPECT_EQ(FocusAfter(one, 0, move), 0);
    const std::vector<TFocusBox> none = {{0, 0, 10, 10, false}, {20, 0, 10, 10, false}};
    EXPECT_EQ(FocusAfter(none, 0, M::Next), -1);
    EXPECT_EQ(FocusAfter(none, -1, M::Down), -1);
    EXPECT_EQ(FocusAfter({}, -1, M::Next), -1);
}
