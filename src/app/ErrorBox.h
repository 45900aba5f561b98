#pragma once
#include <string>
#include <vector>

// The in-game error box: the message in a grey box in the middle of the logical screen,
// drawn with the default font until a key or mouse button is hit. In the headless back-end
// it draws one frame and returns: nothing there waits for a person.
void ErrorBox(const std::string& text, int width, int height);

// The text broken at its line breaks and word-wrapped to `width` pixels of the current font.
std::vector<std::string> WrapErrorText(const std::string& text, int width);

// The game's error handler: the box in the game window once the display is open, the
// system message box before; the log entry; for a fatal error the end of the program
// with status 1 (and no good-exit marker, so the next start treats the run as a crash).
void GameErrorHandler(const std::string& text, int fatal);
