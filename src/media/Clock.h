#pragma once
#include <cstdint>

// The millisecond clock. It is monotonic and wraps at 2^32. Tests, the headless
// back-end and replays swap in a manual clock that only moves when told to.
std::uint32_t MilliSecs();
void Delay(int milliseconds);  // negative values do nothing; a manual clock just advances

class ManualClock {
public:
    explicit ManualClock(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t Now() const { return now_; }
    void Set(std::uint32_t ms) { now_ = ms; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    // A recording run keeps real pacing: Delay then sleeps as well as advancing.
    bool sleepsForReal = false;
private:
    std::uint32_t now_;
};

// Makes MilliSecs() and Delay() use `clock` (nullptr restores the system clock).
void UseManualClock(ManualClock* clock);
ManualClock* CurrentManualClock();
// The system's own clock, whatever clock MilliSecs() reads.
std::uint32_t SystemMilliSecs();
