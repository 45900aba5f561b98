/*
 * Hands the command line to RunGame and returns its result as the exit code.
 */
#include "program/ProgramEntry.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
