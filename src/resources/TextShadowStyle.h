#pragma once

// How the drop shadow of one piece of text is drawn: its offset in pixels and its opacity,
// and the alpha of the text over it, which the shadow fades with. Every shadowed draw is
// handed one, so no draw depends on what was drawn before it.
struct TTextShadowStyle {
    float X = 1.0f, Y = 1.0f;
    float Alpha = 0.5f;      // the shadow's opacity, times TextAlpha
    float TextAlpha = 1.0f;  // the text's own alpha, set again after the shadow
};
