/*
 * Runs a sprite's per-update state and its draws. Frame animation moves AnimCounter, in logic
 * ticks, between 0 and AnimLength, up or down as AnimCounterDir and AnimReverse combine, then
 * bounces, wraps or clamps at the ends and derives the shown frame from it. Movement, scale,
 * rotation and glow advance by the logic clock's Delta. Each draw sets scale, rotation, alpha and
 * tint, draws any shadow and then the image, and resets them to defaults.
 */
#include "resources/Assets.h"
#include "sprites/Sprite.h"

#include <cmath>

#include "media/Graphics.h"
#include "resources/ProgramRandom.h"
#include "media/Degrees.h"
#include "persistence/GameText.h"
#include "resources/Color.h"
#include "resources/GameImage.h"
#include "resources/LogicClock.h"
#include "resources/LogicalScreen.h"
#include "sprites/AnimMath.h"
#include "sprites/SpriteHost.h"
#include "resources/ResourceRegistry.h"

// --- Animation bounds ---

bool TSprite::LastLoopEnded() {
    // A LoopCount of 0 means endless looping and gives false; with LoopCount 2 the first wrap
    // leaves 1, and the second leaves 0, clears Loop and returns true.
    if (LoopCount > 0) {
        --LoopCount;
        if (LoopCount == 0) {
            Loop = 0;
            return true;
        }
    }
    return false;
}

int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0.0f) return 0;
    if (PingPong) {
        // Reflected at 0 and moved one frame back in; the clock now runs away from 0.
        AnimCounter = -AnimCounter + FrameLength;
        // For either base direction this flag value makes ManageAnim count up next.
        AnimReverse = AnimCounterDir == 0 ? 1 : 0;
        // Kept above 0 so DrawFrame still shows an animation frame rather than ImageFrame.
        if (AnimCounter == 0.0f) AnimCounter = 0.01f;
        return 1;
    }
    if (Loop) {
        // On the last loop the counter is pinned just above 0 and the callback is skipped; with
        // Loop now 0, later downward updates take the clamp branch and call it.
        if (LastLoopEnded()) {
            AnimCounter = 0.01f;
            return 1;
        }
        // Wraps round: AnimLength 60 and a counter of -2 give 58.
        AnimCounter += AnimLength;
    } else {
        AnimCounter = 0.01f;
    }
    if (AnimStoppedFunction) AnimStoppedFunction(this);
    return 1;
}

int TSprite::AnimBoundsCheckUpper() {
    if (AnimCounter < AnimLength) return 0;
    if (PingPong) {
        // Reflects the overshoot and steps one frame back in: AnimLength 60, FrameLength 10 and a
        // counter of 62 give 48.
        AnimCounter = AnimLength - (AnimCounter - AnimLength) - FrameLength;
        // For either base direction this flag value makes ManageAnim count down next.
        AnimReverse = AnimCounterDir == 0 ? 0 : 1;
        return 1;
    }
    if (Loop) {
        if (LastLoopEnded()) {
            AnimCounter = static_cast<float>(AnimLength);
            return 1;
        }
        AnimCounter -= AnimLength;
    } else {
        AnimCounter = static_cast<float>(AnimLength);
    }
    if (AnimStoppedFunction) AnimStoppedFunction(this);
    return 1;
}

