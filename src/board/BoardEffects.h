#pragma once

#include "sprites/ParticleList.h"

class TGameImage;

// The particle lists of the board, one per drawing layer, run and drawn by the game screen.
extern TParticleList DebrisParticles, SparkleParticles, EffectParticles, WuzzetParticles, ScoreParticles;
// Looks up the effect and score pictures (once the image bank is loaded).
void LoadBoardEffects();
void ClearBoardParticles();
// The creatures' ground line and the picture swap when they land.
constexpr float WUZZET_GROUND_Y = 500.0f;

// The particle effects of the board: sparks, rings, shards, chain pieces, brick debris and
// score pictures, each put into its shared particle list.
void MatchSparkle(float x, float y, int n);
void MatchRing(float x, float y, int n);
void ChainBurst(float x, float y, int n);
void ChainLinks(float x, float y, int n);
void ShardBurst(float x, float y, int colour, int n);
void PadlockDrop(float x, float y);
void ArmourDebris(float x, float y);
void BrickDebris(float x, float y);
// picture: 0..7 for "score10".."score80", 8 for "score100".
void ScorePopup(float x, float y, int picture);
// A freed creature falls from the gem's centre; its colour and running direction ride along.
void WuzzetFall(float centreX, float centreY, int colour);
// The creatures that have landed run along the ground line and off the screen.
void ManageWuzzets();
