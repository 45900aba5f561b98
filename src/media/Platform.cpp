#include "media/Platform.h"
#include "media/RealWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {
MediaBackend backend = MediaBackend::Real;  // the program; tests choose the headless one
bool sdlStarted = false;
int lockFd = -1;
}  // namespace

bool MediaInit(MediaBackend chosen) {
    backend = chosen;
    if (backend == MediaBackend::Headless) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "Cannot start the window system: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted = true;
    // Key repeat and text input arrive as events; the game reads characters from them.
    SDL_StartTextInput();
    return true;
}

MediaBackend CurrentMediaBackend() { return backend; }

void MediaShutdown() {
    if (sdlStarted) SDL_Quit();
    sdlStarted = false;
}

void Notify(const std::string& title, const std::string& text, bool serious) {
    if (backend == MediaBackend::Real && sdlStarted) {
        const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0) return;
    }
    // No window system to show it (or the headless back-end): never wait for a person.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

bool AcquireSingleInstanceLock(const std::string& lockFile) {
    if (lockFd >= 0) return true;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // cannot even create the lock: do not keep the player out
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd = fd;  // held until the process ends; the kernel drops it even after a crash
    return true;
}

std::string UserDataRoot() {
    std::string root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        root = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0]) {
        root = std::string(home) + "/.local/share";
    } else {
        root = "/tmp";
    }
    if (root.back() != '/') root += '/';
    return root;
}

std::string OSName() { return "Linux"; }

long long MemoryInUse() {
    // Resident set size from the kernel's statistics: pages in use times the page size.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

long long PeakResidentKB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // kilobytes on Linux
}

long long ProcessAgeMs() {
    // The process's start in clock ticks after boot (field 22 of its stat line, counted
    // after the command name, which may hold spaces) against the time since boot.
    std::ifstream statFile("/proc/self/stat");
    std::string line;
    if (!std::getline(statFile, line)) return 0;
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 22 && (fields >> field); ++index) {}
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0.0;
    if (!(uptimeFile >> uptime)) return 0;
    const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<long long>((uptime - started) * 1000.0);
}

bool WindowPosition(int& x, int& y) {
    if (backend != MediaBackend::Real || !sdlStarted) return false;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    SDL_GetWindowPosition(window, &x, &y);
    return true;
}

bool WindowHasInputFocus() {
    if (backend != MediaBackend::Real || !sdlStarted) return true;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool WindowVisible() {
    if (backend != MediaBackend::Real || !sdlStarted) return true;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

namespace media {
namespace {
bool windowExposed = false;
}
void NoteWindowExposed() {
    windowExposed = true;
    NoteScreenLost();
}
}  // namespace media

bool TakeWindowExposed() { return std::exchange(media::windowExposed, false); }
