#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "resources/Assets.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "ui/WidgetHost.h"

namespace {
constexpr int SIDE_REACH = 10;  // pixels left and right of the bar that still count as over it
}

std::shared_ptr<TSlider> TSlider::CreateSpecial(ResourceKind folder, const std::string& image,
                                                const std::string& dotImage, float x, float y, int border,
                                                const std::string& name, int borderY) {
    auto bar = Assets().Picture(TAssetRequest::Picture(image + ".png", 0).From(folder));
    auto dot = Assets().Picture(TAssetRequest::Picture(dotImage + ".png", 0).From(folder));
    auto slider = CreateFromPictures(bar, dot, x, y, border, borderY);
    slider->SetName(name);
    return slider;
}

std::shared_ptr<TSlider> TSlider::CreateFromPictures(const std::shared_ptr<TGameImage>& bar,
                                                     const std::shared_ptr<TGameImage>& dot, float x, float y,
                                                     int border, int borderY) {
    auto slider = std::make_shared<TSlider>();
    slider->image = bar;
    slider->DotImage = dot;
    for (const auto& picture : {bar, dot})
        if (picture) picture->MidHandle(0);
    slider->GetSize();
    slider->Place(x, y, border, borderY);
    return slider;
}

void TSlider::Place(float newX, float newY, int border, int borderY) {
    x = newX;
    y = newY;
    // A border wider than half the bar would leave no room for the dot and divide by zero.
    Border = std::clamp(border, 0, std::max(0, (w - 1) / 2));
    BorderY = borderY;
    DotY = static_cast<int>(newY);
    SetValue(50);
    active = 1;
}

void TSlider::SetValue(int v) {
    Value = std::clamp(v, 0, 100);
    const float dotHalf = DotImage ? DotImage->w / 2.0f : 0.0f;
    DotX = static_cast<int>(x + Border + Value / 100.0f * (w - 2 * Border) - dotHalf);
}

int TSlider::Manage() {
    if (!active) return 0;
    if (nudged_) {
        // A key moved the dot since the last update: that counts as set, like a click.
        nudged_ = 0;
        return 1;
    }
    TWidgetHost& host = Widgets();
    const float px = static_cast<float>(host.PointerX()), py = static_cast<float>(host.PointerY());
    const bool over = px >= x - SIDE_REACH && px < x + w + SIDE_REACH && py >= y - BorderY && py < y + h + BorderY;
    MouseOver = over ? 1 : 0;
    if (!over) return 0;
    // Held, or pressed and released within this update: a quick click sets the value too.
    if (!host.ButtonHeld(1) && host.ButtonHits(1) == 0) return 0;
    int value;
    if (px <= x + Border) value = 0;
    else if (px >= x + w - Border) value = 100;
    else value = static_cast<int>(std::floor((px - x - Border) / (w - 2 * Border) * 100.0f + 0.5f));
    SetValue(value);
    return 1;
}

void TSlider::Nudge(int steps) {
    const int before = Value;
    SetValue(Value + steps * KEY_STEP);
    if (Value != before) nudged_ = 1;
}

void TSlider::Draw() {
    if (!active) return;
    SetBlend(ALPHABLEND);
    if (image && image->image) DrawImage(image->image, x, y, 0);
    if (DotImage && DotImage->image) DrawImage(DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY), 0);
}
