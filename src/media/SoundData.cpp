/*
 * Turns WAV and Ogg Vorbis bytes into SoundData and writes SoundData back as 16-bit PCM WAV or Ogg
 * Vorbis. DecodeSound picks a decoder from the first four bytes: DecodeWav walks RIFF chunks
 * bounded by the real byte count, and DecodeOgg reads through libvorbisfile with callbacks over
 * the in-memory span. Both decoders accept only one or two channels and rates up to
 * kMaxSampleRate; the Ogg path also caps the decoded length. The writers first pass
 * ValidForWriting, build the whole file in a byte vector, then write it in one go with WriteAll.
 */
#include "media/SoundData.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "media/Files.h"

namespace {

// Decoding stops beyond this many frames: a hostile Ogg stream could otherwise claim hours.
constexpr std::size_t kMaxDecodedFrames = std::size_t{44100} * 60 * 30;
// Both decoders and ValidForWriting reject rates above this, which also keeps a rate well inside
// int.
constexpr int kMaxSampleRate = 384000;

// RIFF stores its fields little-endian; the caller must make sure four bytes are in range.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
// The result is unsigned; a later cast to int16_t turns the same bits into a signed sample.
std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Checking at + 4 against the size makes a short input give false instead of reading past the end.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<SoundData> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
    // The RIFF size may be wrong in files written by careless tools; the chunks are
    // bounded by the real byte count instead.
    const std::size_t end = bytes.size();
    // Chunks begin after the 12-byte header of "RIFF", the size and "WAVE".
    std::size_t pos = 12;
    bool haveFormat = false;
    int channels = 0, bits = 0, rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // Written as end - pos so it cannot wrap: pos never passes end, since each chunk is bounded
    // below and padding is skipped only while pos < end.
    while (end - pos >= 8) {
        const std::uint8_t* header = bytes.data() + pos;
        const std::size_t size = ReadU32(header + 4);
        pos += 8;
        // Comparing with end - pos instead of pos + size keeps a huge 32-bit size from overflowing
        // the sum.
        if (size > end - pos) return std::nullopt;  // truncated chunk
        const std::uint8_t* body = bytes.data() + pos;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            int format = ReadU16(body);
            // The extensible header names its real format in the first bytes of a GUID.
            if (format == 0xFFFE && size >= 40) format = ReadU16(body + 24);
            channels = ReadU16(body + 2);
            // The rate is clamped into int range before the range check below.
            rate = static_cast<int>(std::min<std::uint32_t>(ReadU32(body + 4), 0x7FFFFFFF));
            const int blockAlign = ReadU16(body + 12);
            bits = ReadU16(body + 14);
            if (format != 1) return std::nullopt;  // PCM only
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return std::nullopt;
            if (rate < 1 || rate > kMaxSampleRate) return std::nullopt;
            // For example, 16-bit stereo needs a block alignment of 2 * 16 / 8 = 4.
            if (blockAlign != channels * bits / 8) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            data = body;
            // The data chunk may come before or after fmt, since both are checked only after the
            // walk; a later data chunk replaces an earlier one.
            dataSize = size;
        }
        pos += size;
        // An odd-sized chunk is followed by one pad byte, which is skipped only if it is present.
        if (size % 2 == 1 && pos < end) ++pos;  // chunks are padded to even length
    }
    if (!haveFormat || data == nullptr) return std::nullopt;

    // For 16-bit stereo a frame is 4 bytes, so 10 data bytes give 2 frames and the 2 trailing
    // bytes are ignored.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    const std::size_t frames = dataSize / frameBytes;
    if (frames == 0) return std::nullopt;
    SoundData sound;
    sound.channels = channels;
    sound.sampleRate = rate;
    sound.samples.resize(frames * channels);
    if (bits == 8) {
        for (std::size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = static_cast<std::int16_t>((int(data[i]) - 128) * 256);
    } else {
        for (std::size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = static_cast<std::int16_t>(ReadU16(data + 2 * i));
    }
    return sound;
}

// libvorbisfile reads through these callbacks from a byte span.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    // Kept between 0 and bytes.size() by MemRead and MemSeek.
    std::size_t pos = 0;
};

std::size_t MemRead(void* out, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Only whole items that remain are copied: with 10 bytes left and size 4, 2 items (8 bytes)
    // are read.
    const std::size_t items = std::min(count, (reader->bytes.size() - reader->pos) / size);
    std::memcpy(out, reader->bytes.data() + reader->pos, items * size);
    reader->pos += items * size;
    return items;
}

// Returns 0 on success and -1 for an unknown whence or a target outside 0..size; seeking exactly
// to the end is allowed.
int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->pos);
    else if (whence == SEEK_END) base = size;
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    reader->pos = static_cast<std::size_t>(target);
    return 0;
}

long MemTell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

