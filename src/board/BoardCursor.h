#pragma once

class TBoardRules;

// The keyboard's (and a controller's) place on the board: one cell, always a cell of the
// level's shape. Arrows step over holes; at the end of a row the cursor goes on to the next
// row that has cells, so a board with gaps is walked like lines of text; up and down keep
// their column over holes and, where the column ends, take the nearest cell of the next row
// that has any.
class TBoardCursor {
public:
    int x = -1, y = -1;
    bool shown = false;

    // Keeps the cursor where it is when that is a cell of the shape; otherwise puts it on
    // (preferX, preferY) when that is one, else on the shape's first cell. False when the
    // board has no cell at all.
    bool Place(const TBoardRules& rules, int preferX = -1, int preferY = -1);
    // One step in direction (dx, dy), each -1, 0 or 1 (a diagonal is two steps). Stays at
    // the edge of the shape. True when the cursor moved.
    bool Step(const TBoardRules& rules, int dx, int dy);

private:
    bool StepAcross(const TBoardRules& rules, int dx);
    bool StepAlong(const TBoardRules& rules, int dy);
};
