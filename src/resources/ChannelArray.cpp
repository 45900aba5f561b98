/*
 * Keeps a pool of game channels, hands out the next usable one round-robin after Current, and
 * plays sounds into them. Volumes are balanced across the pool: each channel plays at its own
 * requested volume times one shared factor and the master volume. The factor keeps the playing
 * channels' combined share at MaxVol, for example MaxVol 2 with 4 channels playing gives 0.5.
 * Manage reapplies that balance as sounds start and finish.
 */
#include "resources/ChannelArray.h"

#include <algorithm>

#include "media/Audio.h"
#include "resources/GameSound.h"
#include "resources/SoundOutput.h"

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
    auto pool = std::make_shared<TChannelArray>();
    for (int i = 0; i < count; ++i) pool->Items.push_back(TGameChannel::Create());
    // Current starts at the first channel; a count of 0 or less leaves an empty pool.
    if (!pool->Items.empty()) pool->Current = pool->Items.front();
    return pool;
}

int TChannelArray::CountPlaying() const {
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), [](const auto& item) {
        return item->Channel && item->Channel->Playing();
    }));
}

float TChannelArray::BalanceVolumes(int extra) {
    // `extra` counts sounds about to start, which are not yet playing.
    const int playing = CountPlaying() + extra;
    const float factor = playing == 0 ? 1.0f : std::min(1.0f, MaxVol / static_cast<float>(playing));
    SetVolume(factor);
    return factor;
}

void TChannelArray::SetVolume(float factor) {
    const float master = SoundOutput().MasterVolume();
    // The requested volume is kept separately in OriginalVolume so that repeated balancing never
    // compounds.
    for (const auto& item : Items)
        if (item->Channel) item->Channel->SetVolume(item->OriginalVolume * factor * master);
}

std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(int index) const {
    // Indices start at 1; anything outside 1..size gives null.
    if (index < 1 || index > static_cast<int>(Items.size())) return nullptr;
    return Items[index - 1];
}

std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
    if (Items.empty()) return nullptr;
    const auto at = std::find(Items.begin(), Items.end(), Current);
    const std::size_t count = Items.size();
    // A Current that has left the pool lets the search look at every channel once.
    const std::size_t start = at == Items.end() ? count - 1 : at - Items.begin();
    // The search starts just after Current, wraps around and skips Current itself; with 4 channels
    // and Current at position 2 it tries 3, 0, 1. A channel is taken if it is not reserved and
    // either is idle or lacks PlayWhenFinished, so a busy channel can be taken over.
    const std::size_t tries = at == Items.end() ? count : count - 1;
    for (std::size_t step = 1; step <= tries; ++step) {
        const auto& candidate = Items[(start + step) % count];
        const bool idle = !candidate->Channel || !candidate->Channel->Playing();
        if ((!candidate->PlayWhenFinished || idle) && !candidate->Reserved) {
            Current = candidate;
            return candidate;
        }
    }
    return nullptr;
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(TGameSound& sound,
                                                           std::shared_ptr<TGameChannel> channel,
                                                           float volume, float pan) {
    if (!channel) channel = GetChannel();
    if (!channel) return nullptr;
    channel->OriginalVolume = volume;
    // BalanceVolumes(1) counts this sound before it plays, so it starts at the already-balanced
    // level.
    sound.volume = volume * BalanceVolumes(1);
    sound.PlayInChannel(channel->Channel, pan);
    return channel;
}

void TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    const auto at = std::find(Items.begin(), Items.end(), channel);
    if (at != Items.end()) Items.erase(at);
    if (channel && channel->Channel) channel->Channel->Stop();
    // A fresh channel is appended and made Current, which keeps the pool at its size after the
    // removal.
    Items.push_back(TGameChannel::Create());
    Current = Items.back();
}

void TChannelArray::Manage() { BalanceVolumes(0); }

void TChannelArray::Kill() {
    for (const auto& item : Items) item->Kill();
    Items.clear();
    Current.reset();
}
