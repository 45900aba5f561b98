// How a gem looks: plain, as a bonus with its backdrop and idle animation, holding a
// creature, chained and padlocked, or exploding as a growing ring.
#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "media/Graphics.h"
#include "media/Degrees.h"
#include "resources/GameImage.h"
#include "sprites/SineCounter.h"
#include "resources/LogicClock.h"

namespace {
// A hinted pair leans together by this much, once every this many milliseconds.
constexpr float HINT_LEAN_PIXELS = 14.0f;
// One full lean out and back takes this long.
constexpr float HINT_LEAN_MS = 750.0f;

// Redraws the frame additively, tinted grey by intensity clamped to 0..1 (0.5 gives 127), then
// restores alpha blending and white.
void DrawLit(const TGameImage& image, float x, float y, int frame, float intensity) {
    const int c = static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * 255);
    SetBlend(LIGHTBLEND);
    SetColor(c, c, c);
    image.Draw(x, y, frame);
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
}

// Maps elapsed time to a frame: clock 150 of length 300 with 10 frames gives frame 5; the clamp
// turns clock == length into the last frame; a zero length or frame count gives 0.
int FrameOf(float clock, float length, int frames) {
    if (length <= 0 || frames <= 0) return 0;
    return std::clamp(static_cast<int>(frames * clock / length), 0, frames - 1);
}
}  // namespace

// The gem at the first end of the hint leans toward the second end, and any other hinted gem leans
// toward the first.
void TGem::HintNudge() {
    const TGameGrid& grid = *Board.Grid;
    const bool first = gx == grid.HintX && gy == grid.HintY;
    const int px = first ? grid.HintX2 : grid.HintX, py = first ? grid.HintY2 : grid.HintY;
    // A negative partner coordinate means the hint has only one cell.
    if (px < 0 || py < 0) {
        // A bonus item has no partner: it shakes on its own.
        offx = 3 * static_cast<float>(SinDeg(10 * grid.HintCounter));
        offy = 0;
        return;
    }
    // The two gems lean towards each other and back, over and over: the swap to make.
    const float shown = grid.HintLength - grid.HintCounter;
    // Lean follows a cosine from 0 up to 1 and back within each HINT_LEAN_MS; halfway through a
    // period cos 180 = -1, so lean is 1 and the gem shifts the full 14 pixels.
    const float lean = 0.5f - 0.5f * static_cast<float>(CosDeg(360.0f * shown / LogicClock().TicksForMs(HINT_LEAN_MS)));
    // The partner is a neighbour, so px - gx and py - gy are -1, 0 or 1 and pick the direction.
    offx = HINT_LEAN_PIXELS * lean * static_cast<float>(px - gx);
    offy = HINT_LEAN_PIXELS * lean * static_cast<float>(py - gy);
}

// A board-wide jiggle or a dead-board spin moves every gem, so either one makes every gem count as
// moving.
bool TGem::StandsStill() const {
    const TGameGrid& grid = *Board.Grid;
    return ExplosionCounter <= 0 && !Wuzzet && GemType >= 1 && GemType <= GEM_COLOURS && glow <= 0 && !Swapping &&
           !HintWobble && (!UseOffset || (offx == 0 && offy == 0)) && grid.JiggleOffset == 0 && grid.NoMore == 0;
}

