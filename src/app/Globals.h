#pragma once
#include <string>

#include "resources/LogicClock.h"
#include "resources/LogicalScreen.h"

// Framework globals: one instance each for the whole program.
extern const std::string GameVersion;  // the program's version, "1.10"
// Multiplier of the logic update in progress: the logic clock's Delta, under the name the
// application, the board and the screens use.
constinit inline float& Delta = DriveLogicClock().Delta;
extern int StandardFadeLength;   // milliseconds of the standard fade between screens
extern int GraphicsOpen;         // the display is open (errors can be shown in it)

constexpr const char* GAME_TITLE = "Quellmarch";
