#include "media/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "media/Platform.h"
#include "media/VorbisStream.h"

namespace {

ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

bool Headless() { return CurrentMediaBackend() == MediaBackend::Headless; }

// The game's settings store these names; all of them are served by OpenAL Soft here.
const char* const kPlainDrivers[] = {"FreeAudio", "FreeAudio DirectSound",
                                     "FreeAudio Multimedia", "DirectSound", "Null"};
const char* const kOpenALAliases[] = {"OpenAL", "OpenAL Default", "OpenAL Generic Software",
                                      "OpenAL Generic Hardware"};
const std::string kOpenALPrefix = "OpenAL";

bool IsOpenALName(const std::string& name) { return name.rfind(kOpenALPrefix, 0) == 0; }

// A double-NUL-terminated list of names, as ALC returns device lists.
std::vector<std::string> SplitDeviceList(const ALCchar* list) {
    std::vector<std::string> names;
    while (list && *list) {
        names.emplace_back(list);
        list += std::strlen(list) + 1;
    }
    return names;
}

std::uint32_t SteadyMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A streamed voice's queue: four buffers of a fifth of a second each.
constexpr int STREAM_BUFFERS = 4;
constexpr int STREAM_CHUNK_MS = 200;
constexpr int FEED_EVERY_MS = 40;

}  // namespace

struct AudioDevice::VoiceStream {
    std::unique_ptr<TVorbisStream> decoder;
    unsigned source = 0;
    ALuint buffers[STREAM_BUFFERS] = {};
    bool looped = false;
    std::atomic<bool> ended{false};  // the last sample is queued
    std::vector<std::int16_t> chunk;

    // The next piece into `buffer`; false at the end of a piece that does not loop.
    bool Fill(ALuint buffer) {
        const int channels = decoder->Channels();
        const int frames = decoder->SampleRate() * STREAM_CHUNK_MS / 1000;
        chunk.resize(static_cast<std::size_t>(frames) * channels);
        int got = decoder->Read(chunk.data(), frames);
        while (looped && got < frames) {
            if (!decoder->Seek(0)) break;
            const int more = decoder->Read(chunk.data() + static_cast<std::size_t>(got) * channels, frames - got);
            if (more <= 0) break;
            got += more;
        }
        if (got <= 0) {
            ended = true;
            return false;
        }
        alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, chunk.data(),
                     static_cast<ALsizei>(got * channels * sizeof(std::int16_t)), decoder->SampleRate());
        return true;
    }
};

AudioDevice::~AudioDevice() { StopFeeder(); }

AudioDevice& AudioDevice::Get() {
    // Never destroyed: sounds and channels held by other globals may outlive any static
    // here. The device itself is closed at exit so OpenAL can finish its output cleanly.
    static AudioDevice* device = [] {
        auto* d = new AudioDevice;
        std::atexit([] { Get().CloseDevice(); });
        return d;
    }();
    return *device;
}

// --- Drivers ---------------------------------------------------------------------------

bool AudioDevice::EnableOpenAL() {
    if (Headless()) {  // nothing to enumerate without a device; the generic names suffice
        openalEnabled_ = true;
        return true;
    }
    if (!alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT")) return false;
    const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
    openalDevices_ =
        SplitDeviceList(alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER));
    openalEnabled_ = true;
    return true;
}

