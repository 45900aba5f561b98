#pragma once
#include <span>

#include "media/SoundData.h"

// Loudness and peak measures after ITU-R BS.1770 (K-weighting, 400 ms blocks), used by the
// sound generators to level their output and by the tests that check the shipped files.
// Samples are interleaved floats in -1..1 with 1 or 2 channels.

// Gated integrated loudness in LUFS; -70 or below for silence.
double IntegratedLoudness(std::span<const float> samples, int channels, int sampleRate);
// The loudest 400 ms window (momentary loudness) in LUFS; sounds shorter than a window
// are measured over a window padded with silence.
double MaxMomentaryLoudness(std::span<const float> samples, int channels, int sampleRate);
// Peak of the signal between samples too (4x oversampled), as a linear factor.
double TruePeak(std::span<const float> samples, int channels);

// How abruptly a looping sound's end runs into its start: the jump in slope across the
// seam, divided by the largest such jump found anywhere inside the sound (ignoring the
// rarest 0.1 %). Up to about 1 the seam is as smooth as the music itself; a click reads far higher.
double LoopSeamRatio(std::span<const float> samples, int channels);

std::vector<float> ToFloat(const SoundData& sound);
double LinearToDb(double linear);
double DbToLinear(double db);
