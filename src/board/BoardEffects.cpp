/*
 * Spawns and drives the board's particle effects: sparkles, puffs, chain links, shards, padlock
 * drops, armour and brick debris, score popups and the falling, running creatures. Each effect
 * reads its picture from the board's Art and returns at once when that picture is null, so a board
 * without art draws nothing; random values come from the board's EffectsRandom. Creature particles
 * need ManageWuzzets on each update to move, land and switch to their running picture.
 */
#include "board/BoardEffects.h"

#include <array>
#include <string>

#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/Gem.h"
#include "rules/SeededRandom.h"
#include "media/Degrees.h"
#include "resources/Color.h"
#include "resources/GameImage.h"

namespace {
float Rndf(TRandom& random, double lo, double hi) { return static_cast<float>(random.Rnd(lo, hi)); }

// A particle thrown from (x, y) in a random direction at a random speed.
std::shared_ptr<TParticle> Burst(TRandom& random, TParticleList& list, const std::shared_ptr<TGameImage>& image,
                                 float x, float y, double minSpeed, double maxSpeed, int fadeMs, int light) {
    // Angle 0 points up the screen: the velocity is (sin a, -cos a) times speed, so a = 90 with
    // speed 2 gives dx = 2, dy = 0, and a = 180 gives dy = +2, downward.
    const double angle = random.Rnd(0, 360), speed = random.Rnd(minSpeed, maxSpeed);
    return list.AddNew(x, y, image, static_cast<float>(SinDeg(angle) * speed), static_cast<float>(-CosDeg(angle) * speed),
                       0.0f, static_cast<float>(fadeMs), light);
}

void Debris(TRandom& random, TParticleList& list, const std::shared_ptr<TGameImage>& image, float x, float y,
            double minSpin, double maxSpin) {
    if (!image) return;
    // Pieces fly sideways at -1..1 and upward at -1..-0.2; the sign of dx also chooses the -1 or 1
    // passed before the spin value, so the turn follows the side the piece flies to.
    const float dx = Rndf(random, -1, 1);
    list.AddNew(x, y, image, dx, Rndf(random, -1, -0.2), 0.04f, 1500, 0, dx < 0 ? -1 : 1,
                Rndf(random, minSpin, maxSpin));
}
}  // namespace

void TBoard::ClearParticles() {
    for (auto* list : {&DebrisParticles, &SparkleParticles, &EffectParticles, &WuzzetParticles, &ScoreParticles})
        list->Clear();
}

void TBoard::MatchSparkle(float x, float y, int n) {
    if (!Art.Spark) return;
    for (int i = ScaledParticleCount(n); i > 0; --i) {
        auto p = Burst(EffectsRandom, SparkleParticles, Art.Spark, x, y, 0.5, 3, 1000, 0);
        // Each sparkle gets its own random colour, every channel between 100 and 255, so none
        // comes out dark.
        p->Color = TColor::Create(EffectsRandom.Rand(100, 255), EffectsRandom.Rand(100, 255), EffectsRandom.Rand(100, 255));
    }
}

void TBoard::MatchRing(float x, float y, int n) {
    if (!Art.Puff) return;
    for (int i = ScaledParticleCount(n); i > 0; --i) {
        auto p = Burst(EffectsRandom, SparkleParticles, Art.Puff, x, y, 0.1, 0.4, 500, 1);
        // Puffs start at half size and grow by 0.01 per step while they fade over 500 ms.
        p->ScaleX = p->ScaleY = 0.5f;
        p->ScaleXSpeed = p->ScaleYSpeed = 0.01f;
        p->DoScale = 1;
    }
}

void TBoard::ChainBurst(float x, float y, int n) {
    if (!Art.Spark) return;
    for (int i = ScaledParticleCount(n); i > 0; --i) Burst(EffectsRandom, SparkleParticles, Art.Spark, x, y, 0.5, 3, 1000, 0);
}

void TBoard::ChainLinks(float x, float y, int n) {
    if (!Art.ChainLink) return;
    for (int i = ScaledParticleCount(n); i > 0; --i) {
        auto p = Burst(EffectsRandom, EffectParticles, Art.ChainLink, x, y, 0.5, 2, 1000, 0);
        p->ygravity = 0.02f;
        // Nine frames, matching the 9-frame 20 x 20 particlechainlink strip; the links also fall
        // under a gravity of 0.02.
        p->SetupAnim(9, 500, 0, 0, 1);
    }
}