std::vector<std::string> AudioDevice::DriverNames() const {
    std::vector<std::string> names(std::begin(kPlainDrivers), std::end(kPlainDrivers));
    if (!openalEnabled_) return names;
    names.insert(names.end(), std::begin(kOpenALAliases), std::end(kOpenALAliases));
    for (const auto& device : openalDevices_) {
        std::string name = kOpenALPrefix + " " + device;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

bool AudioDevice::SelectDriver(const std::string& name) {
    const bool plain = std::find(std::begin(kPlainDrivers), std::end(kPlainDrivers), name) !=
                       std::end(kPlainDrivers);
    const bool openal = name == kOpenALPrefix ||
                        (name.size() > kOpenALPrefix.size() + 1 && IsOpenALName(name) &&
                         name[kOpenALPrefix.size()] == ' ');
    if (!plain && !openal) return false;
    if (openal && !openalEnabled_) return false;

    std::string deviceName;  // empty: the default device
    if (openal && name.size() > kOpenALPrefix.size()) {
        const std::string wanted = name.substr(kOpenALPrefix.size() + 1);
        if (std::find(openalDevices_.begin(), openalDevices_.end(), wanted) != openalDevices_.end())
            deviceName = wanted;
    }
    const bool wantDevice = name != "Null" && !Headless();
    driver_ = name;
    // Several names lead to the same device; keep it open rather than make it click.
    if (wantDevice && DeviceOpen() && deviceName == deviceName_) return true;

    CloseDevice();
    if (wantDevice && !OpenDevice(deviceName) && !deviceName.empty()) OpenDevice("");
    return true;
}

void AudioDevice::Poll() {
    CheckConnection();
    ReleaseFinished();
}

void AudioDevice::Shutdown() {
    CloseDevice();
    driver_.clear();
    openalEnabled_ = false;
    openalDevices_.clear();
    auto released = std::move(kept_);  // dropped after kept_ is consistent again
    kept_.clear();
}

// --- Device ----------------------------------------------------------------------------

bool AudioDevice::OpenDevice(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    context_ = context;
    deviceName_ = deviceName;
    // With no sound hardware (or its null driver asked for) OpenAL opens a device that
    // plays into nothing: as far as the player is concerned there is no sound device.
    // Asked of the open device, the full name is its own ("No Output" for that stand-in).
    const bool full = alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT");
    const ALCchar* opened = alcGetString(device, full ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    nullOutput_ = opened && std::string(opened) == "No Output";
    canCheckConnection_ = alcIsExtensionPresent(device, "ALC_EXT_disconnect");
    lastConnectionCheck_ = SteadyMs();
    // Pan is a direction only: no distance attenuation, sources relative to the listener.
    alDistanceModel(AL_NONE);
    for (TSound* sound : sounds_) {
        if (!sound->RestoreSamples()) continue;  // its file went away: that sound stays silent
        sound->buffer_ = UploadBuffer(sound->data_);
        if (sound->buffer_) sound->ReleaseSamples();
    }
    for (TChannel* channel : channels_) Attach(*channel);
    return true;
}

void AudioDevice::CloseDevice() {
    if (!context_) return;
    for (TChannel* channel : channels_) Detach(*channel);
    StopFeeder();
    if (!freeSources_.empty())
        alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    freeSources_.clear();
    for (TSound* sound : sounds_) {
        if (sound->buffer_) alDeleteBuffers(1, &sound->buffer_);
        sound->buffer_ = 0;
    }
    alGetError();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(context_));
    alcCloseDevice(AsDevice(device_));
    context_ = nullptr;
    device_ = nullptr;
}

void AudioDevice::CheckConnection() {
    if (!device_ || !canCheckConnection_) return;
    const std::uint32_t now = SteadyMs();
    if (now - lastConnectionCheck_ < 100) return;  // it is asked from every Playing()
    lastConnectionCheck_ = now;
    ALCint connected = 1;
    alcGetIntegerv(AsDevice(device_), ALC_CONNECTED, 1, &connected);
    if (!connected) LoseDevice();
}

void AudioDevice::LoseDevice() {
    // Every voice stops with the device; the channels' own clocks carry on silently and the
    // driver stays selected, so selecting it again brings the sound back.
    CloseDevice();
}

unsigned AudioDevice::UploadBuffer(const SoundData& data) {
    if (data.samples.empty()) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = data.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, data.samples.data(),
                 static_cast<ALsizei>(data.samples.size() * sizeof(std::int16_t)), data.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        alGetError();
        return 0;
    }
    return buffer;
}

unsigned AudioDevice::AcquireSource() {
    if (!freeSources_.empty()) {
        const unsigned source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Out of voices: the channel plays silently rather than failing.
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

// --- Registries ------------------------------------------------------------------------

void AudioDevice::AddSound(TSound& sound) {
    sounds_.push_back(&sound);
    if (DeviceOpen()) sound.buffer_ = UploadBuffer(sound.data_);
    if (sound.buffer_) sound.ReleaseSamples();
}

void AudioDevice::RemoveSound(TSound& sound) {
    // Channels hold their sound, so no voice can still use this buffer.
    if (DeviceOpen() && sound.buffer_) alDeleteBuffers(1, &sound.buffer_);
    sound.buffer_ = 0;
    std::erase(sounds_, &sound);
}

void AudioDevice::AddChannel(TChannel& channel) { channels_.push_back(&channel); }

void AudioDevice::RemoveChannel(TChannel& channel) {
    Detach(channel);
    std::erase(channels_, &channel);
}

// --- Voices ----------------------------------------------------------------------------

void AudioDevice::Attach(TChannel& channel) {
    if (!DeviceOpen() || channel.source_ || channel.stopped_ || !channel.sound_) return;
    const TSound& sound = *channel.sound_;
    if (!sound.buffer_ && !sound.Streamed()) return;
    const double length = sound.LengthMs();
    double position = channel.ElapsedSoundMs();
    if (sound.Looped())
        position = std::fmod(position, length);
    else if (position >= length)
        return;  // already over by its own clock

    const unsigned source = AcquireSource();
    if (!source) return;
    channel.source_ = source;
    ApplyVolume(channel);
    ApplyPosition(channel);
    ApplyRate(channel);
    if (sound.Streamed()) {
        StartStream(channel, source, position);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.buffer_));
        alSourcei(source, AL_LOOPING, sound.Looped() ? AL_TRUE : AL_FALSE);
        if (position > 0) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(position / 1000.0));
    }
    if (!channel.paused_) alSourcePlay(source);
    alGetError();
}

