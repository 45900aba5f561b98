#include "screens/LevelResults.h"

#include <cmath>
#include <cstdio>

long long RunSeconds(double ticks, double frameMs) {
    const double seconds = std::floor(ticks * frameMs / 1000.0);
    // A damaged profile may hold any time; the clock shows what fits.
    if (!(seconds > 0)) return 0;
    return seconds > 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(seconds);
}

std::string RunClockText(double ticks, double frameMs) {
    const long long seconds = RunSeconds(ticks, frameMs);
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}
