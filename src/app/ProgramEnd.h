#pragma once

// Ends the program normally: the good-exit marker, the pointer back, everything released.
// The status is the process's exit status (a diverged replay ends with its own).
[[noreturn]] void EndProgram(int status = 0);
