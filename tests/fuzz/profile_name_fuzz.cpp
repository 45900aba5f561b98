// Player names as they arrive from the disk: the profiles folder's file names and the last
// player named in the settings file. A name the rules accept becomes "<folder><name>.dat",
// so whatever the bytes, an accepted name must stay inside the folder: no path separator,
// no NUL, not "." or "..", and not so long that the file name outgrows the file system's.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/NameRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (IsSafeProfileName(name)) {
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) std::abort();
        if (name == "." || name == ".." || name.size() > 4 * MAX_PROFILE_NAME_LENGTH) std::abort();
    }
    // The high-score table keeps the drawable start of a name: a piece of it, and within
    // the length asked for.
    for (const int length : {0, 1, 10, MAX_PROFILE_NAME_LENGTH}) {
        const std::string prefix = DrawableNamePrefix(name, length);
        if (name.compare(0, prefix.size(), prefix) != 0 || prefix.size() > 4u * static_cast<unsigned>(length))
            std::abort();
    }
    return 0;
}
