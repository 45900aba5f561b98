#pragma once
#include <string>
#include <vector>

#include "rules/BoardState.h"

// A board drawn as text, one string a row: a digit 1..7 is a gem of that colour, a letter
// a..g the bonus item 8..14, 'x' an exploding gem, '.' an empty playing cell and '#' a hole.
inline TBoardState BoardFromText(const std::vector<std::string>& rows) {
    TBoardState board;
    board.height = static_cast<int>(rows.size());
    board.width = static_cast<int>(rows[0].size());
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            TCellRecord& cell = board.cells[x][y];
            const char c = rows[y][x];
            cell.exists = 1;
            cell.active = c != '#';
            if (c >= '1' && c <= '7') cell.gem.type = c - '0';
            else if (c >= 'a' && c <= 'g') cell.gem.type = FIRST_BONUS_TYPE + (c - 'a');
            else if (c == 'x') cell.gem.type = -1;
        }
    return board;
}
