#include "app/Globals.h"

#include "app/Version.h"

int ScreenWidth = 800;
int ScreenHeight = 600;
const std::string GameVersion = PROGRAM_VERSION;
float Delta = 0.0f;
int FlipSync = 1;
int PolledInput = 0;
int StandardFadeLength = 500;
int GraphicsOpen = 0;
std::array<int, KEY_COUNT> KeyHits{};
std::array<int, KEY_COUNT> KeysDown{};
TCharQueue CharQueue;
