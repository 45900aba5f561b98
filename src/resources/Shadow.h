#pragma once
#include <memory>

#include "resources/TextShadowStyle.h"

// A drop shadow: offset in pixels and opacity.
class TShadow {
public:
    float X = 1.0f, Y = 1.0f;
    float Alpha = 0.5f;

    static std::shared_ptr<TShadow> Create(float x = 1.0f, float y = 1.0f, float alpha = 0.5f);
    void Init(float x, float y, float alpha);
    // This shadow under text drawn at `textAlpha`.
    TTextShadowStyle ForText(float textAlpha = 1.0f) const;
    void Copy(const TShadow& other);
    void Apply() const;        // black at the shadow's alpha
    static void Restore();     // white, alpha 1
};
