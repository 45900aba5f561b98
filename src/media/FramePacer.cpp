#include "media/FramePacer.h"

#include "media/Clock.h"

namespace media {

void FramePacer::SetHertz(int hertz) {
    if (hertz == hertz_) return;
    hertz_ = hertz;
    started_ = false;
}

void FramePacer::Wait() {
    if (const int ahead = Advance(); ahead > 0) Delay(ahead);
}

int FramePacer::Advance() {
    if (hertz_ <= 0) return 0;
    const std::uint32_t now = MilliSecs();
    if (!started_) {
        started_ = true;
        due_ = now;
        remainderAccumulator_ = 0;
    }
    due_ += static_cast<std::uint32_t>(1000 / hertz_);
    remainderAccumulator_ += 1000 % hertz_;
    if (remainderAccumulator_ >= hertz_) {
        remainderAccumulator_ -= hertz_;
        due_ += 1;
    }
    // Signed difference so that the 2^32 wrap of the clock does not matter.
    const auto ahead = static_cast<std::int32_t>(due_ - now);
    if (ahead > 0) return ahead;
    due_ = now;
    return 0;
}

void VSyncProbe::Reset(int refreshHertz) {
    refreshHertz_ = refreshHertz > 0 ? refreshHertz : 60;
    haveLast_ = false;
    working_ = true;
    decided_ = false;
    samples_ = 0;
    totalMs_ = 0;
}

bool VSyncProbe::Observe(std::uint32_t nowMs) {
    if (decided_) return working_;
    if (haveLast_) {
        totalMs_ += static_cast<std::int32_t>(nowMs - last_);
        if (++samples_ == kSamples) {
            // Real vertical sync cannot deliver frames faster than the display refreshes;
            // an average under half the period means the swaps did not wait.
            const int periodTimesSamples = kSamples * 1000 / refreshHertz_;
            working_ = totalMs_ * 2 >= periodTimesSamples;
            decided_ = true;
        }
    }
    last_ = nowMs;
    haveLast_ = true;
    return working_;
}

}  // namespace media
