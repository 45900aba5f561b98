/*
 * Builds and draws one board square. Create sets its grid place and takes its screen corner from
 * the board. Draw paints its layer or pane and then its frame pieces. DrawBorder outlines the
 * playing area with a dark, half-transparent pass and then a light pass. The edge flags it reads
 * are set by TGameGrid::FindEdges.
 */
#include "board/Board.h"
#include "board/Cell.h"

#include "board/BoardAssets.h"
#include "board/GameGrid.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"

std::unique_ptr<TCell> TCell::Create(TBoard& board, int x, int y) {
    auto cell = std::make_unique<TCell>(board);
    cell->x = x;
    cell->y = y;
    cell->SetCoords();
    return cell;
}

void TCell::SetCoords() {
    sx = static_cast<float>(Board.GridToScreenX(x));
    sy = static_cast<float>(Board.GridToScreenY(y));
}

void TCell::Draw() {
    if (!active) return;
    // Armour wins over brick, and the plain pane shows only when the cell has neither layer.
    if (armour && Board.Art.ArmourImage) {
        Board.Art.ArmourImage->Draw(sx, sy);
    } else if (gold && Board.Art.BrickImage) {
        Board.Art.BrickImage->Draw(sx, sy);
    } else if (!armour && !gold && Board.Art.CellPaneImage) {
        Board.Art.CellPaneImage->Draw(sx - 1, sy - 1);
    }
    if (!Board.Art.CellImage) return;
    Board.Art.CellImage->Draw(sx - 1, sy - 1);
    // right and bottom sit 2 pixels inside the cell picture's far edges, so the side pieces
    // overlap it.
    const float right = sx - 1 + Board.Art.CellImage->w - 2, bottom = sy - 1 + Board.Art.CellImage->h - 2;
    if (DrawRight && Board.Art.CellRightSideImage) Board.Art.CellRightSideImage->Draw(right, sy - 1);
    if (DrawBottom && Board.Art.CellBottomImage) Board.Art.CellBottomImage->Draw(sx - 1, bottom);
    if (DrawCorner && Board.Art.CellCornerImage) Board.Art.CellCornerImage->Draw(right, bottom);
}

void TCell::DrawBorder() {
    SetColor(50, 50, 50);
    SetAlpha(0.5f * Board.Grid->alpha);
    if (DrawBottom) {
        const TCell* belowLeft = Board.CellAt(x - 1, y + 1);
        // When the cell below-left also draws a right edge, this bottom shadow starts 8 pixels in
        // and runs 42 long instead of 50.
        if (y < Board.Grid->levelheight - 1 && x > 0 && belowLeft && belowLeft->DrawRight)
            DrawRect(sx + 8, sy + 54, 42, 4);
        else
            DrawRect(sx, sy + 54, 50, 4);
    }
    if (DrawRight) DrawRect(sx + 54, sy, 4, 50);
    if (DrawBR) DrawRect(sx + 50, sy + 50, 8, 8);

    // The light pass draws at full grid alpha over the shadow; its right and bottom strips are 5
    // wide and start on the cell's last pixel.
    SetAlpha(Board.Grid->alpha);
    SetColor(220, 220, 220);
    if (DrawLeft) DrawRect(sx - 4, sy, 4, 50);
    if (DrawBottom) DrawRect(sx, sy + 49, 50, 5);
    if (DrawTop) DrawRect(sx, sy - 4, 50, 4);
    if (DrawRight) DrawRect(sx + 49, sy, 5, 50);
    if (DrawTL) DrawRect(sx - 4, sy - 4, 4, 4);
    if (DrawTR) DrawRect(sx + 49, sy - 4, 5, 4);
    if (DrawBR) DrawRect(sx + 49, sy + 49, 5, 5);
    if (DrawBL) DrawRect(sx - 4, sy + 49, 4, 5);
}
