#pragma once
#include <vector>

#include "Filters.h"
#include "Oscillators.h"
#include "Signal.h"
#include "Space.h"

// Timbres shared by several effects.

// A glass-like struck tone: nearly harmonic partials with a fast-fading bright top.
Signal GlassTone(double hz, double length, double ring = 1.0);
// A mallet on wood (marimba-ish): strong fundamental, a fourth-harmonic-ish overtone.
Signal MalletTone(double hz, double length);
// A small bell: inharmonic partials with a long hum.
Signal BellTone(double hz, double length);
// A plucked string (harp-like).
Signal HarpTone(double hz, double length);
// Bright brass-like note: detuned saws under an opening filter.
Signal BrassNote(double hz, double length, double brightness = 1.0);
// Crumbling debris: short filtered noise grains scattered over `spread` seconds.
Signal Crumble(unsigned seed, int grains, double spread, double lowHz, double highHz);
// A band of noise whose centre follows a curve: wind, whooshes.
Signal Whoosh(unsigned seed, const Curve& centre, double q, double length);
