#pragma once
#include <string>
#include <vector>

class TGame;
class TRunSession;

// The in-game error box: the message on a dark panel in the middle of the logical screen,
// in the game's text font (the built-in one before it is loaded), until a key or mouse
// button is hit. The panel grows to hold the message. In the headless back-end it draws
// one frame and returns: nothing there waits for a person.
void ErrorBox(const std::string& text, int width, int height, TGame* game);
// A fatal error's page: the whole screen says that the game has to close, what went wrong,
// and what to do about it (reinstall; where the log is), until a key or button is hit.
void FatalErrorPage(const std::string& text, TGame* game);

// The text broken at its line breaks and word-wrapped to `width` pixels of the current font.
std::vector<std::string> WrapErrorText(const std::string& text, int width);

// The game's error handler: the box in the game window once the display is open, the
// system message box before; the log entry; for a fatal error the end of the program
// with status 1 (and no good-exit marker, so the next start treats the run as a crash).
// `game` is the application whose window shows the box (its flips go through the run, and a
// close request there closes the game); `run` is marked failed by a fatal error. Either may
// be null: before they exist the box flips by itself.
void GameErrorHandler(const std::string& text, int fatal, TGame* game, TRunSession* run);
