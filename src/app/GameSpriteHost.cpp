#include "app/GameSpriteHost.h"

#include "app/Game.h"

const std::string& TGameSpriteHost::ImagePath() { return game_.ImagePath; }
int TGameSpriteHost::ParticlePercent() { return game_.Particles; }
float TGameSpriteHost::ScrollX() { return game_.ScrollX; }
float TGameSpriteHost::ScrollY() { return game_.ScrollY; }
