#include "media/Platform.h"
#include "media/ControllerPort.h"
#include "media/RealWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {
MediaBackend backend = MediaBackend::Real;  // the program; tests choose the headless one
bool sdlStarted = false;
int lockFd = -1;
std::string initProblem;

// Closing the terminal that started the game ends it the way a polite request to quit
// does: SIGTERM's handling saves and leaves the good-exit marker.
void HangUpAsTerminate(int) { ::kill(::getpid(), SIGTERM); }

// True for an absolute folder that belongs to this user and no one else may write.
bool PrivateFolder(const char* path) {
    struct stat info {};
    return path && path[0] == '/' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
}  // namespace

bool MediaInit(MediaBackend chosen) {
    backend = chosen;
    // A file-size limit makes a write fail like a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (backend == MediaBackend::Headless) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        initProblem = display ? std::string("The window system could not be started: ") + SDL_GetError()
                              : std::string("No display found");
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere: the game would run
    // unseen and hold the save folder. Those drivers serve only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (!driver || (invisible && !(asked && std::strstr(asked, driver)))) {
        SDL_Quit();
        initProblem = "No display found";
        return false;
    }
    sdlStarted = true;
    std::signal(SIGHUP, HangUpAsTerminate);
    // Key repeat and text input arrive as events; the game reads characters from them.
    SDL_StartTextInput();
    media::StartControllers();
    return true;
}

MediaBackend CurrentMediaBackend() { return backend; }
const std::string& MediaInitProblem() { return initProblem; }

void MediaShutdown() {
    if (sdlStarted) {
        media::StopControllers();
        SDL_Quit();
    }
    sdlStarted = false;
}

void Notify(const std::string& title, const std::string& text, bool serious) {
    if (backend == MediaBackend::Real && sdlStarted) {
        const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        // The box waits for a person and reads no events of ours, so the library's own
        // handlers would turn a terminate or an interrupt into an event nobody reads: while it
        // is up, those signals end the program as they end any other.
        const auto oldTerm = std::signal(SIGTERM, SIG_DFL);
        const auto oldInt = std::signal(SIGINT, SIG_DFL);
        const int shown = SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr);
        std::signal(SIGTERM, oldTerm);
        std::signal(SIGINT, oldInt);
        if (shown == 0) return;
    }
    // No window system to show it (or the headless back-end): never wait for a person.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

bool AcquireSingleInstanceLock(const std::string& lockFile) {
    if (lockFd >= 0) return true;
    // A link planted at the lock's name is refused rather than followed.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // cannot even create the lock: do not keep the player out
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd = fd;  // held until the process ends; the kernel drops it even after a crash
    return true;
}

std::string SingleInstanceLockPath(const std::string& saveFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!PrivateFolder(runtime)) return saveFolder + "Quellmarch.lock";
    // One lock per save folder: copies that keep their files apart do not exclude each other.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : saveFolder) hash = (hash ^ c) * 1099511628211ull;
    char name[48];
    std::snprintf(name, sizeof name, "/quellmarch-%016llx.lock", static_cast<unsigned long long>(hash));
    return std::string(runtime) + name;
}

bool OwnedByThisUser(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

std::string UserDataRoot() {
    std::string root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        root = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        root = std::string(home) + "/.local/share";
    } else {
        // No shared fallback: a folder every user can create first would let another user
        // choose where the saves go. The account's own home folder is the only other place.
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_dir ||
            found->pw_dir[0] != '/')
            return "";
        root = std::string(found->pw_dir) + "/.local/share";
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

void RaiseGameWindow() {
    if (backend != MediaBackend::Real || !sdlStarted) return;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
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
