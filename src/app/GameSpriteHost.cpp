#include "app/GameSpriteHost.h"

#include "app/Game.h"

int TGameSpriteHost::ParticlePercent() { return game_.Settings.Particles; }
float TGameSpriteHost::ScrollX() { return game_.ScrollX; }
float TGameSpriteHost::ScrollY() { return game_.ScrollY; }
