#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A decoded sound: interleaved signed 16-bit samples at a sample rate.
struct SoundData {
    int channels = 1;    // 1 mono, 2 stereo
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  // interleaved, frames * channels

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// RIFF WAVE (8- or 16-bit PCM, mono or stereo) or Ogg Vorbis, chosen by the file's
// first bytes. Never throws: a missing or broken file gives std::nullopt.
std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> bytes);
std::optional<SoundData> LoadSoundData(const std::string& path);

// Writers used by our generators: 16-bit PCM RIFF WAVE, and Ogg Vorbis at a VBR quality
// of -0.1..1.0. Both deterministic for the same input.
bool SaveWav(const SoundData& sound, const std::string& path);
bool SaveOggVorbis(const SoundData& sound, const std::string& path, float quality = 0.5f);
