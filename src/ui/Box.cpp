/*
 * Creates boxes and tests points against them with half-open edges.
 */
#include "ui/Box.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h) {
    auto box = std::make_shared<TBox>();
    box->X = x;
    box->Y = y;
    box->W = w;
    box->H = h;
    return box;
}

int TBox::Contains(float px, float py) const {
    // For example, with X=10 and W=5, px=10 and px=14.9 are inside but px=15 is not.
    return px >= X && px < X + W && py >= Y && py < Y + H ? 1 : 0;
}