void AudioDevice::Detach(TChannel& channel) {
    if (!channel.source_) return;
    StopStream(channel);
    if (DeviceOpen()) {
        alSourceStop(channel.source_);
        alSourcei(channel.source_, AL_BUFFER, 0);
        alGetError();
        freeSources_.push_back(channel.source_);
    }
    channel.source_ = 0;
}

void AudioDevice::ApplyVolume(const TChannel& channel) {
    if (channel.source_) alSourcef(channel.source_, AL_GAIN, channel.volume_);
}

void AudioDevice::ApplyPosition(const TChannel& channel) {
    if (!channel.source_) return;
    // On the unit circle in front of the listener, so a mono voice pans without getting
    // louder or softer; depth moves it forward (negative) or back. Stereo buffers ignore it.
    const float pan = channel.pan_;
    const float front = -std::sqrt(std::max(0.0f, 1.0f - pan * pan));
    alSource3f(channel.source_, AL_POSITION, pan, 0.0f, front + channel.depth_);
}

void AudioDevice::ApplyRate(const TChannel& channel) {
    if (channel.source_) alSourcef(channel.source_, AL_PITCH, channel.rate_);
}

void AudioDevice::ApplyPaused(TChannel& channel) {
    if (!channel.source_) return;
    ALint state = 0;
    alGetSourcei(channel.source_, AL_SOURCE_STATE, &state);
    if (channel.paused_ && state == AL_PLAYING) alSourcePause(channel.source_);
    // A voice that ran to its end (AL_STOPPED) stays over, as the game expects.
    if (!channel.paused_ && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel.source_);
}

int AudioDevice::VoiceState(const TChannel& channel) {
    CheckConnection();
    if (!channel.source_) return 0;
    ALint state = 0;
    alGetSourcei(channel.source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && channel.sound_ && channel.sound_->Streamed()) {
        // A stream that ran dry before the feeder came round has not finished.
        std::lock_guard lock(streamMutex_);
        const auto stream = streams_.find(&channel);
        if (stream != streams_.end() && !stream->second->ended) return AL_PLAYING;
    }
    return state;
}

// --- Streamed voices -------------------------------------------------------------------

