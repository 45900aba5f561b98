#pragma once
#include <memory>
#include <string>
#include <vector>

#include "media/SoundData.h"

// Sound output: decoded sounds played on channels (voices). The OpenAL Soft back-end mixes
// on its own thread; these calls are safe from the game thread at any time. When no audio
// device can be opened, or it goes away, everything goes on silently: channels keep their
// volume, pan, rate and paused state and report what a real voice would.

enum SoundFlags { SOUND_LOOP = 1 };

class TChannel;

class TSound {
public:
    // null when the file is missing or cannot be decoded. Paths resolve case-insensitively.
    static std::shared_ptr<TSound> Load(const std::string& path, int flags = 0);
    static std::shared_ptr<TSound> FromData(SoundData data, int flags = 0, std::string name = "");
    ~TSound();

    // Plays on the given channel, or on a new one when null; returns the channel.
    std::shared_ptr<TChannel> Play(std::shared_ptr<TChannel> channel = nullptr);
    // Prepares the sound on a channel, paused, so volume and pan can be set before resuming.
    std::shared_ptr<TChannel> Cue(std::shared_ptr<TChannel> channel = nullptr);

    const SoundData& Data() const { return data_; }
    int Flags() const { return flags_; }
    bool Looped() const { return (flags_ & SOUND_LOOP) != 0; }
    const std::string& Name() const { return name_; }
    double LengthMs() const;
    unsigned BufferId() const { return buffer_; }  // back-end buffer, 0 when silent

private:
    TSound(SoundData data, int flags, std::string name);
    SoundData data_;
    int flags_ = 0;
    std::string name_;
    unsigned buffer_ = 0;
    friend class AudioDevice;
};

class TChannel {
public:
    static std::shared_ptr<TChannel> Allocate();
    ~TChannel();

    void Stop();
    void SetPaused(bool paused);
    void SetVolume(float volume);   // 0..1
    void SetPan(float pan);         // -1 left .. 1 right
    void SetDepth(float depth);
    void SetRate(float rate);       // playback speed multiplier, 1 normal
    bool Playing() const;           // playing and not paused

    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }
    bool Paused() const { return paused_; }
    std::shared_ptr<TSound> CurrentSound() const { return sound_; }

private:
    TChannel();
    void Start(const std::shared_ptr<TSound>& sound, bool paused);
    float volume_ = 1.0f, pan_ = 0.0f, depth_ = 0.0f, rate_ = 1.0f;
    bool paused_ = false;
    std::shared_ptr<TSound> sound_;
    double startedAtMs_ = 0;     // for silent playback: when the current sound started
    double pausedAtMs_ = -1;
    unsigned source_ = 0;        // back-end voice, 0 when silent
    friend class TSound;
    friend class AudioDevice;
};

// Drivers by name: "DirectSound", "FreeAudio", "FreeAudio DirectSound",
// "FreeAudio Multimedia", "OpenAL", "OpenAL Default", "OpenAL " + device name, and "Null".
// All but "Null" map onto OpenAL Soft here. Returns false for an unknown name.
bool SetAudioDriver(const std::string& name);
std::string CurrentAudioDriver();
std::vector<std::string> AudioDrivers();
bool EnableOpenALAudio();  // enumerates the OpenAL devices; true when OpenAL is usable
bool AudioDeviceOpen();    // a real device is producing sound
void ShutdownAudio();