void TGem::DrawGem() {
    // The nudge must be worked out before px and py read the offsets.
    if (HintWobble) HintNudge();
    // JiggleOffset shakes the whole board while the dead-board alarm sounds.
    const float px = x + (UseOffset ? offx : 0) + Board.Grid->JiggleOffset, py = y + (UseOffset ? offy : 0);
    // The bonus backdrops use the plain position, without the hint offset or the jiggle.
    if (GemType > GEM_COLOURS) {
        if (Board.Grid->BonusHighlightMidImage) {
            Board.Grid->BonusHighlightMidImage->Draw(x + 3, y + 3);
            // The lit copy brightens as glow2's ratio falls, between 0.3 and 1.0.
            DrawLit(*Board.Grid->BonusHighlightMidImage, x + 3, y + 3, 0, 0.3f + 0.7f * (1 - Board.Grid->glow2->ratio));
        }
        // The outer highlight is left out while the selection cursor sits on this bonus.
        const bool cursorHere = Board.Grid->Mode == 1 && Board.Grid->cx == gx && Board.Grid->cy == gy;
        if (!cursorHere && Board.Grid->BonusHighlightImage) {
            Board.Grid->BonusHighlightImage->Draw(x, y);
            DrawLit(*Board.Grid->BonusHighlightImage, x, y, 0, 0.3f + 0.7f * (1 - Board.Grid->glow->ratio));
        }
    }

    // A bursting gem draws only its burst and returns, so its usual picture, chain and lock are
    // not drawn.
    if (ExplosionCounter > 0) {
        // The clamp keeps OrigGemType inside the activation table.
        const auto& activation = Board.Art.BonusActivateImages[std::clamp(OrigGemType, 0, static_cast<int>(LAST_BONUS_TYPE))];
        // The paint pot always falls through to the growing ring.
        if (AnimActive && OrigGemType != BONUS_PAINT && activation) {
            const int frame = FrameOf(ExplosionCounter, ExplosionLength, activation->FrameCount());
            activation->Draw(px, py, frame);
            if (glow > 0) DrawLit(*activation, px, py, frame, glow);
        } else if (ExplosionShow && Board.Art.RingImage) {
            // Scale starts at 0.2 and grows with elapsed time, capped at 1: with 150 of 300 ticks
            // left it is 0.7.
            const float grown = std::min(1.0f, 0.2f + (ExplosionLength - ExplosionCounter) / ExplosionLength);
            const float fade = LogicClock().TicksForMs(100);
            // Over its last 100 ms the ring fades linearly to nothing.
            SetAlpha(ExplosionCounter < fade ? ExplosionCounter / fade : 1.0f);
            SetScale(grown, grown);
            Board.Art.RingImage->Draw(x + 25, y + 25);
            SetScale(1, 1);
            SetAlpha(1);
        }
        return;
    }

    const TGameImage* picture = nullptr;
    int frame = 0;
    // Picture priority: the creature animation first, then the bonus idle loop, then the plain gem
    // image.
    if (Wuzzet && OrigGemType >= 1 && OrigGemType <= GEM_COLOURS && Board.Art.WuzzetImages[OrigGemType]) {
        picture = Board.Art.WuzzetImages[OrigGemType].get();
        frame = FrameOf(WuzzetCounter, WuzzetLength, picture->FrameCount());
    } else if (GemType > GEM_COLOURS && GemType <= LAST_BONUS_TYPE && Board.Art.BonusIdleImages[GemType]) {
        picture = Board.Art.BonusIdleImages[GemType].get();
        // Idle frames come from a board clock per type, so all items of one type animate together.
        frame = Board.BonusIdleClocks.Frame(GemType);
    } else if (image) {
        picture = image.get();
        frame = ImageFrame;
    }
    if (picture) {
        // Gems spin only while the board is dead; the rotation is reset afterwards so later draws
        // are not turned.
        SetRotation(Board.Grid->NoMore ? Rotation : 0.0f);
        picture->Draw(px, py, frame);
        if (glow > 0) DrawLit(*picture, px, py, frame, glow);
        SetRotation(0);
    }
    if (locked && Board.Art.ChainStripImage && Board.Art.LockImage) {
        SetRotation(Board.Grid->NoMore ? Rotation : 0.0f);
        // The chain frame follows the colour, clamped to the strip's frame range.
        Board.Art.ChainStripImage->Draw(px, py, std::clamp(OrigGemType - 1, 0, Board.Art.ChainStripImage->FrameCount() - 1));
        Board.Art.LockImage->Draw(px, py, 0);
        SetRotation(0);
    }
}
