// Music as it plays: an Ogg Vorbis file decoded a piece at a time, with seeks, the way a
// voice streams a long piece.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "media/VorbisStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    auto stream = TVorbisStream::Open(bytes);
    if (!stream) return 0;
    if (stream->Channels() < 1 || stream->Channels() > 2 || stream->SampleRate() <= 0 || stream->Frames() < 0)
        std::abort();
    std::vector<std::int16_t> out(4096 * 2);
    // Read on until the end (with a bound, as a mixer would stop), then seek and read again.
    long long read = 0;
    for (int pass = 0; pass < 2048; ++pass) {
        const int n = stream->Read(out.data(), 4096);
        if (n < 0 || n > 4096) std::abort();
        if (n == 0) break;
        read += n;
    }
    if (stream->Seek(stream->Frames() / 2)) stream->Read(out.data(), 1024);
    if (stream->Seek(0)) stream->Read(out.data(), 1024);
    (void)read;
    return 0;
}
