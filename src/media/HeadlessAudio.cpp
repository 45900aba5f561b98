/*
 * Records audio operations with their time in milliseconds while recording is on, which is when
 * SetAudioRecording forced it or the media back-end is headless. The log is capped by trimming
 * rather than by refusing entries, and LiveChannels snapshots every channel of the audio device
 * for inspection.
 */
#include "media/HeadlessAudio.h"

#include "media/Audio.h"
#include "media/AudioDevice.h"
#include "media/Clock.h"
#include "media/Platform.h"

namespace {
std::vector<AudioRecord> audioLog;
bool forcedRecording = false;
}  // namespace

const std::vector<AudioRecord>& AudioLog() { return audioLog; }
void ClearAudioLog() { audioLog.clear(); }
void SetAudioRecording(bool on) { forcedRecording = on; }

bool AudioRecording() {
    return forcedRecording || CurrentMediaBackend() == MediaBackend::Headless;
}

void RecordAudio(AudioOp op, int channel, float value, const std::string& sound) {
    if (!AudioRecording()) return;
    // At the limit the oldest half goes in one erase, so the shifting is paid once per
    // kAudioLogLimit / 2 entries; a limit of 1000 drops entries 0..499 and keeps the newest 500.
    if (audioLog.size() >= kAudioLogLimit)
        audioLog.erase(audioLog.begin(), audioLog.begin() + kAudioLogLimit / 2);
    audioLog.push_back({op, channel, sound, value, MilliSecs()});
}

std::vector<ChannelSnapshot> LiveChannels() {
    std::vector<ChannelSnapshot> live;
    for (const TChannel* channel : AudioDevice::Get().Channels()) {
        const auto sound = channel->CurrentSound();
        // A channel with no current sound gets an empty name.
        live.push_back({channel->Id(), sound ? sound->Name() : std::string(), channel->Volume(),
                        channel->Pan(), channel->Depth(), channel->Rate(), channel->Paused(),
                        channel->Playing(), channel->PositionMs()});
    }
    return live;
}

const char* AudioOpName(AudioOp op) {
    switch (op) {
        case AudioOp::Play: return "play";
        case AudioOp::Cue: return "cue";
        case AudioOp::Pause: return "pause";
        case AudioOp::Resume: return "resume";
        case AudioOp::Stop: return "stop";
        case AudioOp::Volume: return "volume";
        case AudioOp::Pan: return "pan";
        case AudioOp::Depth: return "depth";
        case AudioOp::Rate: return "rate";
    }
    // Reached only by a value outside the listed operations.
    return "?";
}
