#pragma once
#include <cstdint>

namespace media {

// Spaces frames 1000 / hertz milliseconds apart on the media clock (Clock.h). The integer
// remainder of 1000 / hertz is spread over the frames, so `hertz` frames take exactly one
// second; when the schedule has fallen behind it is moved to now instead of catching up.
class FramePacer {
public:
    void SetHertz(int hertz);
    int Hertz() const { return hertz_; }
    void Reset() { started_ = false; }
    // Sleeps until the next frame is due.
    void Wait();
    // Moves the schedule on by one frame and returns the milliseconds until that frame is
    // due (0 when it is already late), for a caller that waits in its own way.
    int Advance();

private:
    int hertz_ = 60;
    bool started_ = false;
    std::uint32_t due_ = 0;
    int remainderAccumulator_ = 0;
};

// Tells whether swaps with a swap interval of 1 really wait for the display: after a few
// flips whose spacing is far below the refresh period it decides they do not.
class VSyncProbe {
public:
    void Reset(int refreshHertz);
    // Call after each swap that asked for vertical sync; returns the current verdict.
    bool Observe(std::uint32_t nowMs);
    bool Working() const { return working_; }
    bool Decided() const { return decided_; }

private:
    static constexpr int kSamples = 8;
    int refreshHertz_ = 60;
    bool haveLast_ = false, working_ = true, decided_ = false;
    std::uint32_t last_ = 0;
    int samples_ = 0, totalMs_ = 0;
};

}  // namespace media
