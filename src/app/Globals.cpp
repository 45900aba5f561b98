#include "app/Globals.h"

int ScreenWidth = 800;
int ScreenHeight = 600;
// From the project version in CMakeLists.txt, the one place it is written.
const std::string GameVersion = QUELLMARCH_VERSION;
float Delta = 0.0f;
int FlipSync = 1;
int PolledInput = 0;
int StandardFadeLength = 500;
int GraphicsOpen = 0;
std::array<int, KEY_COUNT> KeyHits{};
std::array<int, KEY_COUNT> KeysDown{};
TCharQueue CharQueue;
