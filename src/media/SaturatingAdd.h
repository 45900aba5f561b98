#pragma once
#include <limits>

// a + b held at the int range's ends instead of overflowing: counters fed by input events
// (wheel steps) must not wrap, whatever a window system or a recording delivers.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
