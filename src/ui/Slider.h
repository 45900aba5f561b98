#pragma once
#include <memory>
#include <string>

#include "resources/ResourceRegistry.h"
#include "sprites/Sprite.h"

class TGameImage;

// A horizontal bar with a dot that sets a value from 0 to 100 (the volume sliders). The
// bar is the sprite's picture and position; the value follows the pointer while the left
// button is held, and a click on the bar sets it too.
class TSlider : public TSprite {
public:
    std::shared_ptr<TGameImage> DotImage;
    int DotX = 0, DotY = 0;
    int Value = 0;
    int Border = 0;   // pixels at each end of the bar that the dot's centre does not enter
    int BorderY = 5;  // extra pixels above and below the bar that still count as over it

    // Pictures of the kind `folder`, named name + ".png"; a missing one is a load error.
    static std::shared_ptr<TSlider> CreateSpecial(ResourceKind folder, const std::string& image,
                                                  const std::string& dotImage, float x, float y, int border,
                                                  const std::string& name, int borderY = 5);
    // Pictures already loaded (the gallery and tests make their own).
    static std::shared_ptr<TSlider> CreateFromPictures(const std::shared_ptr<TGameImage>& bar,
                                                       const std::shared_ptr<TGameImage>& dot, float x, float y,
                                                       int border, int borderY = 5);
    // Clamped to 0..100.
    virtual void SetValue(int v);
    // 1 when the value was set by the pointer in this update, or by a key since the last one.
    virtual int Manage();
    // The keys' way: `steps` notches of KEY_STEP up (or down when negative).
    void Nudge(int steps);
    static constexpr int KEY_STEP = 5;
    void Draw() override;

private:
    int nudged_ = 0;
    void Place(float x, float y, int border, int borderY);
};
