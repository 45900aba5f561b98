/*
 * Holds an RGB colour with alpha and pushes it into the global drawing state through SetColor and
 * SetAlpha. Restore resets that state to white at full alpha, so callers pair Apply with Restore
 * around a tinted draw.
 */
#include "resources/Color.h"

#include "media/Graphics.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto color = std::make_shared<TColor>();
    color->Set(r, g, b, alpha);
    return color;
}

void TColor::Set(int r, int g, int b, float alpha) {
    R = r;
    G = g;
    B = b;
    Alpha = alpha;
}

void TColor::Apply() const {
    SetColor(R, G, B);
    SetAlpha(Alpha);
}

void TColor::ApplyNoAlpha() const { SetColor(R, G, B); }

void TColor::Restore() {
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
}

void TColor::Copy(const TColor& other) { Set(other.R, other.G, other.B, other.Alpha); }

void TColor::Get(int& r, int& g, int& b) const {
    r = R;
    g = G;
    b = B;
}

void TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
    Get(r, g, b);
    alpha = Alpha;
}
