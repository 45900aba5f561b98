#pragma once
#include <memory>
#include <vector>

#include "sprites/Particle.h"

// Owns a set of particles and drives and draws them in one call. Particles made by AddNew
// come from a pool of finished ones, so that steady effects do not allocate.
class TParticleList {
public:
    TParticleList() = default;
    TParticleList(const TParticleList&) = delete;
    TParticleList& operator=(const TParticleList&) = delete;
    virtual ~TParticleList();

    std::shared_ptr<TParticle> AddNew(float x, float y, const std::shared_ptr<TGameImage>& image, float dx = 0.0f,
                                      float dy = 0.0f, float ygravity = 0.0f, float fadeMs = 0.0f,
                                      int lightBlend = 0, int rotate = 0, float rotationSpeed = 0.0f,
                                      float scale = 1.0f, float scaleSpeed = 0.0f, int lifeMs = 0,
                                      int atFront = 0);
    // Takes in a particle made elsewhere (a subclass, say).
    void Add(const std::shared_ptr<TParticle>& particle, int atFront = 0);
    void Remove(TParticle* particle);
    void Clear();

    void Draw();
    void Move();
    void Animate();
    void Manage();
    void FadeAll(int ms);
    void SetUseAlpha(int value);
    void SetBaseScale(float sx, float sy);
    void EnableUpdateOriginalCoords();
    void ScaleCoords();
    void AddOffsets(float dx, float dy);
    void ProcessScale(float sx, float sy, float ox, float oy);

    int Count() const;  // live particles
    // Live particles in order (finished ones already left).
    template <typename F>
    void ForEach(F&& f) {
        Iterate([&](TParticle& p) { f(p); });
    }
    std::shared_ptr<TParticle> At(int index) const;

    void Reserve(int count);

private:
    template <typename F>
    void Iterate(F&& f);
    void Compact();

    std::vector<std::shared_ptr<TParticle>> items_;    // in drawing order; null = removed
    std::vector<std::shared_ptr<TParticle>> pending_;  // added while iterating
    std::vector<int> pendingFront_;
    std::vector<std::shared_ptr<TParticle>> pool_;     // finished particles for reuse
    std::size_t poolStable_ = 0;  // pool entries that predate the pass in progress
    int iterating_ = 0;
    int removed_ = 0;
};

// Emits particles over time through a callback.
class TParticleGenerator {
public:
    int Active = 1;
    float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f;
    int Qty = 0;  // calls still to make
    float Interval = 0.0f, IntervalCounter = 0.0f;
    void (*MakeParticleFunction)(TParticleGenerator* generator) = nullptr;
    int Data1 = 0, Data2 = 0;

    static std::shared_ptr<TParticleGenerator> Create(float x, float y, int qty, int intervalMs,
                                                      void (*makeFunction)(TParticleGenerator*), int data1 = 0,
                                                      int data2 = 0, int makeNow = 1);
    // -1 inactive, 1 when it has just made its last call, else 0.
    int Manage();
};

class TParticleGeneratorList {
public:
    std::vector<std::shared_ptr<TParticleGenerator>> Generators;

    std::shared_ptr<TParticleGenerator> Add(float x, float y, int qty, int intervalMs,
                                            void (*makeFunction)(TParticleGenerator*));
    void Manage();
};

// The player's particle detail: n scaled by the particle setting's percent, truncated.
int ScaledParticleCount(int n);
