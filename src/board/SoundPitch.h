#pragma once

// Cosmetic pitches of the board's sounds. They only colour what is heard: the rules and the
// random sequence stay exactly as they are.

// The clearing chime climbs two semitones per step of a cascade (0 = the player's own move),
// up to an octave, keeping a quarter of the random wobble (-0.1..0.1) it always had, so
// that a chain of clearings rises instead of piling the same note up.
float ClearingPitch(int cascadeStep, double wobble);

// Landings cycle through four nearby pitches, so a long fall is not one thud repeated.
float LandingPitch(int landing);
