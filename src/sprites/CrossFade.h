/*
 * Declares the cross-fade: two shared images, each with its own draw position, and the animation
 * that times the fade.
 */
#pragma once
#include <memory>

#include "sprites/Animation.h"

// TImage is only held through shared pointers here, so a forward declaration is enough.
struct TImage;

// Fades a second picture in over a first one.
class TCrossFade {
public:
    std::shared_ptr<TImage> Image1, Image2;
    float X1 = 0.0f, Y1 = 0.0f, X2 = 0.0f, Y2 = 0.0f;
    std::shared_ptr<TAnimation> Anim;

    virtual ~TCrossFade() = default;

    static std::shared_ptr<TCrossFade> Create(const std::shared_ptr<TImage>& image1,
                                              const std::shared_ptr<TImage>& image2, int ms);
    virtual void Draw();
    virtual void Init(const std::shared_ptr<TImage>& image1, const std::shared_ptr<TImage>& image2, int ms);
    virtual void Manage();
    virtual void SetImage1Coords(float x, float y);
    virtual void SetImage2Coords(float x, float y);
};
