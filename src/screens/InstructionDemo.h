#pragma once
#include <array>
#include <memory>

#include "board/Board.h"

class TAssets;
class TGameImage;

// One of the looping lessons on the instructions page: a block of 3 x 2 board cells on
// its own board, where two gems trade places (or a diagonal pair does) so that the bottom
// row lines up three of a kind, and the row bursts: plain gems, gems over bricks that
// crumble, or gems holding creatures that run off. The page's loop clock drives it.
class TInstructionDemo {
public:
    enum Kind { SWAP = 0, BRICKS = 1, CREATURES = 2, DIAGONAL = 3 };
    static constexpr int COLUMNS = 3, ROWS = 2, CELL = 50;

    TInstructionDemo(Kind kind, float x, float y);

    Kind DemoKind;
    float X, Y;        // top-left corner of the block
    TBoard Board;      // its cells and its effect layers
    int Bursts = 0;    // times the row has burst
    int RowGone = 0;   // the bottom row has burst in this pass of the loop

    // Builds the block's cells (bricks under the bottom row for the brick lesson), drawn
    // with the board's pictures from `assets`.
    void Setup(const TAssets& assets);
    // The loop starts over: the gems back in place, the bricks back.
    void Restart();
    // The match: the bottom row bursts with the lesson's effect.
    void Burst();
    // One logic update of the effects.
    void Manage();
    // phase 0 waits (the cursor on the gem to move), 1 swaps, 2 shows the burst; progress
    // runs 0 -> 1 through the phase, `phaseTicks` counts ticks into it.
    void Draw(int phase, float progress, float phaseTicks, float creatureRatio) const;
    void DrawEffects();

private:
    struct Layout {
        std::array<int, COLUMNS> Top, Bottom;  // gem colours 1..7
        int FromX, FromY, ToX, ToY;            // the pair that trades places
    };
    static const Layout& LayoutOf(Kind kind);
    void DrawGem(int colour, bool creature, float x, float y, float creatureRatio) const;
    float CellX(int column) const { return X + CELL * column; }
    float CellY(int row) const { return Y + CELL * row; }
};
