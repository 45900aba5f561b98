#pragma once
#include <memory>

#include "media/Pixmap.h"

class TBoard;
class TGem;
class TGameImage;
class TParticle;

// One square of the board: a playing cell (with up to two brick layers) or a hole.
class TCell {
public:
    explicit TCell(TBoard& board) : Board(board) {}
    TBoard& Board;  // the board the cell belongs to
    std::shared_ptr<TGem> Gem;
    int x = 0, y = 0;
    float sx = 0.0f, sy = 0.0f;
    int active = 0;
    int gold = 0;
    int armour = 0;
    int match = 0;
    int bonus = 0;
    int DrawLeft = 0, DrawTop = 0, DrawRight = 0, DrawBottom = 0;
    int DrawCorner = 0;
    int DrawTL = 0, DrawTR = 0, DrawBR = 0, DrawBL = 0;
    int gemlocked = 0;
    std::shared_ptr<TParticle> particle;

    static std::unique_ptr<TCell> Create(TBoard& board, int x, int y);
    void SetCoords();
    void Draw();
    void DrawBorder();
};
