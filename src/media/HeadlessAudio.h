#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the sound layer did, for tests and tools that run without an audio device. The
// headless back-end records every channel operation; the live-channel view works in any
// back-end.

enum class AudioOp { Play, Cue, Pause, Resume, Stop, Volume, Pan, Depth, Rate };

struct AudioRecord {
    AudioOp op;
    int channel;          // TChannel::Id()
    std::string sound;    // the sound's name for Play and Cue, else empty
    float value;          // the new volume, pan, depth or rate as the channel stores it
    std::uint32_t timeMs; // MilliSecs() when it happened
};

struct ChannelSnapshot {
    int channel;
    std::string sound;    // name of the sound on it, empty when none
    float volume, pan, depth, rate;
    bool paused;
    bool playing;         // TChannel::Playing()
    double positionMs;
};

// The recorded operations, oldest first. Only the newest records are kept in a long run
// (the oldest half goes once the log reaches kAudioLogLimit), so memory stays bounded.
inline constexpr std::size_t kAudioLogLimit = 100000;
const std::vector<AudioRecord>& AudioLog();
void ClearAudioLog();
// Records also outside the headless back-end (for tests of the layer itself).
void SetAudioRecording(bool on);
bool AudioRecording();
void RecordAudio(AudioOp op, int channel, float value, const std::string& sound = "");

// Every live channel, in the order they were allocated.
std::vector<ChannelSnapshot> LiveChannels();
const char* AudioOpName(AudioOp op);
