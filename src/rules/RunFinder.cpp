/*
 * Marks every row and column run of three or more gems of one colour. FindRuns sweeps each row,
 * then each column, with one scanner that is told how to fetch a gem and how to mark its cell, and
 * finally counts the marked cells.
 */
#include "rules/RunFinder.h"

TRuns FindRuns(const TBoardState& board, bool includeSwapping) {
    TRuns runs;
    auto usable = [&](const TGemRecord* g) {
        return g && g->type != -1 && (includeSwapping || !g->swapping);
    };
    auto gemAt = [&](int x, int y) -> const TGemRecord* {
        const TCellRecord* c = board.At(x, y);
        return c && c->gem.type != 0 ? &c->gem : nullptr;
    };
    // One scan along a line of cells; `at` maps a step to its gem and `mark` marks its cell.
    auto scanLine = [&](int length, auto at, auto mark) {
        int i = 0;
        // A start with fewer than three cells left after it cannot begin a run, so the scan stops
        // there.
        while (i <= length - 3) {
            const TGemRecord* first = at(i);
            if (!usable(first) || first->type < 1 || first->type > GEM_COLOURS) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < length && usable(at(end)) && at(end)->type == first->type) ++end;
            // A whole run is marked and the scan resumes past its end, so a run of five adds 5 to
            // total once rather than as overlapping threes.
            if (end - i >= 3) {
                for (int k = i; k < end; ++k) mark(k);
                runs.total += end - i;
                if (end >= length) break;
                i = end;
            } else {
                ++i;
            }
        }
    };
    for (int y = 0; y < board.height; ++y)
        scanLine(board.width, [&](int i) { return gemAt(i, y); }, [&](int i) { runs.marked[i][y] = 1; });
    for (int x = 0; x < board.width; ++x)
        scanLine(board.height, [&](int i) { return gemAt(x, i); }, [&](int i) { runs.marked[x][i] = 1; });
    // Cells are counted after both sweeps. Two runs of three crossing at one cell give total 6 but
    // cells 5.
    for (int x = 0; x < board.width; ++x)
        for (int y = 0; y < board.height; ++y) runs.cells += runs.marked[x][y];
    return runs;
}
