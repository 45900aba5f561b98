#include "persistence/SafeFile.h"

#include "media/Files.h"

bool SaveFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    bool written = false;
    if (auto stream = TStream::Open(temporary, "wb")) {
        const bool complete = stream->WriteBytes(bytes.data(), bytes.size()) == bytes.size();
        written = complete && stream->Flush() && stream->Good();
        written = stream->Close() && written;
    }
    if (written && RenameFile(temporary, path)) return true;
    DeleteFile(temporary);
    return false;
}
