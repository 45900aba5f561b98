/*
 * Fills the panel's box at its fill alpha, then outlines it opaquely with four rim-coloured lines,
 * leaving that colour set.
 */
#include "screens/RimmedPanel.h"

#include "media/Graphics.h"

void DrawRimmedPanel(const TRimmedPanel& p) {
    SetColor(p.fillR, p.fillG, p.fillB);
    SetAlpha(p.fillAlpha);
    DrawRect(p.x, p.y, p.w, p.h);
    SetAlpha(1);
    SetColor(p.rimR, p.rimG, p.rimB);
    DrawLine(p.x, p.y, p.x + p.w, p.y);
    DrawLine(p.x, p.y + p.h, p.x + p.w, p.y + p.h);
    DrawLine(p.x, p.y, p.x, p.y + p.h);
    DrawLine(p.x + p.w, p.y, p.x + p.w, p.y + p.h);
}
