#include "app/Globals.h"

#include "app/Version.h"

const std::string GameVersion = PROGRAM_VERSION;
int StandardFadeLength = 500;
int GraphicsOpen = 0;
