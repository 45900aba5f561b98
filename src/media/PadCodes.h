#pragma once
#include <string_view>

// A game controller's buttons and sticks as the game knows them: the standard controller
// layout's names, the same whatever make the controller is (the window system's mapping
// database turns each make's raw buttons into these).
enum PadButton {
    PAD_A, PAD_B, PAD_X, PAD_Y, PAD_BACK, PAD_START,
    PAD_DPUP, PAD_DPDOWN, PAD_DPLEFT, PAD_DPRIGHT,
    PAD_LEFTSHOULDER, PAD_RIGHTSHOULDER,
    PAD_BUTTON_COUNT
};

enum PadAxis { PAD_LEFTX, PAD_LEFTY, PAD_AXIS_COUNT };

// A stick's reach either way, as the window system reports it.
constexpr int PAD_AXIS_MIN = -32768, PAD_AXIS_MAX = 32767;

// "a", "dpup", "leftshoulder" ...; "" for a number outside the table.
std::string_view PadButtonName(int button);
std::string_view PadAxisName(int axis);
// The button or axis of a name, or -1.
int PadButtonFromName(std::string_view name);
int PadAxisFromName(std::string_view name);
