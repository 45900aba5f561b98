/*
 * Provides Linux file-system helpers that accept the program's own path spelling. Backslashes
 * become slashes, and a path that does not exist as spelled is resolved part by part against
 * directory entries that match without regard to ASCII case. The helpers that touch the disk pass
 * their paths through ResolvePath or StatResolved first. Loading reads whole files into memory,
 * and copying writes a temporary file beside the target and renames it over. The path-splitting
 * helpers work on strings alone and accept either separator. Save failures go into one record,
 * whose count grows while its path and reason describe the latest failure.
 */
#include "media/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "media/TextDecoding.h"

namespace {

// The program writes "\\" in some of its paths; Linux only knows "/".
std::string ForwardSlashes(const std::string& path) {
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool Exists(const std::string& path) {
    struct stat info;
    // Uses lstat, so a symbolic link counts as present even when its target is gone.
    return lstat(path.c_str(), &info) == 0;
}

bool EqualsIgnoringCase(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    // Equal only when both strings end together, so "ab" never matches "abc".
    return a[i] == '\0' && i == b.size();
}

// The entry of `folder` that matches `name` without regard to ASCII case. Several
// candidates differing only in case: the byte-wise smallest, so the choice never depends
// on the order the file system lists them in.
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
    // An empty folder means the current one, as for the first part of a relative path.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = readdir(dir)) {
        if (!EqualsIgnoringCase(entry->d_name, name)) continue;
        if (!best || std::strcmp(entry->d_name, best->c_str()) < 0) best = entry->d_name;
    }
    closedir(dir);
    return best;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    const std::string given = ForwardSlashes(path);
    // The empty path, and any path that exists as spelled, skip the directory scans.
    if (given.empty() || Exists(given)) return given;

    const bool absolute = given[0] == '/';
    const bool trailingSlash = given.size() > 1 && given.back() == '/';
    std::vector<std::string> parts;
    // Empty pieces are dropped, so "a//b" splits into "a" and "b", and "/a/" into "a".
    for (std::size_t start = 0; start <= given.size();) {
        std::size_t end = given.find('/', start);
        if (end == std::string::npos) end = given.size();
        if (end > start) parts.push_back(given.substr(start, end - start));
        start = end + 1;
    }

    std::string resolved = absolute ? "/" : "";
    bool missing = false;  // once a folder is missing, the rest keeps its spelling
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        // "." parts vanish; ".." is kept as spelled and never matched against entries.
        if (part == ".") continue;
        if (!missing && part != "..") {
            if (!Exists(resolved + part)) {
                // With "Data/maps" on disk, "data/Maps/new.sav" becomes "Data/maps/new.sav" even
                // when new.sav does not exist yet, since the missing last part keeps its spelling.
                if (auto match = FindEntryIgnoringCase(resolved, part)) part = *match;
                else missing = true;
            }
        }
        resolved += part;
        resolved += '/';
    }
    // Drops the slash added after the last part, unless the input ended with one or the result is
    // just "/".
    if (!trailingSlash && resolved.size() > 1) resolved.pop_back();
    // A relative path with no parts left reads as the current folder.
    return resolved.empty() ? std::string(".") : resolved;
}

namespace {
// stat(2) of the path as spelled, then of its case-insensitive match: existence tests of
// optional files are frequent, and most paths exist as spelled.
bool StatResolved(const std::string& path, struct stat& info) {
    const std::string given = ForwardSlashes(path);
    // stat follows links, unlike Exists, so here a dangling link counts as absent.
    if (stat(given.c_str(), &info) == 0) return true;
    const std::string resolved = ResolvePath(given);
    // A second stat is made only when resolving changed the spelling.
    return resolved != given && stat(resolved.c_str(), &info) == 0;
}
}  // namespace

int FileType(const std::string& path) {
    struct stat info;
    if (!StatResolved(path, info)) return FILETYPE_NONE;
    if (S_ISDIR(info.st_mode)) return FILETYPE_DIR;
    // Anything other than a folder or a regular file reads as FILETYPE_NONE.
    return S_ISREG(info.st_mode) ? FILETYPE_FILE : FILETYPE_NONE;
}

long long FileSize(const std::string& path) {
    struct stat info;
    if (!StatResolved(path, info)) return -1;
    // A missing path gives -1 and a folder gives 0.
    return S_ISDIR(info.st_mode) ? 0 : static_cast<long long>(info.st_size);
}

