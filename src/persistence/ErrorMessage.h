#pragma once
#include <functional>
#include <string>

// The one error routine. Every failure the game cannot work around is reported here: the
// player is told, an entry is appended to "ErrorLog.txt" and a fatal error ends the program
// with a non-zero exit status.

// Reports `text`; `fatal` 1 ends the program. A replacement handler (tests) may return even
// for a fatal error, so a caller gives up what it was doing and reports failure itself.
void ErrorMessage(const std::string& text, int fatal);

// Who shows the message. The default handler writes the log entry, prints the text to
// standard error and exits with status 1 when the error is fatal. The application installs
// one that shows the in-window box; it must keep the log entry and the exit.
using ErrorHandler = std::function<void(const std::string& text, int fatal)>;
void SetErrorHandler(ErrorHandler handler);  // an empty one (nullptr) restores the default
void DefaultErrorHandler(const std::string& text, int fatal);

// The folder of "ErrorLog.txt" (the shared data folder); the current folder until set.
void SetErrorLogFolder(const std::string& folder);
std::string ErrorLogFolder();

// Appends one dated entry to "ErrorLog.txt" in the error-log folder, or in `folder`.
// An entry that cannot be written is dropped without a word: the log must never stop the game.
void ErrorLogWrite(const std::string& text);
bool ErrorLogWrite(const std::string& folder, const std::string& text);
