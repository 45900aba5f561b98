#pragma once
#include <memory>
#include <vector>

#include "resources/GameChannel.h"

class TGameSound;

// The pool of effect channels: hands out a free channel round-robin and scales every
// channel's volume down when more sounds play together than the loudness budget allows.
class TChannelArray {
public:
    virtual ~TChannelArray() = default;

    std::vector<std::shared_ptr<TGameChannel>> Items;  // the pool, in order
    float MaxVol = 1.5f;                      // loudness budget shared by the playing channels
    std::shared_ptr<TGameChannel> Current;    // handed out last; the search starts after it

    static std::shared_ptr<TChannelArray> Create(int count);
    // The per-channel factor for the playing channels plus `extra`: MaxVol / n, at most 1.
    virtual float BalanceVolumes(int extra);
    virtual std::shared_ptr<TGameChannel> ChannelByIndex(int index) const;  // from 1
    virtual int CountPlaying() const;
    // The next usable channel after Current, or null; Current itself is not looked at again.
    virtual std::shared_ptr<TGameChannel> GetChannel();
    virtual void Kill();
    virtual void Manage();
    // Plays on `channel`, or on one from GetChannel; null (and silence) when none is free.
    virtual std::shared_ptr<TGameChannel> PlayGameSound(TGameSound& sound,
                                                        std::shared_ptr<TGameChannel> channel,
                                                        float volume, float pan);
    virtual void SetVolume(float factor);
    // Takes the channel out of the pool and stops it; a fresh one joins at the end and
    // becomes Current.
    virtual void StopGameChannel(const std::shared_ptr<TGameChannel>& channel);
};
