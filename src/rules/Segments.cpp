#include "rules/Segments.h"

TSegments FindSegments(const TBoardState& board) {
    TSegments segments;
    for (int x = 0; x < MAX_GRID_WIDTH; ++x) {
        int n = 0;
        for (int y = 0; y < board.height && x < board.width; ++y) {
            const TCellRecord* cell = board.At(x, y);
            const TCellRecord* above = board.At(x, y - 1);
            if (!cell || !cell->active) continue;
            if (y != 0 && above && above->active) continue;
            // Ten rows hold at most five runs of cells, so the table never overflows.
            if (n < MAX_SEGMENTS) segments.top[x][n++] = y;
        }
        if (n == 0) segments.top[x][0] = -1;
        segments.count[x] = n;
    }
    return segments;
}
