#pragma once
#include <string>

// Which implementation of the media services runs. Nothing outside src/media asks.
enum class MediaBackend {
    Real,      // SDL2 window, OpenGL, OpenAL Soft
    Headless,  // no window, GL context or audio device: decodes, records, never waits
};

// Called once before any other media service.
bool MediaInit(MediaBackend backend);
// Why MediaInit failed, in words for the player ("No display found").
const std::string& MediaInitProblem();
MediaBackend CurrentMediaBackend();
void MediaShutdown();

// A system message box for when no game window can show the message. In the headless
// back-end the message goes to standard error and the call returns at once.
void Notify(const std::string& title, const std::string& text, bool serious = false);

// Takes an exclusive lock on `lockFile` for the life of the process. False when another
// process holds it (a second copy of the program is running).
bool AcquireSingleInstanceLock(const std::string& lockFile);

// Where the lock of the copy that uses `saveFolder` lies: in $XDG_RUNTIME_DIR when it is a
// private folder of this user, else in the save folder itself.
std::string SingleInstanceLockPath(const std::string& saveFolder);

// The per-user writable data root: $XDG_DATA_HOME, or ~/.local/share (the home folder from
// the account when HOME is unset), with a trailing "/"; "" when the account has no home.
std::string UserDataRoot();

// The file or folder exists and belongs to the user the program runs as.
bool OwnedByThisUser(const std::string& path);

// The operating system's name for the settings' driver rules: "Linux" here.
std::string OSName();

// Memory the program uses, in bytes (for the debug panel).
long long MemoryInUse();
// The most resident memory the process has held so far, in kilobytes.
long long PeakResidentKB();
// Wall milliseconds since the process started (to within the system's tick of 10 ms).
long long ProcessAgeMs();

// The game window's outer position on the desktop; false when there is no window.
bool WindowPosition(int& x, int& y);
// The game window has the keyboard focus (always true in the headless back-end).
bool WindowHasInputFocus();
// The game window can be seen: open, shown and not minimised (always true headless).
bool WindowVisible();
// Brings the game window to the front, restored first when minimised (nothing headless).
void RaiseGameWindow();
// True once after the window system asked for the window's picture again (it was shown,
// restored or uncovered), so a window that is not redrawn every frame repaints itself.
bool TakeWindowExposed();
