/*
 * Loads sound files into TSound objects, either fully decoded or kept compressed and streamed.
 * Load reads the bytes; an Ogg Vorbis piece of at least STREAM_FROM_SECONDS keeps its encoded
 * bytes plus the probe's channels, rate and frame count, with no samples in data_. Shorter Ogg
 * pieces and everything else go through DecodeSound and FromData. Each TSound registers with the
 * audio device when built and removes itself when destroyed. Play and Cue start a channel on the
 * sound, allocating one when none is given.
 */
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

// Only the four-byte "OggS" mark is checked; any other content, such as a WAV file, goes to
// DecodeSound.
bool IsOggVorbis(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}
}  // namespace

TSound::TSound(SoundData data, int flags, std::string name, std::shared_ptr<const std::vector<std::uint8_t>> encoded,
               long long frames)
    : data_(std::move(data)), encoded_(std::move(encoded)), streamFrames_(frames), flags_(flags), name_(std::move(name)) {
    AudioDevice::Get().AddSound(*this);
}

TSound::~TSound() { AudioDevice::Get().RemoveSound(*this); }

std::shared_ptr<TSound> TSound::Load(const std::string& path, int flags) {
    auto bytes = LoadBytes(ResolvePath(path));
    if (!bytes) return nullptr;
    if (IsOggVorbis(*bytes)) {
        auto encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        const auto probe = TVorbisStream::Open(encoded);
        // The threshold is in frames: at 44100 Hz it is 20 * 44100 = 882000. A probe that fails to
        // open falls through to a full decode below.
        if (probe && probe->Frames() >= STREAM_FROM_SECONDS * probe->SampleRate()) {
            SoundData format;
            format.channels = probe->Channels();
            format.sampleRate = probe->SampleRate();
            // The encoded bytes are shared with the sound through the shared_ptr, and the frame
            // count comes from the probe because data_ holds no samples.
            return std::shared_ptr<TSound>(new TSound(std::move(format), flags, path, encoded, probe->Frames()));
        }
        // A short piece, or one the probe rejects, is decoded whole from the same bytes.
        auto data = DecodeSound(*encoded);
        return data ? FromData(std::move(*data), flags, path) : nullptr;
    }
    auto data = DecodeSound(*bytes);
    return data ? FromData(std::move(*data), flags, path) : nullptr;
}

std::shared_ptr<TSound> TSound::FromData(SoundData data, int flags, std::string name) {
    // Only mono or stereo with a positive rate is accepted; anything else gives null.
    if (data.channels < 1 || data.channels > 2 || data.sampleRate <= 0) return nullptr;
    // With 2 channels and 5 samples, Frames() is 2, so the vector shrinks to 4 and the odd sample
    // is dropped.
    data.samples.resize(data.Frames() * data.channels);  // drop a torn last frame
    return std::shared_ptr<TSound>(new TSound(std::move(data), flags, std::move(name)));
}

double TSound::LengthMs() const {
    const double frames = Streamed() ? static_cast<double>(streamFrames_) : static_cast<double>(data_.Frames());
    // 88200 frames at 44100 Hz give 2000 ms.
    return frames * 1000.0 / data_.sampleRate;
}

std::shared_ptr<TChannel> TSound::Play(std::shared_ptr<TChannel> channel) {
    if (!channel) channel = TChannel::Allocate();
    // shared_from_this needs the sound to be owned by a shared_ptr, which Load and FromData both
    // ensure. Cue differs from Play only in the flag passed to Start.
    channel->Start(shared_from_this(), false);
    return channel;
}

std::shared_ptr<TChannel> TSound::Cue(std::shared_ptr<TChannel> channel) {
    if (!channel) channel = TChannel::Allocate();
    channel->Start(shared_from_this(), true);
    return channel;
}
