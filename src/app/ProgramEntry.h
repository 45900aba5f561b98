#pragma once

// The program from start to end: single-copy guard, the application object, the display,
// the first screen and the main loop. Returns the process's exit status.
int RunGame(int argc, char** argv);

// Ends the program normally: the good-exit marker, the pointer back, everything released.
[[noreturn]] void EndProgram();
