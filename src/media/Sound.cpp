#include <utility>

#include "media/Audio.h"
#include "media/AudioDevice.h"
#include "media/Files.h"

TSound::TSound(SoundData data, int flags, std::string name)
    : data_(std::move(data)), flags_(flags), name_(std::move(name)) {
    AudioDevice::Get().AddSound(*this);
}

TSound::~TSound() { AudioDevice::Get().RemoveSound(*this); }

std::shared_ptr<TSound> TSound::Load(const std::string& path, int flags) {
    auto data = LoadSoundData(ResolvePath(path));
    if (!data) return nullptr;
    return FromData(std::move(*data), flags, path);
}

std::shared_ptr<TSound> TSound::FromData(SoundData data, int flags, std::string name) {
    if (data.channels < 1 || data.channels > 2 || data.sampleRate <= 0) return nullptr;
    data.samples.resize(data.Frames() * data.channels);  // drop a torn last frame
    return std::shared_ptr<TSound>(new TSound(std::move(data), flags, std::move(name)));
}

double TSound::LengthMs() const {
    return static_cast<double>(data_.Frames()) * 1000.0 / data_.sampleRate;
}

std::shared_ptr<TChannel> TSound::Play(std::shared_ptr<TChannel> channel) {
    if (!channel) channel = TChannel::Allocate();
    channel->Start(shared_from_this(), false);
    return channel;
}

std::shared_ptr<TChannel> TSound::Cue(std::shared_ptr<TChannel> channel) {
    if (!channel) channel = TChannel::Allocate();
    channel->Start(shared_from_this(), true);
    return channel;
}
