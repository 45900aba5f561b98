#include "app/Globals.h"

int ScreenWidth = 800;
int ScreenHeight = 600;
std::string GameVersion = "1.10";
float Delta = 0.0f;
int FlipSync = 1;
int PolledInput = 0;
int StandardFadeLength = 500;
int GraphicsOpen = 0;
std::array<int, KEY_COUNT> KeyHits{};
std::array<int, KEY_COUNT> KeysDown{};
TCharQueue CharQueue;
