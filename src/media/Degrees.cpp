#include "media/Degrees.h"

#include <cmath>
#include <numbers>

namespace {
double ToRadians(double degrees) {
    // Reduced first, so that large angles keep their precision.
    return std::fmod(degrees, 360.0) * (std::numbers::pi / 180.0);
}
}  // namespace

double SinDeg(double degrees) { return std::sin(ToRadians(degrees)); }
double CosDeg(double degrees) { return std::cos(ToRadians(degrees)); }
double TanDeg(double degrees) { return std::tan(ToRadians(degrees)); }
