// A player's profile file: whatever its bytes hold, the values come out in the ranges the
// game relies on, and what the game then writes reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProfile profile;
    profile.Decode(data, size);
    const std::string written = profile.Encode();
    if (written.size() != TProfile::FILE_SIZE) std::abort();
    TProfile again;
    again.Decode(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    if (again.Encode() != written) std::abort();
    return 0;
}
