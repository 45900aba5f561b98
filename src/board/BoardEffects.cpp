#include "board/BoardEffects.h"

void MatchSparkle(float, float, int) {}
void MatchRing(float, float, int) {}
void ChainBurst(float, float, int) {}
void ChainLinks(float, float, int) {}
void ShardBurst(float, float, int, int) {}
void PadlockDrop(float, float) {}
void ArmourDebris(float, float) {}
void BrickDebris(float, float) {}
void ScorePopup(float, float, int) {}
void WuzzetFall(float, float, int) {}
void ManageWuzzets() {}