void TBoard::ShardBurst(float x, float y, int colour, int) {
    if (colour < 1 || colour > 7 || !Art.ShardImages[colour]) return;
    const auto& picture = Art.ShardImages[colour];
    // Four shards fly out diagonally at speed 1.5: -135 goes down-left, 135 down-right, 45
    // up-right and -45 up-left (45 gives dx ≈ 1.06, dy ≈ -1.06). The fourth parameter is not read.
    for (const double angle : {-135.0, 135.0, 45.0, -45.0}) {
        auto p = EffectParticles.AddNew(x, y, picture, static_cast<float>(SinDeg(angle) * 1.5),
                                        static_cast<float>(-CosDeg(angle) * 1.5), 0.0f, 600);
        // A single-frame shard picture is not animated.
        if (picture->FrameCount() > 1) p->SetupAnim(picture->FrameCount(), 600, 0, 0, 0);
    }
}

void TBoard::PadlockDrop(float x, float y) {
    // The padlock is tossed up and to the left, dx between -1 and -0.5.
    if (Art.LockImage) EffectParticles.AddNew(x, y, Art.LockImage, Rndf(EffectsRandom, -1, -0.5), -1.0f, 0.04f);
}

void TBoard::ArmourDebris(float x, float y) {
    // One large armour piece spinning at 1..2 and two smaller pieces spinning faster, at 1.5..3.
    Debris(EffectsRandom, DebrisParticles, Art.ArmourMid, x, y, 1, 2);
    Debris(EffectsRandom, DebrisParticles, Art.ArmourPiece, x, y, 1.5, 3);
    Debris(EffectsRandom, DebrisParticles, Art.ArmourPiece, x, y, 1.5, 3);
}

void TBoard::BrickDebris(float x, float y) {
    for (int i = 0; i < 4; ++i) Debris(EffectsRandom, DebrisParticles, Art.BrickMid, x, y, 2, 2);
}

void TBoard::ScorePopup(float x, float y, int picture) {
    // Indexes 0..8 as filled in TBoardArt::From; any other index or a missing picture shows
    // nothing.
    if (picture < 0 || picture > 8 || !Art.ScorePictures[picture]) return;
    ScoreParticles.AddNew(x, y, Art.ScorePictures[picture], 0.0f, -0.1f, 0.0f, 800, 1);
}

void TBoard::WuzzetFall(float centreX, float centreY, int colour) {
    const auto& picture = Art.WuzzetFallingImages[colour];
    if (!picture) return;
    auto p = WuzzetParticles.AddNew(centreX, centreY, picture, 0.0f, 0.02f, 0.02f);
    p->SetupAnim(23, 500, 0, 0, 1);
    p->Data1 = colour;
    // It runs toward the nearer side of the screen once it lands.
    p->Data2 = centreX + picture->w / 2.0f >= 400 ? 1 : -1;
    if (p->Data2 < 0) p->ScaleX = -1;
}

void TBoard::ManageWuzzets() {
    // Few creatures run at a time; from the back, so one that leaves does not shift the rest.
    for (int i = WuzzetParticles.Count() - 1; i >= 0; --i) {
        const std::shared_ptr<TParticle> particle = WuzzetParticles.At(i);
        if (!particle) continue;
        TParticle& p = *particle;
        p.Move();
        if (!p.active) continue;
        // Data3 marks a creature that has landed, so this runs once per creature: it is snapped to
        // the ground, given its run speed from Data2 and stops falling, then takes the running
        // picture of its colour when that is held.
        if (!p.Data3 && p.y >= WUZZET_GROUND_Y) {
            p.Data3 = 1;
            p.y = WUZZET_GROUND_Y;
            p.dx = static_cast<float>(p.Data2);
            p.dy = 0;
            p.ygravity = 0;
            if (p.Data1 >= 1 && p.Data1 <= 7 && Art.WuzzetRunningImages[p.Data1])
                p.SetImage(Art.WuzzetRunningImages[p.Data1]);
        }
        p.ManageAnim();
    }
}
