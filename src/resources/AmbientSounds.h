#pragma once
#include <array>
#include <memory>
#include <string>

#include "resources/GameSound.h"

// Plays a random sound of a set now and then: every period, with a given percent chance.
class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    virtual ~TAmbientSounds() = default;

    int Chance = 0;              // percent chance (1..100) of a sound when the timer runs out
    float SoundCounter = 0.0f;   // logic ticks left until the next try
    int SoundCounterMax = 0;     // timer period in logic ticks
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds{};
    int TotalSounds = 0;

    // Sounds past MAX_SOUNDS are ignored.
    virtual void AddSound(std::shared_ptr<TGameSound> sound);
    // Loads the sounds prefix + 0 .. prefix + (count - 1), each followed by suffix.
    virtual void Fill(const std::string& prefix, int count, const std::string& suffix);
    virtual void Init(int ms, int chance);
    virtual void Kill();
    virtual void Manage();
};