int TSprite::GetAnimFrame() const {
    return AnimFrame(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
}

int TSprite::ManageAnim() {
    // With fewer than 2 frames nothing steps, frame is left alone and 0 is returned.
    if (FramesTotal < 2) return 0;
    // Counts up for direction 1 without reverse or direction 0 with reverse; the other two pairs
    // count down.
    const bool up = (AnimCounterDir == 1 && AnimReverse == 0) || (AnimCounterDir == 0 && AnimReverse == 1);
    int result;
    if (up) {
        AnimCounter += LogicClock().Delta;
        result = AnimBoundsCheckUpper();
    } else {
        AnimCounter -= LogicClock().Delta;
        result = AnimBoundsCheckLower();
    }
    frame = GetAnimFrame();
    return result;
}

void TSprite::RandomiseAnimPos() { AnimCounter = static_cast<float>(Rnd(0.01, AnimLength)); }

void TSprite::SetupAnim(int frames, int ms, int dir, int reverse, int random, int pingpong, int loop) {
    frame = 0;
    FramesTotal = frames;
    // AnimLength is in logic ticks and FrameLength is ticks per frame, e.g. 60 ticks over 6 frames
    // gives 10; 0 frames gives 0 instead of dividing by zero.
    AnimLength = static_cast<int>(LogicClock().TicksForMs(ms));
    AnimCounterDir = dir;
    AnimReverse = reverse;
    PingPong = pingpong;
    FrameLength = frames != 0 ? static_cast<float>(AnimLength) / frames : 0.0f;
    Loop = loop;
    // Unless randomised, the counter starts at the end it moves away from: AnimLength when
    // counting down, 0.01 or 0 when counting up.
    if (random) RandomiseAnimPos();
    else if (dir == 0) AnimCounter = reverse ? 0.01f : static_cast<float>(AnimLength);
    else AnimCounter = reverse ? static_cast<float>(AnimLength) : 0.0f;
}

void TSprite::StopAnim() {
    // A counter of 0 makes DrawFrame fall back to ImageFrame, and one frame makes ManageAnim
    // return early.
    AnimCounter = 0.0f;
    FramesTotal = 1;
}

// --- Geometry and set-up ---

void TSprite::BoundsCheck() {
    if (x < w2) x = w2;
    if (x > ScreenWidth - w2) x = ScreenWidth - w2;
    if (y < h2) y = h2;
    if (y > ScreenHeight - h2) y = ScreenHeight - h2;
}

void TSprite::Centre() {
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(ScreenHeight / 2);
}

void TSprite::CentreX(float newY) {
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = newY;
}

void TSprite::ClearRotation() { Rotation = 0.0f; }
void TSprite::ClearScale() { ScaleX = ScaleY = 1.0f; }
void TSprite::ClearTransformations() {
    ClearScale();
    ClearRotation();
}

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& newImage, float newX, float newY) {
    auto sprite = std::make_shared<TSprite>();
    sprite->SetImage(newImage);
    sprite->SetPosition(newX, newY);
    return sprite;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float newX, float newY, int centre) {
    const auto picture = Assets().Picture(TAssetRequest::Picture(file + ".png"));
    auto sprite = Create(picture, newX, newY);
    if (centre) sprite->SetPosition(static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    return sprite;
}

void TSprite::GetSize() {
    if (!image) return;
    w = image->w;
    h = image->h;
    w2 = image->w2;
    h2 = image->h2;
}

float TSprite::Height() const { return h * ScaleY; }
float TSprite::Width() const { return w * ScaleX; }
void TSprite::Init() {}

void TSprite::Kill() {
    // The attached sprite is killed too only when KillAttachedSprite is 1; the link is dropped
    // either way.
    if (AttachedSprite) {
        if (KillAttachedSprite == 1) AttachedSprite->Kill();
        AttachedSprite.reset();
    }
}

void TSprite::SetImage(const std::shared_ptr<TGameImage>& newImage) {
    image = newImage;
    GetSize();
}

void TSprite::SetName(const std::string& text) { name = UpperCase(text); }

void TSprite::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

void TSprite::SetScaleXY(float sx, float sy) {
    ScaleX = sx;
    ScaleY = sy != 0.0f ? sy : sx;
}

void TSprite::SetShadow(int on, float offsetX, float offsetY, float alpha) {
    Shadow = on;
    ShadowX = offsetX;
    ShadowY = offsetY;
    ShadowAlpha = alpha;
}

void TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
}

void TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
}

void TSprite::ScaleOriginalCoords() {
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
}

// --- Movement ---

void TSprite::Move() {
    // The position uses the velocity at the start of the update.
    x += dx * LogicClock().Delta;
    y += dy * LogicClock().Delta;
    if (xgravity != 0.0f) dx += xgravity * LogicClock().Delta;
    if (ygravity != 0.0f) dy += ygravity * LogicClock().Delta;
}

