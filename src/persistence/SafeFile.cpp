#include "persistence/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

#include "media/Files.h"
#include "persistence/SaveFailure.h"

namespace {

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, const std::string& bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only lasting once the folder's own entry is on the disk.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SaveFileAtomically(const std::string& path, const std::string& bytes, std::string* reason) {
    const std::string target = ResolvePath(path);
    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // mkostemp creates the file with O_CREAT | O_EXCL: an existing name, a link included, is
    // never opened, and the random part keeps anyone from planting one in advance.
    std::string pattern = folder + "/." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    int error = 0;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        bool written = WriteAll(fd, bytes, error);
        if (written && ::fsync(fd) != 0) {
            error = errno;
            written = false;
        }
        if (::close(fd) != 0 && written) {
            error = errno;
            written = false;
        }
        if (written && ::rename(temporary.data(), target.c_str()) == 0) {
            SyncFolder(folder);
            return true;
        }
        if (written) error = errno;
        ::unlink(temporary.data());
    }
    const std::string why = Reason(error ? error : EIO);
    if (reason) *reason = why;
    ReportSaveFailure(path, why);
    return false;
}

namespace {
// ".NAME.XXXXXX": a dot, a name, a dot and the six letters or digits mkostemp chose.
bool TemporaryName(const std::string& name) {
    constexpr std::size_t SUFFIX = 6;
    if (name.size() < 1 + 1 + 1 + SUFFIX || name[0] != '.' || name[name.size() - SUFFIX - 1] != '.') return false;
    for (std::size_t i = name.size() - SUFFIX; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) return false;
    }
    return name.size() - SUFFIX - 1 > 1;  // a name between the dots
}
}  // namespace

int RemoveStaleTemporaries(const std::string& folder, int minimumAgeSeconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const int at = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!TemporaryName(name)) continue;
        struct stat info {};
        // Never through a link, and only what this user wrote.
        if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now - info.st_mtime < minimumAgeSeconds)
            continue;
        if (::unlinkat(at, name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}
