#pragma once
#include <functional>
#include <vector>

// Every picture and sound the game keeps in its banks for the whole run, as steps for the
// loading screen's bar: the board's pictures and sounds, the game screen's and the level
// results' pictures, and (when the title is to start with it playing) the title's music.
// Screens that ask the banks for them later get them at once.
std::vector<std::function<void()>> GameLoadSteps(bool titleMusic);
