/*
 * Draws the board in a fixed order: cell borders tinted light grey, then the cells at the grid's
 * alpha, then the gems, the selection cursor and the key cursor. Later layers paint over earlier
 * ones, so cursors stay on top of gems and gems on top of cells.
 */
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/GemList.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "sprites/SineCounter.h"

void TGameGrid::Draw() {
    DrawCells();
    DrawPieces();
}

void TGameGrid::DrawCells() {
    SetBlend(ALPHABLEND);
    SetColor(220, 220, 220);
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (const TCell* c = Board.CellAt(x, y); c && c->active) Board.Cells[x][y]->DrawBorder();
    SetColor(255, 255, 255);
    SetAlpha(alpha);
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (TCell* c = Board.CellAt(x, y)) c->Draw();
    SetAlpha(1);
}

void TGameGrid::DrawPieces(TGemLayer gems) {
    // The layer lets a resting board draw only its still or only its moving gems.
    if (Board.Gems) Board.Gems->Draw(gems);
    if (Mode == 1 && CursorImage) {
        const float px = static_cast<float>(Board.GridToScreenX(cx)), py = static_cast<float>(Board.GridToScreenY(cy));
        CursorImage->Draw(px, py);
        // A second additive pass pulses the cursor; its brightness goes from 0.2 to 0.6 as glow's
        // ratio falls.
        const int c = static_cast<int>((0.2f + (1 - glow->ratio) * 0.4f) * 255);
        SetBlend(LIGHTBLEND);
        SetColor(c, c, c);
        CursorImage->Draw(px, py);
        SetBlend(ALPHABLEND);
        SetColor(255, 255, 255);
    }
    // The key cursor goes last, over the mouse cursor.
    DrawKeyCursor();
}
