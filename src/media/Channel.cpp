/*
 * Keeps one sound's playback state (sound, paused or stopped, volume, pan, depth, rate) and
 * registers itself with the audio device, which mirrors each change onto a voice where there is
 * one. Each setter records the operation, stores a clamped value and then asks the device to apply
 * it. Play time is counted without the device. playedMs_ holds the sound time up to anchorMs_, and
 * the time since then is clock time scaled by the rate. So anything that changes pause, stop or
 * rate calls Reanchor first.
 */
#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "media/Audio.h"
#include "media/AudioDevice.h"
#include "media/Clock.h"
#include "media/HeadlessAudio.h"

namespace {
int nextChannelId = 0;

float Clamped(float value, float low, float high) {
    // NaN is the only value unequal to itself, and it becomes 0 clamped into the range.
    if (!(value == value)) return std::clamp(0.0f, low, high);  // not a number
    return std::clamp(value, low, high);
}
}  // namespace

TChannel::TChannel() : id_(++nextChannelId) { AudioDevice::Get().AddChannel(*this); }

TChannel::~TChannel() { AudioDevice::Get().RemoveChannel(*this); }

// Start and SetPaused call shared_from_this, which needs the channel to be owned by a shared_ptr;
// this gives it one from the start.
std::shared_ptr<TChannel> TChannel::Allocate() { return std::shared_ptr<TChannel>(new TChannel()); }

void TChannel::Start(const std::shared_ptr<TSound>& sound, bool paused) {
    auto& device = AudioDevice::Get();
    device.Detach(*this);
    sound_ = sound;
    // A null sound leaves the channel stopped: the operation is still recorded, but the channel is
    // never attached.
    stopped_ = !sound;
    paused_ = paused;
    playedMs_ = 0;
    anchorMs_ = MilliSecs();
    RecordAudio(paused ? AudioOp::Cue : AudioOp::Play, id_, volume_, sound ? sound->Name() : "");
    if (stopped_) return;
    device.Attach(*this);
    if (!paused) device.Keep(shared_from_this());
}

void TChannel::Stop() {
    RecordAudio(AudioOp::Stop, id_, 0.0f);
    Reanchor();
    stopped_ = true;
    AudioDevice::Get().Detach(*this);
}

void TChannel::SetPaused(bool paused) {
    RecordAudio(paused ? AudioOp::Pause : AudioOp::Resume, id_, paused ? 1.0f : 0.0f);
    // Folds the time played in the old state into playedMs_, so a pause freezes the position and a
    // resume counts on from it.
    Reanchor();
    paused_ = paused;
    auto& device = AudioDevice::Get();
    device.ApplyPaused(*this);
    if (!paused && !stopped_ && sound_) device.Keep(shared_from_this());
}

void TChannel::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f);
    RecordAudio(AudioOp::Volume, id_, volume_);
    AudioDevice::Get().ApplyVolume(*this);
}

void TChannel::SetPan(float pan) {
    pan_ = Clamped(pan, -1.0f, 1.0f);
    RecordAudio(AudioOp::Pan, id_, pan_);
    AudioDevice::Get().ApplyPosition(*this);
}

void TChannel::SetDepth(float depth) {
    depth_ = Clamped(depth, -1.0f, 1.0f);
    RecordAudio(AudioOp::Depth, id_, depth_);
    AudioDevice::Get().ApplyPosition(*this);
}

void TChannel::SetRate(float rate) {
    Reanchor();  // the time played so far went at the old rate
    rate_ = AudioDevice::EffectiveRate(rate);
    RecordAudio(AudioOp::Rate, id_, rate_);
    AudioDevice::Get().ApplyRate(*this);
}

bool TChannel::Playing() const {
    if (stopped_ || paused_ || !sound_) return false;
    // A real voice knows best; without one (silent driver, no device, lost device, out of
    // voices) the channel's own clock stands in for it.
    const int state = AudioDevice::Get().VoiceState(*this);
    if (state != 0) return state == AL_PLAYING;
    if (sound_->Looped()) return true;
    return ElapsedSoundMs() < sound_->LengthMs();
}

double TChannel::ElapsedSoundMs() const {
    if (stopped_ || paused_ || !sound_) return playedMs_;
    // Unsigned subtraction survives the clock's wrap: an anchor of 4294967290 and a clock reading
    // of 6 give 12 ms, which at rate 2 adds 24 ms of sound.
    const std::uint32_t elapsed = MilliSecs() - anchorMs_;  // wraps with the clock
    return playedMs_ + static_cast<double>(elapsed) * rate_;
}

double TChannel::PositionMs() const {
    if (!sound_) return 0;
    const double elapsed = ElapsedSoundMs();
    const double length = sound_->LengthMs();
    if (length <= 0) return 0;
    // Looped sounds wrap and unlooped ones stop at their end: 2500 ms elapsed of a 1000 ms sound
    // reads 500 when looped and 1000 otherwise.
    return sound_->Looped() ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void TChannel::Reanchor() {
    playedMs_ = ElapsedSoundMs();
    anchorMs_ = MilliSecs();
}