void AudioDevice::StartStream(TChannel& channel, unsigned source, double positionMs) {
    auto stream = std::make_unique<VoiceStream>();
    stream->decoder = TVorbisStream::Open(channel.sound_->Encoded());
    if (!stream->decoder) return;
    stream->source = source;
    stream->looped = channel.sound_->Looped();
    const auto frame = static_cast<long long>(positionMs * stream->decoder->SampleRate() / 1000.0);
    if (frame > 0 && !stream->decoder->Seek(frame)) return;
    alSourcei(source, AL_BUFFER, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);  // the decoder loops
    alGenBuffers(STREAM_BUFFERS, stream->buffers);
    for (ALuint buffer : stream->buffers)
        if (stream->Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    std::lock_guard lock(streamMutex_);
    streams_[&channel] = std::move(stream);
    if (!feeder_.joinable()) {
        feederQuit_ = false;
        feeder_ = std::thread([this] {
            std::unique_lock lock(streamMutex_);
            while (!feederQuit_) {
                feederWake_.wait_for(lock, std::chrono::milliseconds(FEED_EVERY_MS));
                if (!feederQuit_) FeedStreams();
            }
        });
    }
}

void AudioDevice::StopStream(TChannel& channel) {
    std::lock_guard lock(streamMutex_);
    const auto found = streams_.find(&channel);
    if (found == streams_.end()) return;
    alSourceStop(found->second->source);
    alSourcei(found->second->source, AL_BUFFER, 0);  // lets the queued buffers go
    alDeleteBuffers(STREAM_BUFFERS, found->second->buffers);
    alGetError();
    streams_.erase(found);
}

void AudioDevice::FeedStreams() {
    // Runs on the feeder thread with streamMutex_ held.
    for (auto& [channel, stream] : streams_) {
        ALint processed = 0;
        alGetSourcei(stream->source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(stream->source, 1, &buffer);
            if (!stream->ended && stream->Fill(buffer)) alSourceQueueBuffers(stream->source, 1, &buffer);
        }
        ALint state = 0, queued = 0;
        alGetSourcei(stream->source, AL_SOURCE_STATE, &state);
        alGetSourcei(stream->source, AL_BUFFERS_QUEUED, &queued);
        // Starved (not paused, not at its end): it plays on from the new buffers.
        if (state == AL_STOPPED && queued > 0) alSourcePlay(stream->source);
    }
    alGetError();
}

void AudioDevice::StopFeeder() {
    {
        std::lock_guard lock(streamMutex_);
        feederQuit_ = true;
    }
    feederWake_.notify_all();
    if (feeder_.joinable()) feeder_.join();
}

float AudioDevice::EffectiveRate(float rate) {
    // OpenAL refuses a negative or zero pitch and its mixer steps at most 255 samples per
    // output sample; the rate is kept within that so the channel's clock matches the voice.
    if (!(rate == rate)) return 1.0f;  // not a number
    return std::clamp(rate, 1.0f / 1024.0f, 255.0f);
}

// --- Fire-and-forget channels ----------------------------------------------------------

void AudioDevice::Keep(std::shared_ptr<TChannel> channel) {
    ReleaseFinished();
    if (std::find(kept_.begin(), kept_.end(), channel) == kept_.end())
        kept_.push_back(std::move(channel));
}

void AudioDevice::ReleaseFinished() {
    std::vector<std::shared_ptr<TChannel>> finished;
    for (auto it = kept_.begin(); it != kept_.end();) {
        if ((*it)->Playing()) {
            ++it;
        } else {
            finished.push_back(std::move(*it));
            it = kept_.erase(it);
        }
    }
    // `finished` goes out of scope here: channels nobody else holds release their voices.
}

// --- Public interface ------------------------------------------------------------------

bool SetAudioDriver(const std::string& name) { return AudioDevice::Get().SelectDriver(name); }
std::string CurrentAudioDriver() { return AudioDevice::Get().Driver(); }
std::vector<std::string> AudioDrivers() { return AudioDevice::Get().DriverNames(); }
bool EnableOpenALAudio() { return AudioDevice::Get().EnableOpenAL(); }
bool AudioDeviceOpen() { return AudioDevice::Get().DeviceOpen(); }
bool AudioDeviceAudible() { return AudioDevice::Get().DeviceAudible(); }
void AudioPoll() { AudioDevice::Get().Poll(); }
void ShutdownAudio() { AudioDevice::Get().Shutdown(); }
