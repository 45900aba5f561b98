#pragma once

// The pointer's sparkle trail, for TMousePointer::ParticleFunc: while the pointer moves,
// every SparkleLength ticks a small glinting spark of "particle1" drops from its hot spot
// into the pointer's particle list. The "Particles" detail setting is the chance, in
// percent, that a spark is made. Does nothing until "particle1" is in the image bank.
void PointerSparkle();
