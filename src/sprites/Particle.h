#pragma once
#include <memory>
#include <vector>

#include "sprites/Sprite.h"

class TParticle;
class TParticleList;
class TParticleGenerator;

// One timed stage of a particle's life; FadeInMS..FadeMS are milliseconds.
class TParticlePhase {
public:
    float Length = 0.0f;  // ticks
    int Hidden = 0;
    float dx = 0.0f, dy = 0.0f;
    int SetCoords = 0;
    float SetX = 0.0f, SetY = 0.0f;
    float xgravity = 0.0f, ygravity = 0.0f;
    float FadeInMS = 0.0f, FadeSustainMS = 0.0f, FadeMS = 0.0f;
    int DoRotate = 0;
    float RotationSpeed = 0.0f;
    int SetAngle = 0;
    float Angle = 0.0f;
    int DoScale = 0, DoScale2 = 0;
    float ScaleSpeed = 0.0f, ScaleXSpeed = 0.0f, ScaleYSpeed = 0.0f;
    float Scale = 0.0f, ScaleX = 0.0f, ScaleY = 0.0f;
    float Alpha = -1.0f;  // -1: leave the alpha alone
    void (*UserFunction)(TParticle* particle) = nullptr;

    void SetFade(float inMs, float sustainMs, float outMs);
};

// A sprite that moves, fades, spins and scales by itself and leaves its list when done.
class TParticle : public TSprite {
public:
    TParticleList* Particles = nullptr;  // the owning list
    int Hidden = 0;
    float LifeCounter = 0.0f;  // ticks left; 0 unlimited
    float FadeIn = 0.0f;
    float FadeSustainCounter = 0.0f;
    float FadeCounter = 0.0f;
    float FadeInLength = 0.0f, FadeLength = 0.0f;
    float InitialAlpha = 1.0f;
    int DoLightBlend = 0;
    int DoRotate = 0;  // 1 clockwise, -1 anticlockwise
    int DoScale = 0;
    int Data1 = 0, Data2 = 0, Data3 = 0;
    std::shared_ptr<void> DataObject;
    float FloatData1 = 0.0f;
    std::shared_ptr<std::vector<std::shared_ptr<TParticlePhase>>> PhaseList;
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0.0f;
    int NoOutOfBounds = 0;
    int KillOnFade = 1;
    int KillAfterAnim = 0;
    int KillOnDestinationReached = 0;
    float DelayCounter = 0.0f;
    void (*DelayFinished)(TParticle* particle) = nullptr;
    int UpdateOriginalCoords = 0;
    void (*UserMove)(TParticle* particle) = nullptr;
    void (*DestinationReached)(TParticle* particle) = nullptr;
    int DestX = 0, DestY = 0;
    void (*UserKill)(TParticle* particle) = nullptr;
    std::shared_ptr<TParticleGenerator> ParticleGenerator;
    std::shared_ptr<TParticle> AttachedParticle;
    int KillAttachedParticle = 1;

    static std::shared_ptr<TParticle> CreateSpecial(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                    float dx, float dy, float ygravity, float fadeMs,
                                                    int lightBlend = 0, int rotate = 0, float rotationSpeed = 0.0f,
                                                    float scale = 1.0f, float scaleSpeed = 0.0f, int lifeMs = 0);
    // The set-up of CreateSpecial on an existing (fresh or recycled) particle.
    void Setup(const std::shared_ptr<TGameImage>& image, float x, float y, float dx, float dy, float ygravity,
               float fadeMs, int lightBlend, int rotate, float rotationSpeed, float scale, float scaleSpeed,
               int lifeMs);
    virtual void SetDelay(int ms);
    virtual std::shared_ptr<TParticlePhase> AddPhase(int ms);
    virtual void StartPhases();
    virtual void ApplyPhase(const std::shared_ptr<TParticlePhase>& phase);
    virtual void SetFade(int fadeInMs, int sustainMs, int fadeOutMs, float initialAlpha = -1.0f);
    virtual int ManagePhases();
    virtual void KillPhases();
    virtual void StopAtDestination();

    void Move() override;  // one logic update (see MoveParticle)
    int MoveParticle();    // 0 when the particle was killed, else 1
    void Draw() override;
    int DrawParticle();    // 0 when nothing was drawn
    void Kill() override;

    // Back to a newly made particle, keeping the objects that can be reused.
    void ResetForReuse();

private:
    friend class TParticleList;
    void CallPhaseFunction();
    int phaseIndex_ = -1;  // of CurrentPhase in PhaseList
    int listIndex_ = -1;   // slot in the owning list
};
