#pragma once
#include <array>
#include <string>

#include "media/KeyCodes.h"
#include "resources/LogicClock.h"
#include "resources/LogicalScreen.h"

// Framework globals: one instance each for the whole program.
extern const std::string GameVersion;  // the program's version, "1.10"
// Multiplier of the logic update in progress: the logic clock's Delta, under the name the
// application, the board and the screens use.
constinit inline float& Delta = DriveLogicClock().Delta;
extern int PolledInput;          // 1: keys come from the media layer's polled state
extern int StandardFadeLength;   // milliseconds of the standard fade between screens
extern int GraphicsOpen;         // the display is open (errors can be shown in it)

// Event-fed keyboard state: presses since last read, held flags, typed characters.
extern std::array<int, KEY_COUNT> KeyHits;
extern std::array<int, KEY_COUNT> KeysDown;
struct TCharQueue {
    std::array<int, 256> chars{};
    unsigned read = 0;
    unsigned write = 0;
};
extern TCharQueue CharQueue;

constexpr const char* GAME_TITLE = "Quellmarch";
