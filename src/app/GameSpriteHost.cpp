/*
 * Gives sprites the game's Particles setting, read anew on every call.
 */
#include "app/GameSpriteHost.h"

#include "app/Game.h"

int TGameSpriteHost::ParticlePercent() { return game_.Settings.Particles; }
