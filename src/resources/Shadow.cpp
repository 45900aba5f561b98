/*
 * Holds a drop shadow's offset and opacity, and sets the global drawing colour and alpha to draw
 * it: Apply before drawing the shadow, Restore after it.
 */
#include "resources/Shadow.h"

#include "media/Graphics.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
    auto shadow = std::make_shared<TShadow>();
    shadow->Init(x, y, alpha);
    return shadow;
}

void TShadow::Init(float x, float y, float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
}

TTextShadowStyle TShadow::ForText(float textAlpha) const { return {X, Y, Alpha, textAlpha}; }

// Goes through Init, so a copy sets the same three fields.
void TShadow::Copy(const TShadow& other) { Init(other.X, other.Y, other.Alpha); }

void TShadow::Apply() const {
    SetColor(0, 0, 0);
    SetAlpha(Alpha);
}

void TShadow::Restore() {
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
}