bool CreateDir(const std::string& path, bool recurse) {
    std::string resolved = ResolvePath(path);
    while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    if (resolved.empty()) return false;
    if (recurse) {
        // Each missing parent in turn; the resolved prefix already exists.
        for (std::size_t slash = resolved.find('/', 1); slash != std::string::npos;
             slash = resolved.find('/', slash + 1)) {
            const std::string parent = resolved.substr(0, slash);
            // EEXIST is tolerated, so parents that already exist do not fail the call.
            if (mkdir(parent.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
    }
    if (mkdir(resolved.c_str(), 0777) != 0 && errno != EEXIST) return false;
    // EEXIST also comes from a file of that name, so the result must be checked to be a folder.
    return FileType(resolved) == FILETYPE_DIR;
}

bool DeleteFile(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    // Folders and missing paths fail; only regular files are unlinked.
    if (FileType(resolved) != FILETYPE_FILE) return false;
    return unlink(resolved.c_str()) == 0;
}

bool CopyFile(const std::string& source, const std::string& destination) {
    // The whole source is read into memory before anything is written.
    auto bytes = LoadBytes(source);
    if (!bytes) return false;
    // Written beside the target and renamed over it, so a failed copy never leaves a
    // half-written file where a good one was.
    const std::string target = ResolvePath(destination);
    const std::string temporary = target + ".copytmp";
    auto out = TStream::Open(temporary, "wb");
    if (!out) return false;
    out->WriteBytes(bytes->data(), bytes->size());
    const bool written = out->Flush() && out->Good() && out->Close();
    if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
        // The temporary file is removed on any failure, so none is left behind.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool RenameFile(const std::string& source, const std::string& destination) {
    // rename(2) replaces an existing destination atomically: saves rely on it.
    return rename(ResolvePath(source).c_str(), ResolvePath(destination).c_str()) == 0;
}

bool CreateFile(const std::string& path) {
    // O_TRUNC empties an existing file; the mode 0666 is reduced by the process umask.
    const int fd = open(ResolvePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    return close(fd) == 0;
}

std::optional<std::vector<std::string>> ReadDir(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    DIR* dir = opendir(resolved.empty() ? "." : resolved.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    // Sorted, so that whatever walks a folder sees the same order on every machine.
    std::sort(names.begin(), names.end());
    // "." and ".." are put in front after sorting, so they lead every listing.
    names.insert(names.begin(), {".", ".."});
    return names;
}

std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) {
    auto stream = TStream::Open(path, "rb");
    if (!stream) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const long long size = stream->Size();
    // The size is used only to reserve memory; a size of 0 or less skips the reservation, and
    // reading still runs until a short read.
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t got = stream->ReadBytes(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A short read ends the loop; a file of exactly 65536 bytes needs a second read, which
        // returns 0.
        if (got < sizeof chunk) break;
    }
    return bytes;
}

std::optional<std::string> LoadText(const std::string& path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes);
}

std::string DetectTextEncoding(const std::vector<std::uint8_t>& bytes) {
    return TextEncodingName(DetectEncoding(bytes));
}

namespace {
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// Position of the "." that starts the extension, or npos.
std::size_t ExtensionDot(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return dot;
    const std::size_t slash = LastSeparator(path);
    // A dot before the last separator belongs to a folder: "a.b/c" has no extension, "x.tar.gz"
    // has "gz", and ".profile" has an empty stem.
    if (slash != std::string::npos && slash > dot) return std::string::npos;
    return dot;
}
}  // namespace

std::string StripExt(const std::string& path) {
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string ExtractExt(const std::string& path) {
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string StripDir(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractDir(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::string::npos) return std::string();
    // "/x" gives "/", "a/b" gives "a", and "b" gives "".
    if (slash == 0) return path.substr(0, 1);  // the root keeps its slash
    return path.substr(0, slash);
}

std::string CurrentDir() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return std::string();
    return buffer;
}

std::string AppFile() {
    char buffer[PATH_MAX];
    // readlink does not end the buffer with a null, so the length it returns sets the string's
    // size.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string AppDir() { return ExtractDir(AppFile()); }

namespace {
SaveFailureRecord saveFailures;
}  // namespace

void NoteSaveFailure(const std::string& path, const std::string& reason) {
    // The count adds up every failure, while the path and reason are replaced each time, so they
    // name only the latest.
    ++saveFailures.count;
    saveFailures.path = path;
    saveFailures.reason = reason;
}

const SaveFailureRecord& SaveFailures() { return saveFailures; }
