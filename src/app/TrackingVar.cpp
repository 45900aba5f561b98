/*
 * Formats debug-panel counters as Label plus zero-padded numbers and keeps their running extremes.
 * TDebugVar times a span between Start and Calc, and TFPSCounter counts frames over windows of
 * just over a second.
 */
#include "app/TrackingVar.h"

#include <algorithm>

#include "media/Clock.h"
#include "media/Graphics.h"

void TTrackingVar::Init() {
    Current = 0;
    maximum = 0;
    displayLimit = 999;
    displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
}

// Pads to the width of displayLimit: with 999, 7 becomes "007", while 1234 stays as it is.
std::string TTrackingVar::Padded(int value) const {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < displayLimitChars)
        digits.insert(0, displayLimitChars - digits.size(), '0');
    return digits;
}

std::string TTrackingVar::GetDisplay() const { return Label + Padded(Current) + "/" + Padded(maximum); }

void TTrackingVar::Display(float x, float y) { DrawText(GetDisplay(), x, y); }

void TDebugVar::Start() { Current = static_cast<int>(MilliSecs()); }

void TDebugVar::Calc() {
    // Current held the start time and now becomes the elapsed milliseconds; the maximum never
    // rises above displayLimit.
    Current = static_cast<int>(MilliSecs()) - Current;
    maximum = std::min(std::max(maximum, Current), displayLimit);
}

void TFPSCounter::Init() {
    counter = 0;
    time = static_cast<int>(MilliSecs());
    framerate = 0;
    minimum = 999;
    TTrackingVar::Init();
}

std::string TFPSCounter::GetDisplay() const { return Label + Padded(Current) + "/" + Padded(minimum); }

void TFPSCounter::Calc() {
    ++counter;
    const int now = static_cast<int>(MilliSecs());
    if (now > time + 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        maximum = std::max(maximum, framerate);
        minimum = std::min(minimum, framerate);
        Current = framerate;
    }
}
