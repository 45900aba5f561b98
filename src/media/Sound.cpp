#include <cstring>
#include <utility>

#include "media/Audio.h"
#include "media/AudioDevice.h"
#include "media/Files.h"
#include "media/VorbisStream.h"

namespace {
// Pieces at least this long stay compressed: decoded, minutes of music take tens of
// megabytes and a second or more to decode; streamed, they cost their file's size.
constexpr long long STREAM_FROM_SECONDS = 20;

bool IsOggVorbis(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}
}  // namespace

TSound::TSound(SoundData data, int flags, std::string name, std::shared_ptr<const std::vector<std::uint8_t>> encoded,
               long long frames, std::string sourcePath)
    : data_(std::move(data)),
      encoded_(std::move(encoded)),
      streamFrames_(frames),
      sourcePath_(std::move(sourcePath)),
      flags_(flags),
      name_(std::move(name)) {
    AudioDevice::Get().AddSound(*this);
}

TSound::~TSound() { AudioDevice::Get().RemoveSound(*this); }

std::shared_ptr<TSound> TSound::Load(const std::string& path, int flags) {
    auto bytes = LoadBytes(ResolvePath(path));
    if (!bytes) return nullptr;
    if (IsOggVorbis(*bytes)) {
        auto encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        const auto probe = TVorbisStream::Open(encoded);
        if (probe && probe->Frames() >= STREAM_FROM_SECONDS * probe->SampleRate()) {
            SoundData format;
            format.channels = probe->Channels();
            format.sampleRate = probe->SampleRate();
            return std::shared_ptr<TSound>(new TSound(std::move(format), flags, path, encoded, probe->Frames()));
        }
        auto data = DecodeSound(*encoded);
        return data ? FromFile(std::move(*data), flags, path) : nullptr;
    }
    auto data = DecodeSound(*bytes);
    return data ? FromFile(std::move(*data), flags, path) : nullptr;
}

std::shared_ptr<TSound> TSound::FromFile(SoundData data, int flags, const std::string& path) {
    if (data.channels < 1 || data.channels > 2 || data.sampleRate <= 0) return nullptr;
    data.samples.resize(data.Frames() * data.channels);
    // Known to come from a file before the device sees it, so its samples can go at once.
    auto sound = std::shared_ptr<TSound>(new TSound(std::move(data), flags, path, nullptr, 0, path));
    return sound;
}

void TSound::ReleaseSamples() {
    if (sourcePath_.empty() || Streamed() || samplesReleased_) return;
    streamFrames_ = static_cast<long long>(data_.Frames());
    data_.samples = {};
    samplesReleased_ = true;
}

bool TSound::RestoreSamples() {
    if (!samplesReleased_) return true;
    const auto bytes = LoadBytes(ResolvePath(sourcePath_));
    auto data = bytes ? DecodeSound(*bytes) : std::nullopt;
    if (!data || data->channels != data_.channels || data->sampleRate != data_.sampleRate) return false;
    data->samples.resize(static_cast<std::size_t>(streamFrames_) * data_.channels);
    data_ = std::move(*data);
    samplesReleased_ = false;
    return true;
}

std::shared_ptr<TSound> TSound::FromData(SoundData data, int flags, std::string name) {
    if (data.channels < 1 || data.channels > 2 || data.sampleRate <= 0) return nullptr;
    data.samples.resize(data.Frames() * data.channels);  // drop a torn last frame
    return std::shared_ptr<TSound>(new TSound(std::move(data), flags, std::move(name)));
}

double TSound::LengthMs() const {
    const bool counted = Streamed() || samplesReleased_;
    const double frames = counted ? static_cast<double>(streamFrames_) : static_cast<double>(data_.Frames());
    return frames * 1000.0 / data_.sampleRate;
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
