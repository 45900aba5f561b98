/*
 * Routes every error report to the installed handler, or to the default handler when none is set.
 * The default handler writes a log entry, prints the text and exits on a fatal error. The log
 * folder is kept in file-level state, and each log entry is appended by opening, writing and
 * closing the file.
 */
#include "persistence/ErrorMessage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "media/Files.h"
#include "media/LocalDate.h"

namespace {

ErrorHandler currentHandler = nullptr;
std::string logFolder;

const char* const LOG_SEPARATOR = "---------------------------------------------------------";  // 57

std::string InFolder(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, which means the current folder.
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

}  // namespace

void ErrorMessage(const std::string& text, int fatal) {
    // An empty std::function tests false, so SetErrorHandler(nullptr) brings back the default.
    if (currentHandler) currentHandler(text, fatal);
    else DefaultErrorHandler(text, fatal);
}

void SetErrorHandler(ErrorHandler handler) { currentHandler = std::move(handler); }

void DefaultErrorHandler(const std::string& text, int fatal) {
    ErrorLogWrite(text);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (fatal) std::exit(1);
}

void SetErrorLogFolder(const std::string& folder) { logFolder = folder; }
std::string ErrorLogFolder() { return logFolder; }

void ErrorLogWrite(const std::string& text) { ErrorLogWrite(logFolder, text); }

bool ErrorLogWrite(const std::string& folder, const std::string& text) {
    const std::string path = ResolvePath(InFolder(folder, "ErrorLog.txt"));
    // Never through a link: a log planted as a link to another file must not grow that file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Each entry is a separator line, a date-and-time line and the text, each ended by CR LF.
    const std::string entry = std::string(LOG_SEPARATOR) + "\r\n" + "Date: " + CurrentDate() + "   Time: " +
                              CurrentTime() + "\r\n" + text + "\r\n";
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < entry.size()) {
        const ssize_t n = ::write(fd, entry.data() + done, entry.size() - done);
        // A write interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // A failed close also reports failure.
    return ::close(fd) == 0 && ok;
}
