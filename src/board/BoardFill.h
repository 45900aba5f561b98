#pragma once

class TBoard;

// Puts the opening gems on a freshly loaded board: the level's bonus and locked gems, the
// rest drawn so that no run of three forms, and creatures in about one gem in seven.
void FillGrid(TBoard& board);
// Fills until the board has a move. A layout that can never have one stops after
// MAX_OPENING_FILLS, keeps the last fill (the dead-board rule then ends the attempt) and
// notes it in the error log; returns the number of fills made.
constexpr int MAX_OPENING_FILLS = 1000;
int FillGridWithMove(TBoard& board);
