#pragma once
#include <memory>
#include <string>

#include "media/Image.h"

class TShadow;
class TParticleList;

// The game's own mouse pointer and the button state the screens read each logic update.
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
    int x = 0, y = 0;
    int z = 0;
    int w = 0, h = 0;
    int b1 = 0, b2 = 0, b3 = 0;
    int mb = 0;
    int h1 = 0, h2 = 0, h3 = 0;
    int mh = 0;
    int offsetx = 0, offsety = 0;
    void (*ParticleFunc)() = nullptr;
    std::shared_ptr<TParticleList> ParticleList;
    float SparkleCounter = 0.0f;
    int SparkleLength = 15;
    void (*UserDraw)(int x, int y) = nullptr;

    TMousePointer();
    virtual ~TMousePointer();
    virtual void On();
    virtual void Off();
    // The pointer picture from the image folder, its hot spot at (offsetx, offsety).
    virtual void Load(const std::string& name);
    virtual void CalcSize();
    virtual void Update();
    virtual void Manage();
    virtual void UpdateCoords();
    // Puts the pointer at a logical position, the system's pointer with it.
    virtual void MoveTo(int newX, int newY);
    virtual void ClearButtons();
    virtual void ClearMouseHit();
    virtual int GetMb();
    virtual int GetMh(int clear);
    virtual void CalcButtonTotals();
    virtual void Draw();
};
