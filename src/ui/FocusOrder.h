#pragma once
#include <span>

// Where the keyboard's focus goes among a screen's controls, from their places alone: Tab
// walks them in reading order (rows top to bottom, each left to right) and wraps; an arrow
// goes to the nearest control that way, preferring one in line with the focused one, and
// where nothing lies that way it walks the reading order instead, so no key is ever dead.
struct TFocusBox {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    bool usable = true;  // a hidden or switched-off control is stepped over
};

enum class TFocusMove { Up, Down, Left, Right, Next, Previous };

// The index focus moves to from `current` (-1: none yet, which lands on the first control
// in reading order, or the last for Previous and Up). -1 when no control is usable.
int FocusAfter(std::span<const TFocusBox> boxes, int current, TFocusMove move);
// True when `a` comes before `b` in reading order.
bool ReadsBefore(const TFocusBox& a, const TFocusBox& b);
