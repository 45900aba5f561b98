#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/SoundData.h"

// Sound output: decoded sounds played on channels (voices). The OpenAL Soft back-end mixes
// on its own thread; these calls are safe from the game thread at any time. When no audio
// device can be opened, or it goes away, everything goes on silently: channels keep their
// volume, pan, rate and paused state and report what a real voice would.
//
// A channel that is playing stays alive while it plays even when the caller drops it, so
// fire-and-forget effects are heard to their end (a looping one plays until stopped, so keep
// it); once nothing refers to it and it is stopped, paused or finished, its voice goes back
// to the pool.

enum SoundFlags { SOUND_LOOP = 1 };

class TChannel;

class TSound : public std::enable_shared_from_this<TSound> {
public:
    // null when the file is missing or cannot be decoded. Paths resolve case-insensitively.
    static std::shared_ptr<TSound> Load(const std::string& path, int flags = 0);
    // null unless the data is mono or stereo with a positive sample rate.
    static std::shared_ptr<TSound> FromData(SoundData data, int flags = 0, std::string name = "");
    ~TSound();

    // Plays on the given channel, or on a new one when null; returns the channel.
    std::shared_ptr<TChannel> Play(std::shared_ptr<TChannel> channel = nullptr);
    // Prepares the sound on a channel, paused, so volume and pan can be set before resuming.
    std::shared_ptr<TChannel> Cue(std::shared_ptr<TChannel> channel = nullptr);

    // The decoded samples; empty (with the format filled in) for a streamed sound, and for a
    // sound read from a file once the audio device holds them: the device keeps its own
    // copy, and the file is decoded again should a new device need them.
    const SoundData& Data() const { return data_; }
    // A long Ogg Vorbis piece is kept as its file's bytes and decoded as it plays.
    bool Streamed() const { return encoded_ != nullptr; }
    const std::shared_ptr<const std::vector<std::uint8_t>>& Encoded() const { return encoded_; }
    int Flags() const { return flags_; }
    bool Looped() const { return (flags_ & SOUND_LOOP) != 0; }
    const std::string& Name() const { return name_; }
    double LengthMs() const;
    unsigned BufferId() const { return buffer_; }  // back-end buffer, 0 when silent

private:
    TSound(SoundData data, int flags, std::string name,
           std::shared_ptr<const std::vector<std::uint8_t>> encoded = nullptr, long long frames = 0,
           std::string sourcePath = "");
    static std::shared_ptr<TSound> FromFile(SoundData data, int flags, const std::string& path);
    // With the samples handed to the device, only the file keeps them.
    void ReleaseSamples();
    // Decodes the file again when the samples were released; false when it cannot.
    bool RestoreSamples();

    SoundData data_;
    std::shared_ptr<const std::vector<std::uint8_t>> encoded_;
    long long streamFrames_ = 0;  // the length of a streamed piece, or of released samples
    std::string sourcePath_;      // the file decoded samples came from; empty: made in memory
    bool samplesReleased_ = false;
    int flags_ = 0;
    std::string name_;
    unsigned buffer_ = 0;
    friend class AudioDevice;
};

class TChannel : public std::enable_shared_from_this<TChannel> {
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
    float Depth() const { return depth_; }
    std::shared_ptr<TSound> CurrentSound() const { return sound_; }
    int Id() const { return id_; }  // unique per channel, for recordings and logs
    // How far into its sound the channel is, in milliseconds of the sound's own time.
    double PositionMs() const;

private:
    TChannel();
    void Start(const std::shared_ptr<TSound>& sound, bool paused);
    void Reanchor();  // folds the time played so far into playedMs_
    double ElapsedSoundMs() const;  // sound time played since the start, loops unfolded
    float volume_ = 1.0f, pan_ = 0.0f, depth_ = 0.0f, rate_ = 1.0f;
    bool paused_ = false;
    bool stopped_ = true;        // nothing started yet, or stopped
    std::shared_ptr<TSound> sound_;
    // The channel's own clock: sound time played up to anchorMs_ (MilliSecs). It keeps
    // time for silent playback and lets a voice resume where it was on another device.
    double playedMs_ = 0;
    std::uint32_t anchorMs_ = 0;
    unsigned source_ = 0;        // back-end voice, 0 when silent
    int id_ = 0;
    friend class TSound;
    friend class AudioDevice;
};

// Drivers by name: "DirectSound", "FreeAudio", "FreeAudio DirectSound",
// "FreeAudio Multimedia", "OpenAL", "OpenAL Default", "OpenAL " + device name, and "Null".
// All but "Null" map onto OpenAL Soft here ("OpenAL " + a device name that OpenAL lists opens
// that device, any other name its default device). Names beginning with "OpenAL" need
// EnableOpenALAudio() first. Returns false for an unknown or not yet enabled name; a known
// name is selected even when no device opens (sound then goes on silently).
bool SetAudioDriver(const std::string& name);
std::string CurrentAudioDriver();
std::vector<std::string> AudioDrivers();
bool EnableOpenALAudio();  // enumerates the OpenAL devices; true when OpenAL is usable
bool AudioDeviceOpen();    // a real device is producing sound
bool AudioDeviceAudible(); // and it is one a person can hear (not OpenAL's silent "No Output")
// Cheap housekeeping for the event pump: notices a device that went away (the layer then
// goes on silently) and lets finished fire-and-forget channels go.
void AudioPoll();
// Closes the device and returns the layer to its start: no driver selected, OpenAL devices
// not enumerated. Live sounds and channels go on silently.
void ShutdownAudio();
