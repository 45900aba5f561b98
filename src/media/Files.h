#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Files and paths. Every function that takes a path resolves it case-insensitively,
// component by component, when the exact path does not exist: the program spells the
// same folders with different case ("Data/" and "data/"), which Linux file systems keep apart.

enum FileTypeKind { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

// The existing path that `path` names, matching each component without regard to case
// when the exact spelling is missing; the path unchanged when nothing matches (so that a
// file about to be created keeps its given name, with its existing folders resolved).
std::string ResolvePath(const std::string& path);

int FileType(const std::string& path);
long long FileSize(const std::string& path);  // -1 when missing
bool CreateDir(const std::string& path, bool recurse = false);
bool DeleteFile(const std::string& path);
bool CopyFile(const std::string& source, const std::string& destination);
bool RenameFile(const std::string& source, const std::string& destination);
bool CreateFile(const std::string& path);
// Entries of a folder, "." and ".." included; std::nullopt when it cannot be opened.
std::optional<std::vector<std::string>> ReadDir(const std::string& path);
std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);

// A whole text file as UTF-8, decoded by its byte-order mark ("utf8", "utf16le",
// "utf16be"); without one, bytes that are valid UTF-8 are UTF-8 and others Latin-1.
// std::nullopt when missing.
std::optional<std::string> LoadText(const std::string& path);
// Which encoding LoadText found: "utf8", "utf16le", "utf16be" or "latin1".
std::string DetectTextEncoding(const std::vector<std::uint8_t>& bytes);

std::string StripExt(const std::string& path);      // "a/b.png" -> "a/b"
std::string ExtractExt(const std::string& path);     // "a/b.png" -> "png"
std::string StripDir(const std::string& path);      // "a/b.png" -> "b.png"
std::string ExtractDir(const std::string& path);     // "a/b.png" -> "a"
std::string CurrentDir();
std::string AppFile();   // the program's own file path
std::string AppDir();    // the folder it lies in

// The saves that failed since the program started: how many, and the latest one's file and
// reason. The files' owners report them; the application reads them to tell the player.
struct SaveFailureRecord {
    int count = 0;
    std::string path, reason;
};
void NoteSaveFailure(const std::string& path, const std::string& reason);
const SaveFailureRecord& SaveFailures();

// A binary file stream. Numbers are little-endian (the only byte order stored files use);
// a "littleendian::" prefix on the path is accepted and stripped.
class TStream {
public:
    // mode: "rb" read, "wb" write (created or truncated), "r+b" both.
    static std::unique_ptr<TStream> Open(const std::string& path, const std::string& mode);
    ~TStream();
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    bool Eof();
    long long Pos();
    bool Seek(long long position);
    long long Size();

    std::size_t ReadBytes(void* buffer, std::size_t count);
    std::size_t WriteBytes(const void* buffer, std::size_t count);
    std::uint8_t ReadByte();
    std::int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString(std::size_t length);
    std::string ReadLine();  // up to LF, a CR before it dropped
    void WriteByte(std::uint8_t value);
    void WriteInt(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(const std::string& text);
    void WriteLine(const std::string& text);  // text then CR LF
    bool Flush();        // flushes to the operating system and the disk
    bool Good() const;   // no read or write has failed
    // Closes the file now; false when the last buffered bytes could not be written.
    // The destructor closes a stream that is still open.
    bool Close();

private:
    explicit TStream(std::FILE* file);
    // C streams need a seek between a read and a following write (and the reverse).
    void SwitchTo(bool writing);
    std::FILE* file_;
    bool failed_ = false;
    bool writing_ = false;
};
