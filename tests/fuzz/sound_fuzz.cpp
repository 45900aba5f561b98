// Sounds in both formats: RIFF WAVE and Ogg Vorbis.
#include <cstdint>
#include <cstdlib>

#include "media/SoundData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = DecodeSound({data, size});
    if (!sound) return 0;
    // The mixer takes whole frames of one or two channels at a real rate.
    if (sound->channels < 1 || sound->channels > 2 || sound->sampleRate <= 0 ||
        sound->samples.size() % sound->channels != 0)
        std::abort();
    return 0;
}
