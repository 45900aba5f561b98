#pragma once
#include <memory>
#include <string>

class TGameSound;

// The music and sounds as a screen plays them.
class TScreenAudio {
public:
    virtual ~TScreenAudio() = default;

    // The music to play next (looped), from the music folder; it starts with PlayMusic.
    virtual void LoadMusic(const std::string& file) = 0;
    virtual void PlayMusic(bool fadeIn) = 0;
    // Whether the music fades out with the screen at the next change (else it plays on).
    virtual void MusicFadesWithScreen(bool on) = 0;
    // The music at `share` of the volume the player chose (a fade the screen runs itself).
    virtual void SetMusicShare(float share) = 0;
    virtual void SetMusicVolume(int volume) = 0;
    virtual void SetSoundVolume(int volume) = 0;
    // A sound effect at full volume in the middle, on the pool of channels; false when there
    // is no sound or no pool.
    virtual bool PlayEffect(const std::shared_ptr<TGameSound>& sound) = 0;
    virtual void PlayEscapeSound() = 0;
    // A sound at the volume it holds, on a channel of its own rather than the pool's.
    virtual void PlayOnOwnChannel(const std::shared_ptr<TGameSound>& sound) = 0;
};
