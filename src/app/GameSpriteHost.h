#pragma once
#include "sprites/SpriteHost.h"

class TGame;

// The sprites' view of the application: its "Particles" setting and scroll.
class TGameSpriteHost : public TSpriteHost {
public:
    explicit TGameSpriteHost(TGame& game) : game_(game) {}

    int ParticlePercent() override;
    float ScrollX() override;
    float ScrollY() override;

private:
    TGame& game_;
};
