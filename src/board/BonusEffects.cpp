// The pictures the bonus items leave behind, each put into the board's effect layers.
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardEffects.h"
#include "board/BonusAnimation.h"
#include "board/Gem.h"
#include "media/Degrees.h"
#include "resources/Color.h"
#include "resources/GameImage.h"
#include "sprites/Particle.h"
#include "sprites/ParticleList.h"

namespace {
// Both read the bonus animation table and give 0 for any type outside the bonus range.
int ActivateFrames(int type) { return BonusAnimation(type).ActivateFrames; }
int ActivateMs(int type) { return BonusAnimation(type).ActivateMs; }
}  // namespace

// The count n is scaled by the particle setting. Each spark takes a random angle of 0–360 and a
// speed of 0.5–3.5, with x velocity sin·speed and y velocity −cos·speed, so angle 0 flies straight
// up. For example, angle 90 at speed 2 gives (2, 0).
void TBoard::StarBurst(float x, float y, int n) {
    const auto spark = BoardImage("particle11");
    if (!spark) return;
    for (int i = ScaledParticleCount(n); i > 0; --i) {
        const double angle = EffectsRandom.Rnd(0, 360), speed = EffectsRandom.Rnd(0.5, 3.5);
        auto p = SparkleParticles.AddNew(x, y, spark, static_cast<float>(SinDeg(angle) * speed),
                                         static_cast<float>(-CosDeg(angle) * speed), 0.01f, 1200, 1);
        p->ScaleX = p->ScaleY = static_cast<float>(EffectsRandom.Rnd(0.4, 1.0));
        // Gold and white, like the star itself.
        p->Color = TColor::Create(255, EffectsRandom.Rand(200, 255), EffectsRandom.Rand(80, 220));
    }
}

void TBoard::RowBlast(float x, float y) {
    const auto picture = BoardImage("bonus9activate");
    if (!picture) return;
    for (const int direction : {-1, 1}) {
        // Both blasts use the row bonus's activation strip; one moves at speed 3 to the right and
        // the other at 3 to the left.
        auto p = EffectParticles.AddNew(x, y, picture, 3.0f * direction, 0.0f);
        p->SetupAnim(ActivateFrames(BONUS_ROW), ActivateMs(BONUS_ROW), 0, 0, 0);
        if (direction < 0) {
            // Mirrored about its own cell, so both blasts start on the bonus.
            p->ScaleX = -1;
            p->x += static_cast<float>(picture->w);
        }
    }
}

void TBoard::StartTornado(float x) { Bonuses.AddNew(*this, x); }

// The picture is placed one gem width left and one gem height up, so it spans the 3 x 3 cells
// centred on the used cell. KillAfterAnim removes it once its activation strip has played.
void TBoard::PaintSplash(float x, float y) {
    const auto picture = BoardImage("Bonus12activate");
    if (!picture) return;
    auto p = EffectParticles.AddNew(x - TGem::w, y - TGem::h, picture);
    p->SetupAnim(ActivateFrames(BONUS_PAINT), ActivateMs(BONUS_PAINT), 0, 0, 0, 0, 0);
    p->KillAfterAnim = 1;
}
