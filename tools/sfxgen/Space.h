#pragma once
#include "Signal.h"

// A small room or hall: parallel damped combs into all-passes. `size` 0..1 sets the decay,
// `damp` 0..1 darkens the tail, `wet` is the level of the tail added to the dry sound.
// The result is longer than the input by `tail` seconds.
Signal Reverb(const Signal& in, double size, double damp, double wet, double tail = 1.0);
// Repeats of the sound `delay` seconds apart, each `feedback` times quieter and darker.
Signal Echo(const Signal& in, double delay, double feedback, double damp, int repeats);
