#pragma once

class TGameImage;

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
