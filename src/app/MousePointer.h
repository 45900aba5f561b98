#pragma once
#include <functional>
#include <memory>
#include <string>

#include "media/Image.h"
#include "ui/InputSnapshot.h"

class TAssets;
class TDisplay;
class TShadow;
class TParticleList;
struct TSettings;

// The game's own mouse pointer: its picture, what it carries and its sparkle trail, drawn
// where this update's input puts it.
class TMousePointer {
public:
    int Active = 1;
    std::shared_ptr<TImage> Image;
    int ImageFrame = 0;
    std::string Ext = ".png";
    int Rotation = 0;
    std::shared_ptr<TImage> Image2;
    int Image2Frame = 0;
    int Image2xoff = 0, Image2yoff = 0;
    float Image2Scale = 1.0f;
    std::shared_ptr<TShadow> Image2Shadow;
    int w = 0, h = 0;
    int offsetx = 0, offsety = 0;
    // Drops the trail's particles as the pointer moves (none when empty).
    std::function<void(TMousePointer&)> ParticleFunc;
    std::shared_ptr<TParticleList> ParticleList;
    float SparkleCounter = 0.0f;
    int SparkleLength = 15;
    void (*UserDraw)(int x, int y) = nullptr;

    // The display maps the pointer to the window; the settings say whether the picture shows.
    TMousePointer(TInputSnapshot& input, const TDisplay& display, const TSettings& settings);
    int X() const { return input_.PointerX(); }
    int Y() const { return input_.PointerY(); }
    virtual ~TMousePointer();
    virtual void On();
    virtual void Off();
    // The pointer picture from the image folder, asked of `assets`, its hot spot at
    // (offsetx, offsety).
    virtual void Load(TAssets& assets, const std::string& name);
    virtual void CalcSize();
    virtual void Manage();
    virtual void UpdateCoords();
    // Puts the pointer at a logical position, the system's pointer with it.
    virtual void MoveTo(int newX, int newY);
    virtual void Draw();

private:
    TInputSnapshot& input_;
    const TDisplay& display_;
    const TSettings& settings_;
};
