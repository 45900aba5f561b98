#include "resources/GameChannel.h"

#include "media/Audio.h"

// Wraps a freshly allocated media channel; Kill stops it and drops the reference, leaving Channel
// null.
std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto channel = std::make_shared<TGameChannel>();
    channel->Channel = TChannel::Allocate();
    return channel;
}

void TGameChannel::Kill() {
    if (Channel) Channel->Stop();
    Channel.reset();
}
