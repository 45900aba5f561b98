// A player's profile file: whatever its bytes hold, the values come out in the ranges the
// game relies on, and what the game then writes reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProfile profile;
    profile.Decode(data, size);
    if (profile.CurrentLevel < 1 || profile.CurrentLevel > TProfile::LEVELS || profile.LockedLevel < 2 ||
        profile.LockedLevel > TProfile::LEVELS + 1 || profile.Lives < 0 || profile.Score < 0 || profile.Kills < 0 ||
        !std::isfinite(profile.TimeTaken) || profile.TimeTaken < 0.0)
        std::abort();
    const std::string written = profile.Encode();
    if (written.size() != TProfile::FILE_SIZE) std::abort();
    TProfile again;
    again.Decode(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    if (again.Encode() != written) std::abort();
    return 0;
}
