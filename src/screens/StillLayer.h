#pragma once
#include <cstdint>
#include <memory>

#include "media/Image.h"

// The bottom layers of a screen (its background and whatever lies still on it) kept as one
// picture while they stay the same. A software renderer pays for every pixel of every layer
// it blends; while a board rests, one opaque copy of the kept picture replaces them all.
class TStillLayer {
public:
    // Draws the layers: `draw` draws them onto an empty frame. While `still` holds and `key`
    // (whatever changes with them) stays the same, the picture kept the first time is
    // drawn instead; otherwise `draw` runs, and when still, what it drew is kept.
    template <class DrawLayers>
    void Draw(bool still, std::uint64_t key, DrawLayers&& draw) {
        if (still && kept_ && key == key_ && Fits()) {
            DrawKept();
            return;
        }
        draw();
        if (!still) {
            kept_ = tried_ = false;
            return;
        }
        if (tried_ && key == key_) return;  // these layers could not be kept: drawn in full
        kept_ = Keep();
        tried_ = true;
        key_ = key;
    }
    // Lets the picture go (the screen ends).
    void Forget();
    // The display shows a kept picture pixel for pixel (a window, not scaled): elsewhere
    // nothing is kept and the layers are drawn as they always were.
    static bool Fits();

private:
    void DrawKept() const;
    bool Keep();
    std::shared_ptr<TImage> picture_;
    std::uint64_t key_ = 0;
    bool kept_ = false;
    bool tried_ = false;  // keeping was tried for the layers of key_
};