void TSprite::MoveOriginalCoords() {
    // Same integration as Move but on ox and oy, which ScaleOriginalCoords maps through the base
    // scale into x and y.
    ox += dx * LogicClock().Delta;
    oy += dy * LogicClock().Delta;
    if (xgravity != 0.0f) dx += xgravity * LogicClock().Delta;
    if (ygravity != 0.0f) dy += ygravity * LogicClock().Delta;
}

void TSprite::MoveAttachedSprite() {
    if (!AttachedSprite) return;
    // Carries the attached sprite by this sprite's velocity only; gravity and the attached
    // sprite's own dx and dy are not applied here.
    AttachedSprite->x += dx * LogicClock().Delta;
    AttachedSprite->y += dy * LogicClock().Delta;
}

void TSprite::MoveForward() {
    // Rotation 0 moves toward negative y and 90 toward positive x: speed 2 at 90 degrees gives dx
    // 2 and dy about 0.
    dx = static_cast<float>(SinDeg(Rotation)) * speed;
    dy = -static_cast<float>(CosDeg(Rotation)) * speed;
    Move();
}

void TSprite::MoveLeft() {
    x -= xspeed * LogicClock().Delta;
    BoundsCheck();
}

void TSprite::MoveRight() {
    x += xspeed * LogicClock().Delta;
    BoundsCheck();
}

void TSprite::MoveUp() {
    y -= yspeed * LogicClock().Delta;
    BoundsCheck();
}

void TSprite::MoveDown() {
    y += yspeed * LogicClock().Delta;
    BoundsCheck();
}

void TSprite::Stop() { dx = dy = 0.0f; }

int TSprite::OutOfBounds() const {
    const bool mid = image && image->midhandled;
    // A mid-handled sprite counts as out only when more than w2 or h2 past an edge; otherwise x
    // and y are tested as the top-left corner against -w, -h and the screen size.
    if (mid) return (x < -w2 || x > ScreenWidth + w2 || y < -h2 || y > ScreenHeight + h2) ? 1 : 0;
    return (x < -w || x > ScreenWidth || y < -h || y > ScreenHeight) ? 1 : 0;
}

// --- Scale, rotation, glow ---

void TSprite::SetupScale(float xs, float ys, int ms) {
    ScaleXSpeed = xs;
    ScaleYSpeed = ys;
    ScaleLength = static_cast<int>(LogicClock().TicksForMs(ms));
    ScaleCounter = static_cast<float>(ScaleLength);
}

void TSprite::ManageScale() {
    // The timed scale runs for about ScaleLength ticks and is not clamped, so the end scale is the
    // start plus speed times those ticks.
    if (ScaleCounter <= 0.0f) return;
    ScaleCounter -= LogicClock().Delta;
    ScaleX += ScaleXSpeed * LogicClock().Delta;
    ScaleY += ScaleYSpeed * LogicClock().Delta;
}

void TSprite::SetupRotation(float rotationSpeed, int ms, int loop, int random) {
    RotationSpeed = rotationSpeed;
    if (loop) {
        RotationLoop = 1;
        if (random) Rotation = static_cast<float>(Rnd(0.0, 360.0));
    } else {
        RotationLength = static_cast<int>(LogicClock().TicksForMs(ms));
        RotationCounter = static_cast<float>(RotationLength);
    }
}

void TSprite::ManageRotation() {
    if (RotationLoop) {
        Rotation += RotationSpeed * LogicClock().Delta;
        if (Rotation >= 360.0f) Rotation -= 360.0f;
        if (Rotation < 0.0f) Rotation += 360.0f;
    } else if (RotationCounter > 0.0f) {
        RotationCounter -= LogicClock().Delta;
        Rotation += RotationSpeed * LogicClock().Delta;
    }
}

void TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = min;
    GlowMax = max;
    GlowRange = max - min;
    // Mode 3 reuses or creates the sine counter and runs it round 0 to 360 degrees at glowSpeed
    // per tick.
    if (mode == 3) {
        if (!GlowCounter) GlowCounter = std::make_shared<TSineCounter>();
        GlowCounter->Init(0.0f, 360.0f, glowSpeed, 0);
    }
}

