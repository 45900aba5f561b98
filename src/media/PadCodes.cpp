/*
 * Converts between PadButton and PadAxis numbers and their text names through two tables indexed
 * by the enum values, so each table's order must match its enum. Lookup by name is a linear,
 * case-sensitive exact comparison that returns -1 when nothing matches.
 */
#include "media/PadCodes.h"

namespace {
constexpr std::string_view BUTTON_NAMES[PAD_BUTTON_COUNT] = {
    "a", "b", "x", "y", "back", "start", "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};
constexpr std::string_view AXIS_NAMES[PAD_AXIS_COUNT] = {"leftx", "lefty"};

template <std::size_t N>
int Find(const std::string_view (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::string_view PadButtonName(int button) {
    // Out-of-range numbers, negative ones included, give an empty view.
    return button >= 0 && button < PAD_BUTTON_COUNT ? BUTTON_NAMES[button] : std::string_view();
}

std::string_view PadAxisName(int axis) {
    return axis >= 0 && axis < PAD_AXIS_COUNT ? AXIS_NAMES[axis] : std::string_view();
}

int PadButtonFromName(std::string_view name) { return Find(BUTTON_NAMES, name); }
int PadAxisFromName(std::string_view name) { return Find(AXIS_NAMES, name); }
