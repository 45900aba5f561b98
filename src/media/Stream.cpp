/*
 * Wraps a stdio FILE as TStream, a binary file stream that stores numbers little-endian in every
 * case. Open strips an optional prefix, resolves the path and maps the mode to a stdio mode.
 * Failures set a sticky failed_ flag, read through Good, instead of throwing. SwitchTo tracks the
 * direction and repositions the file when a read follows a write or the reverse. Close runs in the
 * destructor, and Flush also syncs to disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "media/Files.h"

namespace {
// The prefix is accepted and removed; the byte order is the same with or without it.
const std::string LITTLE_ENDIAN_PREFIX = "littleendian::";
}

std::unique_ptr<TStream> TStream::Open(const std::string& path, const std::string& mode) {
    std::string name = path;
    if (name.compare(0, LITTLE_ENDIAN_PREFIX.size(), LITTLE_ENDIAN_PREFIX) == 0)
        name.erase(0, LITTLE_ENDIAN_PREFIX.size());
    const std::string resolved = ResolvePath(name);
    const char* cmode;
    // Only these modes are accepted; any other mode gives null. The trailing "e" is the glibc flag
    // for close-on-exec.
    if (mode == "rb" || mode == "r") cmode = "rbe";
    else if (mode == "wb" || mode == "w") cmode = "wbe";
    else if (mode == "r+b" || mode == "rb+") cmode = "r+be";
    else return nullptr;
    // Reading a folder "works" with stdio until the first read; refuse it up front.
    if (cmode[0] == 'r' && FileType(resolved) != FILETYPE_FILE) return nullptr;
    std::FILE* file = std::fopen(resolved.c_str(), cmode);
    if (!file) return nullptr;
    return std::unique_ptr<TStream>(new TStream(file));
}

TStream::TStream(std::FILE* file) : file_(file) {}

TStream::~TStream() { Close(); }

bool TStream::Close() {
    // Closing twice returns false but does not mark the stream as failed.
    if (!file_) return false;
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok) failed_ = true;
    return ok;
}

void TStream::SwitchTo(bool writing) {
    // C stdio needs a positioning call between a read and a write on an update stream; seeking by
    // 0 from the current position keeps the place.
    if (writing != writing_ && file_) std::fseek(file_, 0, SEEK_CUR);
    writing_ = writing;
}

bool TStream::Eof() {
    if (!file_) return true;
    // Peeks one byte and pushes it back, so end of file is seen before a read fails.
    SwitchTo(false);
    const int c = std::getc(file_);
    if (c == EOF) {
        std::clearerr(file_);  // a write-only stream reports an error here, not a failure
        return true;
    }
    std::ungetc(c, file_);
    return false;
}

long long TStream::Pos() { return file_ ? std::ftell(file_) : -1; }

bool TStream::Seek(long long position) {
    if (!file_ || position < 0) return false;
    return std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
}

long long TStream::Size() {
    if (!file_) return -1;
    // Buffered writes are pushed to the file first so fstat sees them in the size.
    if (writing_) std::fflush(file_);
    struct stat info;
    if (fstat(fileno(file_), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

std::size_t TStream::ReadBytes(void* buffer, std::size_t count) {
    if (!file_) { failed_ = true; return 0; }
    SwitchTo(false);
    const std::size_t got = std::fread(buffer, 1, count, file_);
    // The flag is sticky: a short read, such as one at end of file, marks the stream failed for
    // good.
    if (got < count) failed_ = true;
    return got;
}

std::size_t TStream::WriteBytes(const void* buffer, std::size_t count) {
    if (!file_) { failed_ = true; return 0; }
    SwitchTo(true);
    const std::size_t put = std::fwrite(buffer, 1, count, file_);
    if (put < count) failed_ = true;
    return put;
}

std::uint8_t TStream::ReadByte() {
    std::uint8_t b = 0;
    ReadBytes(&b, 1);
    return b;
}

namespace {
std::uint32_t FromLittleEndian32(const std::uint8_t* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}
void ToLittleEndian32(std::uint32_t v, std::uint8_t* b) {
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

std::int32_t TStream::ReadInt() {
    std::uint8_t b[4] = {};
    // On a short read the partial bytes are thrown away and 0 is returned; only Good tells this
    // from a stored 0.
    if (ReadBytes(b, 4) < 4) return 0;
    return static_cast<std::int32_t>(FromLittleEndian32(b));
}

float TStream::ReadFloat() {
    std::uint8_t b[4] = {};
    if (ReadBytes(b, 4) < 4) return 0;
    const std::uint32_t bits = FromLittleEndian32(b);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double TStream::ReadDouble() {
    std::uint8_t b[8] = {};
    if (ReadBytes(b, 8) < 8) return 0;
    // The low 32 bits come first, matching WriteDouble.
    const std::uint64_t bits = std::uint64_t(FromLittleEndian32(b)) | std::uint64_t(FromLittleEndian32(b + 4)) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string TStream::ReadString(std::size_t length) {
    std::string text(length, '\0');
    // The string shrinks to the bytes actually read.
    text.resize(ReadBytes(text.data(), length));
    return text;
}

std::string TStream::ReadLine() {
    std::string line;
    if (!file_) return line;
    SwitchTo(false);
    // Reads up to the newline, which is dropped, and also drops a carriage return before it, so
    // CRLF and LF lines read the same. At end of file an empty string comes back, just like an
    // empty line.
    for (int c; (c = std::getc(file_)) != EOF && c != '\n';) line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void TStream::WriteByte(std::uint8_t value) { WriteBytes(&value, 1); }

void TStream::WriteInt(std::int32_t value) {
    std::uint8_t b[4];
    ToLittleEndian32(static_cast<std::uint32_t>(value), b);
    WriteBytes(b, 4);
}

void TStream::WriteFloat(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::uint8_t b[4];
    ToLittleEndian32(bits, b);
    WriteBytes(b, 4);
}

void TStream::WriteDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::uint8_t b[8];
    // The low 32 bits are written first, as ReadDouble expects.
    ToLittleEndian32(static_cast<std::uint32_t>(bits), b);
    ToLittleEndian32(static_cast<std::uint32_t>(bits >> 32), b + 4);
    WriteBytes(b, 8);
}

void TStream::WriteString(const std::string& text) { WriteBytes(text.data(), text.size()); }

void TStream::WriteLine(const std::string& text) {
    WriteString(text);
    // Lines are written with CRLF, which ReadLine strips.
    WriteBytes("\r\n", 2);
}

bool TStream::Flush() {
    if (!file_) return false;
    // Saves must survive a power cut right after they report success.
    const bool ok = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    if (!ok) failed_ = true;
    return ok;
}

// Nothing ever clears failed_, so one failure leaves Good false for the rest of the stream's life.
bool TStream::Good() const { return !failed_; }
