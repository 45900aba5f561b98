/*
 * Builds gem sprites and handles a few small per-gem tasks: placing a gem on a grid cell, showing
 * its burst effects, running its creature clock and switching its hint wobble. Make sets the type
 * and its picture frame, gives dropping gems a starting fall speed, places the gem, and converts
 * the burst and creature lengths from milliseconds into logic ticks.
 */
#include "board/Board.h"
#include "board/Gem.h"

#include <cmath>

#include "resources/LogicClock.h"
#include "board/BoardAssets.h"
#include "board/BoardEffects.h"
#include "board/BoardHost.h"
#include "board/GameGrid.h"

#include "resources/GameImage.h"
#include "sprites/SpriteHost.h"

std::shared_ptr<TGem> TGem::Make(TBoard& board, int gx, int gy, int type, int dropIn) {
    auto gem = std::make_shared<TGem>(board);
    gem->GemType = gem->OrigGemType = type;
    if (board.Art.GemsImage) gem->SetImage(board.Art.GemsImage);
    // Frames count from zero, so type 1 shows frame 0 of the gems image.
    gem->ImageFrame = type - 1;
    // A positive dy is what the drop code reads as falling, so only drop-in gems start moving.
    if (dropIn) gem->dy = 0.04f;
    gem->CalcCoords(gx, gy);
    gem->ExplosionLength = LogicClock().TicksForMs(300);
    gem->WuzzetLength = LogicClock().TicksForMs(1500);
    return gem;
}

void TGem::CalcCoords(int cellX, int cellY) {
    gx = cellX;
    gy = cellY;
    x = static_cast<float>(Board.GridToScreenX(cellX));
    y = static_cast<float>(Board.GridToScreenY(cellY));
}

void TGem::ExplodeEffects(int big, float px, float py) {
    // Adding half the 50-pixel gem size turns the top-left corner into the centre, truncated to
    // whole pixels.
    const float cxp = std::trunc(px + 25), cyp = std::trunc(py + 25);
    if (big) {
        Board.MatchSparkle(cxp, cyp, 20);
        Board.MatchRing(cxp, cyp, 4);
        // Shards need a colour to match and a particle setting of at least 50 percent.
        if (OrigGemType <= GEM_COLOURS && SpriteHost().ParticlePercent() >= 50) Board.ShardBurst(cxp, cyp, OrigGemType, 5);
    } else {
        Board.MatchSparkle(cxp, cyp, 4);
        Board.MatchRing(cxp, cyp, 2);
    }
}

void TGem::CreateWuzzet() {
    // Only colour gems carry creatures.
    if (GemType > GEM_COLOURS) return;
    Wuzzet = 1;
    // A random starting phase keeps creatures from blinking in step.
    WuzzetCounter = static_cast<float>(Board.EffectsRandom.Rand(0, static_cast<int>(WuzzetLength) - 1));
}

void TGem::Manage() {
    WuzzetCounter += LogicClock().Delta;
    // Wraps the counter back into [0, WuzzetLength); the zero-length guard keeps the loop from
    // running forever.
    if (WuzzetLength > 0)
        while (WuzzetCounter >= WuzzetLength) WuzzetCounter -= WuzzetLength;
}

void TGem::SetHintWobble(int on) {
    HintWobble = on;
    UseOffset = on;
    if (!on) offx = offy = 0;
}
