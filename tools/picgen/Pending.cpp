#include "Art.h"
#include "Registry.h"
void RegisterBackgrounds(Registry&) {}
void RegisterMap(Registry&) {}
void RegisterBook(Registry&) {}
void RegisterScrolls(Registry&) {}
void RegisterHud(Registry&) {}
void RegisterButtons(Registry&) {}
void RegisterScreens(Registry&) {}
