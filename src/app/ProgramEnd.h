#pragma once

class TGame;
class TRunSession;

// Ends the program normally: the good-exit marker, the run's recording and trace, the
// pointer back, everything released. The status is the process's exit status (a diverged
// replay ends with its own). Either may be null: a run ended before the application object
// exists still writes its trace, and leaves no good-exit marker, having had nowhere to put it.
[[noreturn]] void EndProgram(TGame* game, TRunSession* run, int status = 0);
