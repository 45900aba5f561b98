/*
 * Streams decoded 16-bit PCM from Ogg Vorbis bytes held in memory. The private State keeps shared
 * ownership of the bytes and a read position, and libvorbisfile reads through the Read, Seek and
 * Tell callbacks with State as its data source. Open checks the format and records the channels,
 * rate and length; after that, Seek and Read work on the open decoder. Each stream owns its own
 * State, so streams over the same bytes keep separate positions.
 */
#include "media/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr int MAX_SAMPLE_RATE = 384000;
}

struct TVorbisStream::State {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::size_t pos = 0;
    OggVorbis_File file{};
    bool open = false;

    // Works like fread and returns whole items: size 1 and count 4096 with 100 bytes left copy 100
    // and return 100.
    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
        auto* state = static_cast<State*>(source);
        const std::size_t wanted = size * count;
        const std::size_t left = state->bytes->size() - state->pos;
        const std::size_t taken = wanted < left ? wanted : left;
        if (taken > 0) std::memcpy(out, state->bytes->data() + state->pos, taken);  // empty data has no pointer
        state->pos += taken;
        // A size of 0 returns 0 instead of dividing by zero.
        return size ? taken / size : 0;
    }
    // Works like fseek: returns 0 on success and -1 for an unknown whence or a target before the
    // start or past the end.
    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto* state = static_cast<State*>(source);
        const auto size = static_cast<ogg_int64_t>(state->bytes->size());
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(state->pos);
        else if (whence == SEEK_END) base = size;
        else if (whence != SEEK_SET) return -1;
        const ogg_int64_t target = base + offset;
        if (target < 0 || target > size) return -1;
        state->pos = static_cast<std::size_t>(target);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<State*>(source)->pos); }
};

std::unique_ptr<TVorbisStream> TVorbisStream::Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes) return nullptr;
    std::unique_ptr<TVorbisStream> stream(new TVorbisStream());
    // State's address is handed to the library as the data source, so State lives on the heap at
    // one address for the stream's whole life.
    stream->state_ = std::make_unique<State>();
    State& state = *stream->state_;
    state.bytes = std::move(bytes);
    // There is no close callback, because the bytes belong to the shared pointer and not to a
    // file.
    const ov_callbacks callbacks{State::Read, State::Seek, nullptr, State::Tell};
    // When opening fails, open stays false and the destructor skips ov_clear.
    if (ov_open_callbacks(&state, &state.file, nullptr, 0, callbacks) != 0) return nullptr;
    // Set before the format checks, so a stream rejected by them still has ov_clear called when it
    // is destroyed.
    state.open = true;
    const vorbis_info* info = ov_info(&state.file, -1);
    // One format for the whole piece: a chained file that changes it is not streamed.
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > MAX_SAMPLE_RATE ||
        ov_streams(&state.file) != 1)
        return nullptr;
    const ogg_int64_t total = ov_pcm_total(&state.file, -1);
    // A length of zero, or a negative error value, rejects the file.
    if (total <= 0) return nullptr;
    stream->channels_ = info->channels;
    stream->sampleRate_ = static_cast<int>(info->rate);
    stream->frames_ = total;
    return stream;
}

TVorbisStream::~TVorbisStream() {
    if (state_ && state_->open) ov_clear(&state_->file);
}

bool TVorbisStream::Seek(long long frame) { return ov_pcm_seek(&state_->file, frame) == 0; }

int TVorbisStream::Read(std::int16_t* out, int frames) {
    // Two bytes per sample, so a stereo frame is 4 bytes.
    const int frameBytes = 2 * channels_;
    int done = 0;
    while (done < frames) {
        int link = 0;
        // Little-endian, 16-bit, signed: the layout of int16_t here.
        const long got = ov_read(&state_->file, reinterpret_cast<char*>(out + done * channels_),
                                 (frames - done) * frameBytes, 0, 2, 1, &link);
        // OV_HOLE marks a gap in the data; decoding simply continues.
        if (got == OV_HOLE) continue;
        // 0 means the end of the stream and a negative value an error; either way Read returns the
        // frames decoded so far.
        if (got <= 0) break;
        done += static_cast<int>(got / frameBytes);
    }
    return done;
}
