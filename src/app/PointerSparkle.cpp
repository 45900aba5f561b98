/*
 * Drops a spark into the pointer's particle list on a fixed rhythm, but only while the pointer has
 * moved since the last beat, and only as often as the detail setting allows.
 */
#include "app/PointerSparkle.h"

#include "app/Globals.h"
#include "app/MousePointer.h"
#include "resources/ProgramRandom.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "sprites/ParticleList.h"

void PointerSparkle(TMousePointer& mouse, int particlesPercent) {
    // These function-local statics are shared by every pointer passed in, and they are updated on
    // each beat even when no spark follows.
    static int lastX = -1, lastY = -1;
    mouse.SparkleCounter -= Delta;
    if (mouse.SparkleCounter > 0.0f) return;
    // Adding the period keeps the rhythm when a long frame overshoots. If the period is zero or
    // negative, the counter is reset to 1 so the next call does not fire again at once.
    mouse.SparkleCounter += static_cast<float>(mouse.SparkleLength);
    if (mouse.SparkleCounter <= 0.0f) mouse.SparkleCounter = 1.0f;
    const bool moved = mouse.X() != lastX || mouse.Y() != lastY;
    lastX = mouse.X();
    lastY = mouse.Y();
    if (!moved || !mouse.ParticleList) return;
    const auto* spark = Assets().Named("PARTICLE1");
    if (!spark) return;
    if (Rand(1, 100) > particlesPercent) return;
    auto p = mouse.ParticleList->AddNew(static_cast<float>(mouse.X()), static_cast<float>(mouse.Y()), *spark,
                                        static_cast<float>(Rnd(-0.3, 0.3)), static_cast<float>(Rnd(-0.2, 0.2)), 0.01f,
                                        600, 1, 1, static_cast<float>(Rnd(1, 4)), static_cast<float>(Rnd(0.4, 0.8)));
    // Red stays at full, while green and blue are drawn from their ranges.
    p->Color = TColor::Create(255, Rand(210, 255), Rand(120, 220));
}
