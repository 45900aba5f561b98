#pragma once
#include <memory>
#include <string>

#include "sprites/SineCounter.h"

class TGameImage;
class TColor;

// The framework's drawable object: a picture from the image bank at a position, with
// optional frame animation, movement, timed scale and rotation, glow, shadow, tint and
// alpha. Its owner calls the Manage... operations it needs once per logic update and a
// draw operation once per frame; the drawing state is restored after every draw.
class TSprite {
public:
    std::string name;
    int active = 0;
    int visible = 1;
    float x = 0.0f, y = 0.0f;
    float offx = 0.0f, offy = 0.0f;
    int UseOffset = 0;
    float dx = 0.0f, dy = 0.0f;
    float xspeed = 0.0f, yspeed = 0.0f;
    float speed = 0.0f;
    float xgravity = 0.0f, ygravity = 0.0f;
    int w = 0, h = 0;
    float w2 = 0.0f, h2 = 0.0f;
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;
    std::shared_ptr<TColor> Color;
    int MouseOver = 0;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int frame = 0;
    int FramesTotal = 1;
    float AnimCounter = 0.0f;
    int AnimLength = 1000;
    int AnimCounterDir = 0;
    int AnimReverse = 0;
    int PingPong = 0;
    float FrameLength = 0.0f;
    int Loop = 1;
    int LoopCount = 0;
    float ScaleX = 1.0f, ScaleY = 1.0f;
    float BaseScaleX = 1.0f, BaseScaleY = 1.0f;
    float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
    float ScaleCounter = 0.0f;
    int ScaleLength = 1000;
    float Rotation = 0.0f;
    float RotationSpeed = 1.0f;
    float RotationCounter = 0.0f;
    int RotationLength = 1000;
    int RotationLoop = 0;
    int UseAlpha = 1;
    float Alpha = 1.0f;
    int GlowMode = 0;  // 0 none, 1 constant, 2 fading out, 3 pulsing
    float Glow = 0.0f;
    float GlowSpeed = 0.0f;
    float GlowMin = 0.0f, GlowMax = 1.0f;
    float GlowRange = 1.0f;
    std::shared_ptr<TSineCounter> GlowCounter = std::make_shared<TSineCounter>();
    std::shared_ptr<TGameImage> AlternativeImage;
    std::shared_ptr<TSineCounter> MiscSineCounter;
    float cx = 0.0f, cy = 0.0f;
    void (*AnimStoppedFunction)(TSprite* sprite) = nullptr;
    float ox = 0.0f, oy = 0.0f;
    std::shared_ptr<TSprite> AttachedSprite;
    int KillAttachedSprite = 1;

    virtual ~TSprite() = default;

    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    virtual void BoundsCheck();
    virtual void Centre();
    virtual void CentreX(float y);
    virtual void ClearRotation();
    virtual void ClearScale();
    virtual void ClearTransformations();
    static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x = 0.0f,
                                           float y = 0.0f);
    // A sprite showing the picture `file` (".png" added), centred on the screen when `centre`.
    static std::shared_ptr<TSprite> CreateFromFile(const std::string& file, float x, float y, int centre);
    virtual void DoDraw();
    virtual void Draw();
    virtual int DrawLight(float glow, float r = 1.0f, float g = 1.0f, float b = 1.0f,
                          const std::shared_ptr<TGameImage>& picture = nullptr);
    virtual void DrawNormal();
    virtual void DrawRounded();
    virtual void DrawShadow(const TGameImage* picture, int frame, int scrolled);
    virtual void DrawWithOffset();
    virtual int GetAnimFrame() const;
    virtual void GetSize();
    virtual float Height() const;
    virtual void Init();
    virtual void Kill();
    virtual int ManageAnim();
    virtual void ManageGlow();
    virtual void ManageRotation();
    virtual void ManageScale();
    virtual void Move();
    virtual void MoveAttachedSprite();
    virtual void MoveDown();
    virtual void MoveForward();
    virtual void MoveLeft();
    virtual void MoveOriginalCoords();
    virtual void MoveRight();
    virtual void MoveUp();
    virtual int OutOfBounds() const;
    virtual void RandomiseAnimPos();
    virtual void ScaleOriginalCoords();
    virtual void SetGlow(int mode, float glow, float speed = 0.0f, float min = 0.0f, float max = 1.0f);
    virtual void SetImage(const std::shared_ptr<TGameImage>& newImage);
    virtual void SetName(const std::string& text);
    virtual void SetPosition(float newX, float newY);
    virtual void SetScaleXY(float sx, float sy = 0.0f);
    virtual void SetShadow(int on, float offsetX = 3.0f, float offsetY = 3.0f, float alpha = 0.5f);
    virtual void SetupAnim(int frames, int ms, int dir = 0, int reverse = 0, int random = 0, int pingpong = 0,
                           int loop = 1);
    virtual void SetupRotation(float rotationSpeed, int ms, int loop = 0, int random = 0);
    virtual void SetupScale(float xs, float ys, int ms);
    virtual void Stop();
    virtual void StopAnim();
    virtual void StoreCentreCoords();
    virtual void StoreOriginalCoords();
    virtual float Width() const;

protected:
    // Frame and picture that a draw shows now.
    int DrawFrame() const;
    const TGameImage* DrawPicture() const;
    void DrawAt(float px, float py);
    // Ends a counted loop; true when the last loop has run.
    bool LastLoopEnded();
};
