#pragma once
#include <memory>

#include "resources/Color.h"

// A rectangle in screen coordinates with an optional fill colour: a button's hit area or a
// list's frame.
class TBox {
public:
    int Active = 1;
    std::shared_ptr<TColor> Color;
    float X = 0.0f, Y = 0.0f;
    float W = 0.0f, H = 0.0f;

    virtual ~TBox() = default;

    static std::shared_ptr<TBox> Create(float x, float y, float w, float h);
    // Left and top edges belong to the box, right and bottom edges do not.
    virtual int Contains(float px, float py) const;
};