void TSprite::ManageGlow() {
    if (GlowMode == 2) {
        if (Glow > 0.0f) {
            Glow -= GlowSpeed * LogicClock().Delta;
            if (Glow < 0.0f) Glow = 0.0f;
        }
    } else if (GlowMode == 3 && GlowCounter) {
        GlowCounter->Manage();
        // The absolute sine gives two pulses per turn: GlowMin 0.2, GlowMax 1.0 and an angle of 30
        // give 0.2 + 0.8 × 0.5 = 0.6.
        Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
    }
}

// --- Drawing ---

int TSprite::DrawFrame() const { return AnimCounter > 0.0f ? GetAnimFrame() : ImageFrame; }

const TGameImage* TSprite::DrawPicture() const {
    return AlternativeImage ? AlternativeImage.get() : image.get();
}

void TSprite::Draw() {
    DoDraw();
    // The glow is a second, additive pass of the same sprite through DrawLight.
    if (GlowMode > 0) DrawLight(Glow, 1.0f, 1.0f, 1.0f, nullptr);
}

void TSprite::DoDraw() {
    if (!visible) return;
    SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    SetRotation(Rotation);
    if (UseAlpha) SetAlpha(Alpha);
    if (Color) Color->ApplyNoAlpha();
    if (RoundCoords == 1) DrawRounded();
    else DrawNormal();
    SetScale(1.0f, 1.0f);
    SetRotation(0.0f);
    if (UseAlpha) SetAlpha(1.0f);
    if (Color) SetColor(255, 255, 255);
}

void TSprite::DrawAt(float px, float py) {
    const TGameImage* picture = DrawPicture();
    const int f = DrawFrame();
    // The shadow is drawn before the image so the image covers it; 0 means no scroll offset.
    DrawShadow(picture, f, 0);
    if (picture && picture->image) DrawImage(picture->image, px, py, f);
}

void TSprite::DrawNormal() {
    DrawAt(UseOffset ? x + offx : x, UseOffset ? y + offy : y);
}

void TSprite::DrawRounded() {
    const float px = UseOffset ? x + offx : x;
    const float py = UseOffset ? y + offy : y;
    // Rounds halves upward: 10.5 becomes 11 and -10.5 becomes -10.
    DrawAt(std::floor(px + 0.5f), std::floor(py + 0.5f));
}

void TSprite::DrawShadow(const TGameImage* picture, int f, int scrolled) {
    if (!Shadow || !picture || !picture->image) return;
    int r, g, b;
    GetColor(r, g, b);
    SetColor(0, 0, 0);
    // The shadow fades with the sprite: ShadowAlpha 0.5 and Alpha 0.8 give 0.4.
    SetAlpha(ShadowAlpha * Alpha);
    float px = x + ShadowX, py = y + ShadowY;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    if (scrolled == 1) {
        px -= SpriteHost().ScrollX();
        py -= SpriteHost().ScrollY();
    }
    DrawImage(picture->image, px, py, f);
    if (Color) Color->ApplyNoAlpha();
    else SetColor(r, g, b);
    SetAlpha(Alpha);
}

int TSprite::DrawLight(float glow, float r, float g, float b, const std::shared_ptr<TGameImage>& picture) {
    if (!visible) return 0;
    SetBlend(LIGHTBLEND);
    // Glow scales each channel: glow 0.5 with r, g and b at 1 gives 127 each after truncation.
    SetColor(static_cast<int>(255 * glow * r), static_cast<int>(255 * glow * g), static_cast<int>(255 * glow * b));
    AlternativeImage = picture;
    DoDraw();
    AlternativeImage.reset();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    return 1;
}

// Draws shifted by the host's scroll; unlike DoDraw it checks neither visible nor Color and never
// rounds.
void TSprite::DrawWithOffset() {
    SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    SetRotation(Rotation);
    if (UseAlpha) SetAlpha(Alpha);
    const TGameImage* picture = DrawPicture();
    const int f = DrawFrame();
    DrawShadow(picture, f, 1);
    float px = x - SpriteHost().ScrollX(), py = y - SpriteHost().ScrollY();
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    if (picture && picture->image) DrawImage(picture->image, px, py, f);
    SetScale(1.0f, 1.0f);
    SetRotation(0.0f);
    if (UseAlpha) SetAlpha(1.0f);
}
