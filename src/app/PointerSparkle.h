#pragma once

class TMousePointer;

// The pointer's sparkle trail, for TMousePointer::ParticleFunc: while the pointer moves,
// every SparkleLength ticks a small glinting spark of "particle1" drops from its hot spot
// into the pointer's particle list. `particlesPercent` (the "Particles" detail setting) is
// the chance that a spark is made. Does nothing until "particle1" is in the image bank.
void PointerSparkle(TMousePointer& mouse, int particlesPercent);
