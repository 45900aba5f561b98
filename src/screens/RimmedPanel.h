#pragma once

// A box of dark fill under a one-pixel rim, as the high-score table and the name field
// beneath the game-over totals draw it. The rim's colour stays set afterwards.
struct TRimmedPanel {
    float x = 0, y = 0, w = 0, h = 0;
    int fillR = 0, fillG = 0, fillB = 0;
    float fillAlpha = 1;
    int rimR = 255, rimG = 255, rimB = 255;
};

void DrawRimmedPanel(const TRimmedPanel& panel);
