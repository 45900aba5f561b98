#pragma once
#include <memory>

class TChannel;
class TChannelArray;
class TGameSound;

// Where effects are heard: the application's sound switch, master volume and fades apply
// there. The application installs its own; without one a silent output stands in (tests,
// tools), which plays nothing and has no channel pool.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;

    // Starts `sound` in `channel` (a channel is made when it is empty), panned -1..1.
    virtual void Play(std::shared_ptr<TChannel>& /*channel*/, TGameSound& /*sound*/, float /*pan*/) {}
    // The master effect volume, 0..1.
    virtual float MasterVolume() { return 1.0f; }
    // The shared pool that balances effects played at the same time; null when there is none.
    virtual TChannelArray* Channels() { return nullptr; }
};

// The output every effect goes to; never null.
TSoundOutput& SoundOutput();
// Installs `output` (nullptr puts the silent one back).
void SetSoundOutput(TSoundOutput* output);
