#include "board/BoardCursor.h"

#include <cstdlib>

#include "rules/BoardRules.h"

namespace {
bool Active(const TBoardRules& rules, int x, int y) {
    const TRulesCell* cell = rules.CellAt(x, y);
    return cell && cell->active;
}
}  // namespace

bool TBoardCursor::Place(const TBoardRules& rules, int preferX, int preferY) {
    if (Active(rules, x, y)) return true;
    if (Active(rules, preferX, preferY)) {
        x = preferX;
        y = preferY;
        return true;
    }
    for (int row = 0; row < rules.height; ++row)
        for (int col = 0; col < rules.width; ++col)
            if (Active(rules, col, row)) {
                x = col;
                y = row;
                return true;
            }
    x = y = -1;
    return false;
}

bool TBoardCursor::Step(const TBoardRules& rules, int dx, int dy) {
    if (!Place(rules)) return false;
    bool moved = false;
    if (dx != 0) moved = StepAcross(rules, dx > 0 ? 1 : -1) || moved;
    if (dy != 0) moved = StepAlong(rules, dy > 0 ? 1 : -1) || moved;
    return moved;
}

bool TBoardCursor::StepAcross(const TBoardRules& rules, int dx) {
    // The rest of this row first, then the rows after it from their near end.
    for (int col = x + dx; col >= 0 && col < rules.width; col += dx)
        if (Active(rules, col, y)) {
            x = col;
            return true;
        }
    for (int row = y + dx; row >= 0 && row < rules.height; row += dx) {
        const int from = dx > 0 ? 0 : rules.width - 1;
        for (int col = from; col >= 0 && col < rules.width; col += dx)
            if (Active(rules, col, row)) {
                x = col;
                y = row;
                return true;
            }
    }
    return false;
}

bool TBoardCursor::StepAlong(const TBoardRules& rules, int dy) {
    // Over holes in the same column first; past the column's end, to the next row that has
    // cells at all.
    for (int row = y + dy; row >= 0 && row < rules.height; row += dy)
        if (Active(rules, x, row)) {
            y = row;
            return true;
        }
    for (int row = y + dy; row >= 0 && row < rules.height; row += dy) {
        // The nearest cell of the row; of two as near, the one on the left.
        int best = -1;
        for (int col = 0; col < rules.width; ++col)
            if (Active(rules, col, row) && (best < 0 || std::abs(col - x) < std::abs(best - x))) best = col;
        if (best >= 0) {
            x = best;
            y = row;
            return true;
        }
    }
    return false;
}
