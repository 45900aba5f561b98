/*
 * Serves milliseconds counted from program start, or from an installed manual clock, and waits
 * through Delay, which on a manual clock only advances it unless sleepsForReal is set.
 */
#include "media/Clock.h"

#include <chrono>
#include <thread>

namespace {
ManualClock* manualClock = nullptr;
// Set during static initialisation, so the system count starts near zero.
const auto clockStart = std::chrono::steady_clock::now();
}  // namespace

std::uint32_t MilliSecs() {
    if (manualClock) return manualClock->Now();
    return SystemMilliSecs();
}

std::uint32_t SystemMilliSecs() {
    const auto elapsed = std::chrono::steady_clock::now() - clockStart;
    // Wraps at 2^32 milliseconds; the logic timer copes with the wrap.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Delay(int milliseconds) {
    if (milliseconds <= 0) return;
    if (manualClock) {
        manualClock->Advance(static_cast<std::uint32_t>(milliseconds));
        if (!manualClock->sleepsForReal) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void UseManualClock(ManualClock* clock) { manualClock = clock; }
ManualClock* CurrentManualClock() { return manualClock; }
