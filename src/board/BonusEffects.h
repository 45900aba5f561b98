#pragma once
#include <memory>

class TParticle;

// The pictures the bonus items leave behind, each put into the board's effect layers.
// A burst of n star sparks at (x, y), scaled by the particle setting.
void StarBurst(float x, float y, int n);
// The row bonus: two blasts leave the cell at (x, y) (its top-left corner), one each way.
void RowBlast(float x, float y);
// The tornado: it enters at the top of the screen above column x and falls.
std::shared_ptr<TParticle> TornadoSprite(float x);
// The paint pot splashes over the 3 x 3 square around the cell at (x, y).
void PaintSplash(float x, float y);
