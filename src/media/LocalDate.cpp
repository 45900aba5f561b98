/*
 * Formats the current local wall-clock date and time as fixed-width text, taking month
 * abbreviations from its own English table so the result does not depend on the C locale.
 */
#include "media/LocalDate.h"

#include <cstdio>
#include <ctime>

namespace {
const char* const MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The POSIX localtime_r fills this caller-owned struct instead of a shared static one.
    localtime_r(&now, &local);
    return local;
}
}  // namespace

std::string CurrentDate() {
    const std::tm now = LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d %s %04d", now.tm_mday, MONTHS[now.tm_mon], now.tm_year + 1900);
    return text;
}

std::string CurrentTime() {
    const std::tm now = LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    return text;
}
