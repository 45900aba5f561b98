/*
 * Defines the header's globals; all start at zero but the version and fade length.
 */
#include "app/Globals.h"

#include "app/Version.h"

const std::string GameVersion = PROGRAM_VERSION;
int PolledInput = 0;
int StandardFadeLength = 500;
int GraphicsOpen = 0;
std::array<int, KEY_COUNT> KeyHits{};
std::array<int, KEY_COUNT> KeysDown{};
TCharQueue CharQueue;