std::optional<SoundData> DecodeOgg(std::span<const std::uint8_t> bytes) {
    MemoryReader reader{bytes, 0};
    OggVorbis_File file;
    // No close callback: the reader does not own the span's bytes, so there is nothing to close.
    const ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    // After a successful open, every return below goes through ov_clear, which frees the decoder's
    // state.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);

    const vorbis_info* info = ov_info(&file, -1);
    // Link -1 means the current link, here the first one.
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 1 ||
        info->rate > kMaxSampleRate)
        return std::nullopt;
    SoundData sound;
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);

    char buffer[8192];
    int firstLink = -1;
    for (;;) {
        int link = 0;
        // The arguments ask for little-endian, 2-byte, signed samples, read back below with
        // ReadU16.
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &link);
        // OV_HOLE marks a gap in the data; reading goes on with what follows.
        if (got == OV_HOLE) continue;  // a gap in the stream: keep what follows
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        // Chained streams may change format; we keep one format per sound.
        if (firstLink < 0) firstLink = link;
        // Decoding stops at the first link whose channels or rate differ, keeping what was decoded
        // so far.
        if (link != firstLink) {
            const vorbis_info* linkInfo = ov_info(&file, link);
            if (linkInfo == nullptr || linkInfo->channels != sound.channels ||
                linkInfo->rate != sound.sampleRate)
                break;
        }
        // got counts bytes, two per sample.
        const std::size_t count = static_cast<std::size_t>(got) / 2;
        const std::size_t old = sound.samples.size();
        sound.samples.resize(old + count);
        for (std::size_t i = 0; i < count; ++i)
            sound.samples[old + i] = static_cast<std::int16_t>(
                ReadU16(reinterpret_cast<const std::uint8_t*>(buffer) + 2 * i));
        // The cap counts frames at any rate: 44100 * 60 * 30 = 79,380,000 frames, checked after
        // each buffer.
        if (sound.Frames() > kMaxDecodedFrames) return std::nullopt;
    }
    // This drops a torn last frame, as FromData does.
    sound.samples.resize(sound.Frames() * sound.channels);
    if (sound.samples.empty()) return std::nullopt;
    return sound;
}

// The Put helpers append little-endian fields and four-character tags, matching the readers above.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// fclose can fail while writing out buffered data, so its result counts as well; a failure may
// leave a partial file behind.
bool WriteAll(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Channels are checked first, so the modulo never divides by zero.
bool ValidForWriting(const SoundData& sound) {
    return (sound.channels == 1 || sound.channels == 2) && sound.sampleRate > 0 &&
           sound.sampleRate <= kMaxSampleRate && sound.samples.size() % sound.channels == 0;
}

}  // namespace

std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> bytes) {
    // Dispatch looks only at the first tag; a RIFF file that is not WAVE is rejected inside
    // DecodeWav.
    if (HasTag(bytes, 0, "RIFF")) return DecodeWav(bytes);
    if (HasTag(bytes, 0, "OggS")) return DecodeOgg(bytes);
    return std::nullopt;
}

std::optional<SoundData> LoadSoundData(const std::string& path) {
    const auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeSound(*bytes);
}

bool SaveWav(const SoundData& sound, const std::string& path) {
    if (!ValidForWriting(sound)) return false;
    const std::size_t dataBytes = sound.samples.size() * 2;
    // The RIFF size field is 36 + dataBytes and must fit in 32 bits.
    if (dataBytes > 0xFFFFFFFFu - 36) return false;
    std::vector<std::uint8_t> out;
    // 44 bytes: the 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data chunk header.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own first eight bytes.
    PutU32(out, static_cast<std::uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(sound.channels));
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate));
    // The byte rate: at 44100 Hz stereo it is 44100 * 2 * 2 = 176400.
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate * sound.channels * 2));
    PutU16(out, static_cast<std::uint16_t>(sound.channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(dataBytes));
    // Each sample's two's-complement bits are written as two little-endian bytes.
    for (const std::int16_t s : sound.samples) PutU16(out, static_cast<std::uint16_t>(s));
    return WriteAll(path, out.data(), out.size());
}

bool SaveOggVorbis(const SoundData& sound, const std::string& path, float quality) {
    if (!ValidForWriting(sound)) return false;
    // Out-of-range qualities are pulled into -0.1..1.0 instead of rejected.
    quality = std::clamp(quality, -0.1f, 1.0f);
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure only info has been set up, so only it is cleared.
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the output byte-identical from run to run.
    ogg_stream_init(&stream, 0x51554C4C);

    std::vector<std::uint8_t> out;
    ogg_page page;
    ogg_packet packet;
    auto appendPage = [&out, &page] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    // The three header packets are flushed onto their own pages before any audio packet goes in.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage();

    const std::size_t frames = sound.Frames();
    constexpr std::size_t kChunk = 1024;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        // done never passes frames, so the subtraction cannot wrap.
        const std::size_t count = std::min(kChunk, frames - done);
        if (count == 0) {
            // This runs on the pass after the last chunk, or on the first pass for a sound with no
            // frames.
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t f = 0; f < count; ++f)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][f] = sound.samples[(done + f) * sound.channels + c] / 32768.0f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // Every finished block is analysed, and every packet it gives is put in the stream; full
        // pages are appended as they appear.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage();
                    // The page carrying end-of-stream ends the loop after this pass.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // After end of stream, any part-filled page is flushed so none of the audio is lost.
        if (count == 0) {
            while (ogg_stream_flush(&stream, &page) != 0) appendPage();
            ended = true;
        }
    }

    // The encoder state is released in the reverse order of its setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return WriteAll(path, out.data(), out.size());
}
