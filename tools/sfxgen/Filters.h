#pragma once
#include "Signal.h"

// State-variable filters (topology-preserving form, stable under fast cutoff sweeps).
// Cutoffs in Hz over time; q around 0.7 is flat, higher rings.
Signal LowPass(const Signal& in, const Curve& cutoff, double q = 0.707);
Signal HighPass(const Signal& in, const Curve& cutoff, double q = 0.707);
// Band pass with unit gain at the centre.
Signal BandPass(const Signal& in, const Curve& centre, double q);
// Gentle one-pole slopes for taming the top or the bottom.
Signal OnePoleLowPass(const Signal& in, double cutoff);
Signal OnePoleHighPass(const Signal& in, double cutoff);
