#pragma once
#include <array>
#include <string>

#include "media/KeyCodes.h"

// Framework globals: one instance each for the whole program.
extern int ScreenWidth;          // the logical screen every screen draws in
extern int ScreenHeight;
extern const std::string GameVersion;  // the program's version, "1.10"
extern float Delta;              // multiplier of the logic update in progress
extern int FlipSync;             // sync argument of every display flip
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
