#pragma once
#include <memory>

#include "sprites/ParticleList.h"

class TGameImage;

// Lights that drift over the title picture: born now and then at random places, each
// circling slowly one way or the other while it fades in, glows and fades out.
class TFireflies {
public:
    static constexpr int BIRTH_CHANCE = 150;  // in 10000, per logic update

    std::shared_ptr<TGameImage> Image;
    TParticleList Particles;
    long long Born = 0;  // fireflies made so far

    // One logic update: perhaps a birth, then every firefly turns and moves.
    void Manage();
    // A firefly at a random place.
    void Create();
    void Draw();
    void Clear();
    int Count() const { return Particles.Count(); }
};
