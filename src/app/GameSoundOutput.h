#pragma once
#include "resources/SoundOutput.h"

class TGame;

// Effects through the application: its sound switch, effect volume, fades and channel pool.
class TGameSoundOutput : public TSoundOutput {
public:
    explicit TGameSoundOutput(TGame& game) : game_(game) {}

    void Play(std::shared_ptr<TChannel>& channel, TGameSound& sound, float pan) override;
    float MasterVolume() override;
    TChannelArray* Channels() override;

private:
    TGame& game_;
};
