#include "ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
float CentreX(const TFocusBox& b) { return b.x + b.w / 2.0f; }
float CentreY(const TFocusBox& b) { return b.y + b.h / 2.0f; }

// Two controls share a row when their middles are closer than half the smaller height:
// buttons of a row are rarely laid out to the pixel.
bool SameRow(const TFocusBox& a, const TFocusBox& b) {
    return std::fabs(CentreY(a) - CentreY(b)) < std::min(a.h, b.h) / 2.0f;
}

// The gap between [a0, a1) and [b0, b1); 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

int Walk(std::span<const TFocusBox> boxes, int current, bool forward) {
    const bool from = current >= 0 && current < static_cast<int>(boxes.size());
    int best = -1, wrap = -1;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const TFocusBox& b = boxes[static_cast<std::size_t>(i)];
        if (!b.usable || i == current) continue;
        // `wrap` is the first (or last) of all; `best` the nearest beyond the current one.
        if (wrap < 0 || ReadsBefore(b, boxes[static_cast<std::size_t>(wrap)]) == forward) wrap = i;
        if (!from) continue;
        const TFocusBox& c = boxes[static_cast<std::size_t>(current)];
        const bool beyond = forward ? ReadsBefore(c, b) : ReadsBefore(b, c);
        if (beyond && (best < 0 || ReadsBefore(b, boxes[static_cast<std::size_t>(best)]) == forward)) best = i;
    }
    if (best >= 0) return best;
    if (wrap >= 0) return wrap;
    return from && boxes[static_cast<std::size_t>(current)].usable ? current : -1;
}
}  // namespace

bool ReadsBefore(const TFocusBox& a, const TFocusBox& b) {
    if (!SameRow(a, b)) return CentreY(a) < CentreY(b);
    return CentreX(a) < CentreX(b);
}

int FocusAfter(std::span<const TFocusBox> boxes, int current, TFocusMove move) {
    const bool forward = move == TFocusMove::Down || move == TFocusMove::Right || move == TFocusMove::Next;
    if (move == TFocusMove::Next || move == TFocusMove::Previous) return Walk(boxes, current, forward);
    if (current < 0 || current >= static_cast<int>(boxes.size())) return Walk(boxes, -1, forward);
    const TFocusBox& c = boxes[static_cast<std::size_t>(current)];
    const bool vertical = move == TFocusMove::Up || move == TFocusMove::Down;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const TFocusBox& b = boxes[static_cast<std::size_t>(i)];
        if (!b.usable || i == current) continue;
        // Distance along the arrow between middles; it must point the arrow's way.
        const float along = vertical ? CentreY(b) - CentreY(c) : CentreX(b) - CentreX(c);
        const float ahead = forward ? along : -along;
        if (ahead <= 1.0f) continue;
        // A control in line with the focused one wins over a nearer one off to the side.
        const float aside = vertical ? Gap(c.x, c.x + c.w, b.x, b.x + b.w) : Gap(c.y, c.y + c.h, b.y, b.y + b.h);
        if (!vertical && !SameRow(c, b) && aside > 0.0f) continue;
        const float score = ahead + 3.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best >= 0 ? best : Walk(boxes, current, forward);
}
