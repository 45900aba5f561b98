#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "media/Audio.h"

// The one audio back-end behind TSound and TChannel: the OpenAL Soft device and context
// when one is open, a pool of reusable sources, and registries of every live sound and
// channel so that opening, switching or losing a device rebuilds or drops their voices
// without the game noticing. Internal to src/media.
class AudioDevice {
public:
    static AudioDevice& Get();

    // Drivers.
    bool SelectDriver(const std::string& name);
    const std::string& Driver() const { return driver_; }
    std::vector<std::string> DriverNames() const;
    bool EnableOpenAL();
    bool DeviceOpen() const { return context_ != nullptr; }
    // A device is open and it is one a person can hear (not OpenAL's own "No Output").
    bool DeviceAudible() const { return context_ != nullptr && !nullOutput_; }
    void Poll();
    void Shutdown();
    // What a device that went away (unplugged, sound server gone) leads to; tests call it
    // to stand in for a disconnection.
    void LoseDevice();

    // Registries. Sounds get a buffer while a device is open; channels a voice while they
    // have something to play.
    void AddSound(TSound& sound);
    void RemoveSound(TSound& sound);
    void AddChannel(TChannel& channel);
    void RemoveChannel(TChannel& channel);
    const std::vector<TChannel*>& Channels() const { return channels_; }

    // Voices.
    void Attach(TChannel& channel);  // a voice for a started channel, at its position
    void Detach(TChannel& channel);  // stops the voice and returns it to the pool
    void ApplyVolume(const TChannel& channel);
    void ApplyPosition(const TChannel& channel);  // pan and depth
    void ApplyRate(const TChannel& channel);
    void ApplyPaused(TChannel& channel);
    // The voice's state (AL_PLAYING, AL_STOPPED, ...), 0 when it has none or the device
    // is gone (checked here, at most every few milliseconds).
    int VoiceState(const TChannel& channel);

    // Holds a playing channel so that it plays to its end after the caller drops it.
    void Keep(std::shared_ptr<TChannel> channel);
    void ReleaseFinished();

    static float EffectiveRate(float rate);  // what AL_PITCH accepts

    ~AudioDevice();

private:
    AudioDevice() = default;
    // A streamed sound on one voice: its own decoder and a short queue of buffers, kept
    // full by a feeder thread so that the game's own pauses never starve it.
    struct VoiceStream;
    void StartStream(TChannel& channel, unsigned source, double positionMs);
    void StopStream(TChannel& channel);
    void FeedStreams();
    void StopFeeder();
    bool OpenDevice(const std::string& deviceName);  // empty: the default device
    void CloseDevice();
    void CheckConnection();
    unsigned UploadBuffer(const SoundData& data);
    unsigned AcquireSource();

    std::string driver_;          // "" until a driver is selected
    bool openalEnabled_ = false;
    std::vector<std::string> openalDevices_;
    std::string deviceName_;      // the open device as asked for, "" for the default
    void* device_ = nullptr;      // ALCdevice*
    void* context_ = nullptr;     // ALCcontext*
    bool canCheckConnection_ = false;
    bool nullOutput_ = false;     // the open device is OpenAL's silent stand-in
    std::uint32_t lastConnectionCheck_ = 0;
    std::vector<unsigned> freeSources_;
    std::vector<TSound*> sounds_;
    std::vector<TChannel*> channels_;
    std::vector<std::shared_ptr<TChannel>> kept_;
    std::map<const TChannel*, std::unique_ptr<VoiceStream>> streams_;
    std::mutex streamMutex_;
    std::condition_variable feederWake_;
    std::thread feeder_;
    bool feederQuit_ = false;
};
