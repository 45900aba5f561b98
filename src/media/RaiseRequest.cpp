#include "media/RaiseRequest.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr char REQUEST[] = "raise";
constexpr char ANSWER[] = "raised";

int listener = -1;

// The socket's address beside the lock; false when the path is too long for one.
bool AddressFor(const std::string& lockFile, sockaddr_un& address) {
    const std::string path = lockFile + ".raise";
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Writes all of `text`; false on any failure (the peer went away).
bool Send(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, text, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads what arrives within `timeoutMs` and checks it is exactly `expected`.
bool Receive(int fd, const char* expected, int timeoutMs) {
    char buffer[16] = {};
    std::size_t have = 0;
    const std::size_t want = std::strlen(expected);
    while (have < want) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = ::recv(fd, buffer + have, want - have, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += static_cast<std::size_t>(n);
    }
    return std::memcmp(buffer, expected, want) == 0;
}
}  // namespace

bool ListenForRaiseRequests(const std::string& lockFile) {
    if (listener >= 0) return true;
    sockaddr_un address;
    if (!AddressFor(lockFile, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The lock is ours, so whatever is at the name was left by a copy that ended.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listener = fd;
    return true;
}

bool TakeRaiseRequest() {
    if (listener < 0) return false;
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    // The request was sent before it was taken; a peer that says nothing else is ignored.
    const bool asked = Receive(fd, REQUEST, 100);
    if (asked) Send(fd, ANSWER, std::strlen(ANSWER));
    ::close(fd);
    return asked;
}

bool AskRunningCopyToRaise(const std::string& lockFile, int timeoutMs) {
    sockaddr_un address;
    if (!AddressFor(lockFile, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                          Send(fd, REQUEST, std::strlen(REQUEST)) && Receive(fd, ANSWER, timeoutMs);
    ::close(fd);
    return answered;
}
