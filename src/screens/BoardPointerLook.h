#pragma once
#include <memory>

class TAssets;
class TMousePointer;
struct TImage;

// The pointer's look while a bonus item waits for its target: the small pointer carrying
// the item under its tip, then the plain pointer again. The board says when; this puts the
// pictures on the application's pointer.
class TBoardPointerLook {
public:
    // The pointer's pictures are asked of `assets`.
    TBoardPointerLook(TMousePointer& mouse, TAssets& assets) : mouse_(mouse), assets_(assets) {}
    // The small pointer, carrying frame `frame` of `strip` centred under its tip.
    void Carry(const std::shared_ptr<TImage>& strip, int frame);
    // Only the carried picture changes (the item's use plays on the pointer).
    void CarriedFrame(const std::shared_ptr<TImage>& strip, int frame);
    // The plain pointer, when it carries anything (`carrying`: the board still has an item on it).
    void Plain(bool carrying);

private:
    TMousePointer& mouse_;
    TAssets& assets_;
    // The small pointer is read once: a bonus selection must not wait on the disk. The
    // normal pointer is kept to be put back.
    std::shared_ptr<TImage> normal_, small_;
};
