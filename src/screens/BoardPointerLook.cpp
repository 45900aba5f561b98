/*
 * Puts a carried bonus item on the application pointer. Carry reads the small pointer once and
 * remembers the normal picture, CarriedFrame changes only the item's frame, and Plain puts the
 * remembered picture back, loading "pointer" when none was kept.
 */
#include "screens/BoardPointerLook.h"

#include "app/MousePointer.h"

namespace {
constexpr int ITEM_HALF = 25;  // half a gem: the item sits centred under the tip, where it will land
}  // namespace

void TBoardPointerLook::Carry(const std::shared_ptr<TImage>& strip, int frame) {
    if (!small_) {
        const auto normal = mouse_.Image;
        mouse_.Load(assets_, "pointersmall");
        small_ = mouse_.Image;
        mouse_.Image = normal;
    }
    // A second Carry while the small pointer already shows keeps the earlier normal picture rather
    // than remembering the small one.
    if (mouse_.Image != small_) normal_ = mouse_.Image;
    if (small_) mouse_.Image = small_;
    mouse_.CalcSize();
    mouse_.Image2 = strip;
    mouse_.Image2Frame = frame;
    mouse_.Image2xoff = -ITEM_HALF;
    mouse_.Image2yoff = -ITEM_HALF;
}

void TBoardPointerLook::CarriedFrame(const std::shared_ptr<TImage>& strip, int frame) {
    mouse_.Image2 = strip;
    mouse_.Image2Frame = frame;
}

void TBoardPointerLook::Plain(bool carrying) {
    if (!carrying && !mouse_.Image2) return;
    if (normal_) mouse_.Image = normal_;
    else mouse_.Load(assets_, "pointer");
    mouse_.CalcSize();
    mouse_.Image2.reset();
    mouse_.Image2Frame = 0;
}
