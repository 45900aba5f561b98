/*
 * Keeps a pointer to the installed sound output, or to a silent default when none is set.
 */
#include "resources/SoundOutput.h"

namespace {
TSoundOutput silentOutput;
TSoundOutput* current = &silentOutput;
}  // namespace

TSoundOutput& SoundOutput() { return *current; }
void SetSoundOutput(TSoundOutput* output) { current = output ? output : &silentOutput; }
