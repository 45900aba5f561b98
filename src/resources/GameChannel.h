#pragma once
#include <memory>
#include <string>

class TChannel;

// One playback channel of the effect pool.
class TGameChannel {
public:
    virtual ~TGameChannel() = default;

    std::shared_ptr<TChannel> Channel;  // null once killed
    std::string name;
    int Reserved = 0;          // never handed out by the pool's search
    int PlayWhenFinished = 1;  // 1: reused only once it has stopped; 0: may be taken over
    float OriginalVolume = 1.0f;  // the volume asked for on the last play, before balancing

    static std::shared_ptr<TGameChannel> Create();
    virtual void Kill();
};
