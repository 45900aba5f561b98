/*
 * Holds up to twenty sounds. Init sets a period in logic ticks. Each Manage call counts the
 * elapsed ticks down, and when the period runs out it rolls the percent chance and plays one of
 * the held sounds, picked at random.
 */
#include "resources/AmbientSounds.h"

#include "resources/Assets.h"
#include "resources/ProgramRandom.h"
#include "resources/ChannelArray.h"
#include "resources/LogicClock.h"
#include "resources/SoundOutput.h"

void TAmbientSounds::AddSound(std::shared_ptr<TGameSound> sound) {
    if (TotalSounds >= MAX_SOUNDS) return;  // the array would overflow
    Sounds[TotalSounds++] = std::move(sound);
}

void TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& suffix) {
    for (int i = 0; i < count; ++i) AddSound(Assets().Sound(TAssetRequest::Sound(prefix + std::to_string(i) + suffix)));
}

void TAmbientSounds::Init(int ms, int chance) {
    SoundCounterMax = static_cast<int>(LogicClock().TicksForMs(static_cast<float>(ms)));
    SoundCounter = static_cast<float>(SoundCounterMax);
    Chance = chance;
}

void TAmbientSounds::Manage() {
    SoundCounter -= LogicClock().Delta;
    if (SoundCounter > 0.0f) return;
    // Adding the period instead of resetting to it carries the overshoot over, so uneven tick
    // deltas still average one try per period.
    SoundCounter += static_cast<float>(SoundCounterMax);
    TChannelArray* channels = SoundOutput().Channels();
    if (Rand(1, 100) > Chance || TotalSounds == 0 || !channels) return;
    const auto& sound = Sounds[Rand(0, TotalSounds - 1)];
    if (sound) channels->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
}

void TAmbientSounds::Kill() {
    for (int i = 0; i < TotalSounds; ++i) Sounds[i].reset();
    TotalSounds = 0;
}
