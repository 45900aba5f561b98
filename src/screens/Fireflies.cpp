/*
 * Creates firefly particles at random places on the screen and steers each one along a slowly
 * curving path through its own move callback. Manage is meant to run once per logic update: it
 * rolls for a birth, then has the particle list manage every firefly. Create does nothing until
 * Image is set.
 */
#include "screens/Fireflies.h"

#include <cmath>

#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/ProgramRandom.h"
#include "media/Degrees.h"
#include "sprites/Particle.h"

namespace {
constexpr float SPEED = 0.1f;  // pixels per logic update

// Heading (degrees) in FloatData1, turning direction (+1 / -1) in Data1.
void Drift(TParticle* p) {
    // The heading turns by Delta degrees per update in the chosen direction. It is wrapped back
    // into 0..360 so it never grows without bound.
    p->FloatData1 += static_cast<float>(p->Data1) * Delta;
    if (p->FloatData1 >= 360.0f) p->FloatData1 -= 360.0f;
    if (p->FloatData1 < 0.0f) p->FloatData1 += 360.0f;
    p->x += SPEED * static_cast<float>(SinDeg(p->FloatData1)) * Delta;
    p->y += SPEED * static_cast<float>(CosDeg(p->FloatData1)) * Delta;
}
}  // namespace

void TFireflies::Manage() {
    // Rand(1, 10000) < 150 holds for 149 of the 10000 values, so a birth happens in about 1.5% of
    // updates.
    if (Rand(1, 10000) < BIRTH_CHANCE) Create();
    Particles.Manage();
}

void TFireflies::Create() {
    if (!Image) return;
    ++Born;
    const float size = static_cast<float>(Rnd(0.3, 1.0));
    const auto p = Particles.AddNew(static_cast<float>(Rand(0, ScreenWidth)), static_cast<float>(Rand(0, ScreenHeight)),
                                    Image, 0.0f, 0.0f, 0.0f, 0.0f, 1, 0, 0.0f, size);
    p->NoOutOfBounds = 1;
    // Each firefly turns one way for its whole life: clockwise or counter-clockwise, picked
    // evenly.
    p->Data1 = Rand(0, 1) ? 1 : -1;
    p->FloatData1 = static_cast<float>(Rand(0, 359));
    p->SetFade(Rand(800, 1200), Rand(300, 700), Rand(800, 1200));
    p->UserMove = Drift;
}

void TFireflies::Draw() {
    SetBlend(ALPHABLEND);
    Particles.Draw();
    SetBlend(ALPHABLEND);
}

void TFireflies::Clear() { Particles.Clear(); }
