#pragma once
#include "sprites/SpriteHost.h"

class TGame;

// The sprites' view of the application: its "Particles" setting (the view never scrolls).
class TGameSpriteHost : public TSpriteHost {
public:
    explicit TGameSpriteHost(TGame& game) : game_(game) {}

    int ParticlePercent() override;

private:
    TGame& game_;
};
