#pragma once
#include <array>

#include "rules/RulesLimits.h"

// What lies in one cell for the rules: the gem, if any, as a plain record.
struct TGemRecord {
    int type = 0;      // 0: no gem; 1..GEM_COLOURS a colour; a TBonusType; -1 exploding (it no longer counts)
    int locked = 0;    // held by a chain and padlock
    int creature = 0;  // a trapped creature rides in it
    int swapping = 0;  // on its way to the neighbouring cell in a swap
};

// One square of the board: a playing cell (with up to two brick layers) or a hole.
struct TCellRecord {
    int exists = 0;  // 0 outside the level's rectangle
    int active = 0;  // a playing cell; 0 is a hole
    int gold = 0;    // the brick layer
    int armour = 0;  // the armour layer above the brick
    TGemRecord gem;
    int Layers() const { return gold + armour; }
};

// The board as the rules see it at one moment: its size, whether a diagonal swap is allowed
// and every cell. A plain value, cheap to copy, that moves, runs and digests are worked out
// from.
struct TBoardState {
    int width = 0, height = 0;
    int diagonalMoves = 0;  // the gauge is full: the next swap may go diagonally
    std::array<std::array<TCellRecord, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> cells{};

    // The cell at [x, y], or null outside the table or the level's rectangle.
    const TCellRecord* At(int x, int y) const {
        if (x < 0 || y < 0 || x >= MAX_GRID_WIDTH || y >= MAX_GRID_HEIGHT || !cells[x][y].exists) return nullptr;
        return &cells[x][y];
    }
    TCellRecord* At(int x, int y) {
        return const_cast<TCellRecord*>(static_cast<const TBoardState&>(*this).At(x, y));
    }
    // The gem at [x, y] of a playing cell, or null.
    const TGemRecord* GemAt(int x, int y) const {
        const TCellRecord* c = At(x, y);
        return c && c->active && c->gem.type != 0 ? &c->gem : nullptr;
    }
};
