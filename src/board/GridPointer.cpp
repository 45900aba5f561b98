// The bonus pointer: while a star, axe or key waits for its target the pointer carries the
// item's picture, and the axe and key play their use animation on it once they are spent.
#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "resources/LogicClock.h"
#include "app/MousePointer.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "media/Graphics.h"
#include "media/Image.h"
#include "resources/GameImage.h"

namespace {
std::shared_ptr<TImage> MediaImage(const std::shared_ptr<TGameImage>& picture) {
    return picture ? picture->image : nullptr;
}

bool HasPictures() { return TGem::GemsImage != nullptr; }
}  // namespace

void TGameGrid::SetBonusPointer(int type, int resume) {
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return;
    if (Game && Game->Mouse && HasPictures()) {
        TMousePointer& mouse = *Game->Mouse;
        // The small pointer is read once per board: a bonus selection must not wait on the
        // disk. The normal pointer is kept to be put back.
        if (!PointerSmallImage) {
            const auto normal = mouse.Image;
            mouse.Load("pointersmall");
            PointerSmallImage = mouse.Image;
            mouse.Image = normal;
        }
        if (mouse.Image != PointerSmallImage) PointerNormalImage = mouse.Image;
        if (PointerSmallImage) mouse.Image = PointerSmallImage;
        mouse.CalcSize();
        mouse.Image2 = MediaImage(TGem::GemsImage);
        mouse.Image2Frame = type - 1;
        // The item sits centred under the tip, where it will land.
        mouse.Image2xoff = -TGem::w2;
        mouse.Image2yoff = -TGem::h2;
    }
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
    PointerAnimCounter = LogicClock().TicksForMs(TGem::BonusActivateMs[PointerGemType]);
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
    const int frames = TGem::BonusActivateFrames[type];
    if (frames <= 0) return;
    const int f = std::clamp(
        static_cast<int>(std::floor(PointerAnimCounter / static_cast<float>(PointerAnimLength) * frames)), 0,
        frames - 1);
    if (!Game || !Game->Mouse || !TGem::BonusActivateImages[type]) return;
    TMousePointer& mouse = *Game->Mouse;
    mouse.Image2 = MediaImage(TGem::BonusActivateImages[type]);
    // The counter falls, so the frames run forward.
    mouse.Image2Frame = frames - f - 1;
}

void TGameGrid::RestorePointer() {
    if (Game && Game->Mouse && (PointerGemType != 0 || Game->Mouse->Image2) && HasPictures()) {
        TMousePointer& mouse = *Game->Mouse;
        if (PointerNormalImage) mouse.Image = PointerNormalImage;
        else mouse.Load("pointer");
        mouse.CalcSize();
        mouse.Image2.reset();
        mouse.Image2Frame = 0;
    }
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
