#pragma once
#include <memory>

class TButton;

// The screens' standard OK button: centred, its bottom 15 pixels above the screen's bottom,
// then moved by the screen's own offset. Enter presses it.
std::shared_ptr<TButton> MakeOKButton(float dx = 0.0f, float dy = 0.0f);
