#pragma once
#include <memory>

// A colour with alpha, the small record used wherever something is tinted.
class TColor {
public:
    int R = 0, G = 0, B = 0;
    float Alpha = 1.0f;

    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha = 1.0f);
    void Set(int r, int g, int b, float alpha = 1.0f);
    void Apply() const;         // drawing colour and alpha
    void ApplyNoAlpha() const;  // drawing colour only
    static void Restore();      // white, alpha 1
    void Copy(const TColor& other);
    void Get(int& r, int& g, int& b) const;
    void GetFull(int& r, int& g, int& b, float& alpha) const;
};
