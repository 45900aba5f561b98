#pragma once
#include <memory>
#include <string>

class TSound;
class TChannel;

// One sound effect: the sample with the pitch and volume it is played at.
class TGameSound {
public:
    virtual ~TGameSound() = default;

    std::string name;               // bank key: upper-cased file name without folder and extension
    std::shared_ptr<TSound> sound;  // null only when its load failed
    float pitch = 1.0f;             // playback rate factor
    float volume = 1.0f;            // 0..1; the channel pool overwrites it on every play

    static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);
    // A missing or broken file is a fatal error ("Error loading sample " + path).
    virtual void Load(const std::string& path, int flags);
    // Plays through the application's effect player on `channel`, which it may replace.
    virtual void PlayInChannel(std::shared_ptr<TChannel>& channel, float pan);
};
