// The bonus pointer: while a star, axe or key waits for its target the pointer carries the
// item's picture, and the axe and key play their use animation on it once they are spent.
#include <algorithm>
#include <cmath>

#include "resources/LogicClock.h"
#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/GameGrid.h"
#include "board/BonusAnimation.h"
#include "media/Graphics.h"
#include "media/Image.h"
#include "resources/GameImage.h"

namespace {
std::shared_ptr<TImage> MediaImage(const std::shared_ptr<TGameImage>& picture) {
    return picture ? picture->image : nullptr;
}

}  // namespace

void TGameGrid::SetBonusPointer(int type, int resume) {
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return;
    if (Board.Art.GemsImage) Board.Host->PointerCarry(MediaImage(Board.Art.GemsImage), type - 1);
    PointerAnimated = 0;
    PointerAnimCounter = 0;
    PointerGemType = type;
    if (type == BONUS_STAR) {
        // The star twinkles on the pointer while it waits.
        PointerAnimated = 1;
        InitPointerAnim();
    }
    if (resume) {
        PointerAnimCounter = PointerAnimCounterStored;
        if (PointerAnimCounter > 0) SetPointerFrame();
    }
}

void TGameGrid::InitPointerAnim() {
    PointerAnimCounter = LogicClock().TicksForMs(BonusAnimation(PointerGemType).ActivateMs);
    PointerAnimLength = static_cast<int>(PointerAnimCounter);
}

void TGameGrid::AnimatePointer() {
    if (PointerAnimCounter <= 0) return;
    PointerAnimCounter -= LogicClock().Delta;
    if (PointerAnimCounter > 0) {
        SetPointerFrame();
    } else if (PointerAnimated) {
        PointerAnimCounter += PointerAnimLength;
        SetPointerFrame();
    } else {
        PointerAnimCounter = 0;
        RestorePointer();
    }
}

void TGameGrid::SetPointerFrame() {
    const int type = PointerGemType;
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE || PointerAnimLength <= 0) return;
    const int frames = BonusAnimation(type).ActivateFrames;
    if (frames <= 0) return;
    const int f = std::clamp(
        static_cast<int>(std::floor(PointerAnimCounter / static_cast<float>(PointerAnimLength) * frames)), 0,
        frames - 1);
    if (!Board.Art.BonusActivateImages[type]) return;
    // The counter falls, so the frames run forward.
    Board.Host->PointerCarriedFrame(MediaImage(Board.Art.BonusActivateImages[type]), frames - f - 1);
}

void TGameGrid::RestorePointer() {
    if (Board.Art.GemsImage) Board.Host->PointerPlain(PointerGemType != 0);
    PointerAnimated = 0;
    PointerAnimCounter = 0;
    PointerGemType = 0;
}

void TGameGrid::TogglePointer(int kind) {
    if (kind == 2) {
        PointerGemTypeStored = PointerGemType;
        PointerAnimCounterStored = PointerAnimCounter;
        RestorePointer();
    } else if (kind == 3 && PointerGemTypeStored != 0) {
        SetBonusPointer(PointerGemTypeStored, 1);
        PointerGemTypeStored = 0;
    }
}
