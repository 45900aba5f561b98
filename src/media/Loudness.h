#pragma once
#include <span>
#include <vector>

#include "media/SoundData.h"

// Loudness and peak measures after ITU-R BS.1770 (K-weighting, 400 ms blocks), used by the
// sound generators to level their output and by the tests that check the shipped files.
// Samples are interleaved floats in -1..1 with 1 or 2 channels.

// Gated integrated loudness in LUFS; -70 or below for silence.
double IntegratedLoudness(std::span<const float> samples, int channels, int sampleRate);
// The loudest 400 ms window (momentary loudness) in LUFS; sounds shorter than a window
// are measured over a window padded with silence.
double MaxMomentaryLoudness(std::span<const float> samples, int channels, int sampleRate);
// Short-term loudness (3 s windows) every 100 ms, in LUFS. A looped sound's windows run on
// round its end into its start, as it is heard; otherwise silence pads a sound under 3 s.
std::vector<double> ShortTermLoudness(std::span<const float> samples, int channels, int sampleRate, bool looped);
// How far the loudness moves over a piece, in LU: the spread between the 10th and 95th
// percentiles of its short-term loudness, ignoring silence and passages 20 LU under the
// mean (the loudness range of EBU Tech 3342).
double LoudnessRange(const std::vector<double>& shortTerm);
// Peak of the signal between samples too (4x oversampled), as a linear factor.
double TruePeak(std::span<const float> samples, int channels);

// How abruptly a looping sound's end runs into its start: the jump in slope across the
// seam, divided by the largest such jump found anywhere inside the sound (ignoring the
// rarest 0.1 %). Up to about 1 the seam is as smooth as the music itself; a click reads far higher.
double LoopSeamRatio(std::span<const float> samples, int channels);

std::vector<float> ToFloat(const SoundData& sound);
double LinearToDb(double linear);
double DbToLinear(double db);
