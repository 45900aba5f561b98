#pragma once

#include <functional>
#include <memory>
#include <string>

class TScreen;
struct TScreenContext;

// What differs between the game and our own programs that run its loop (the widget gallery).
struct ProgramSetup {
    // The folder that holds "Data", from the program's folder; empty: the game's own places.
    std::string dataFromProgram;
    // Made with the game's screen context; none: the game's own first screen.
    std::function<std::unique_ptr<TScreen>(TScreenContext&)> firstScreen;
};

// The program from start to end: single-copy guard, the application object, the display,
// the first screen and the main loop. Returns the process's exit status.
int RunGame(int argc, char** argv, const ProgramSetup& setup = {});
