#pragma once

// Ends the program normally: the good-exit marker, the pointer back, everything released.
[[noreturn]] void EndProgram();
