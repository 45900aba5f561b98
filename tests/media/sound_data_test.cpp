/*
 * Tests the sound loader and savers. WAV files are built byte by byte with little-endian helpers,
 * so any header field can be set or broken on purpose and then decoded from memory. Files saved as
 * WAV and as Ogg Vorbis are read back and compared on samples, length and level. Cut and
 * bit-flipped files are fed to the decoder to check that it either rejects them or decodes them
 * without fault.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/SoundData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the least significant byte first, as RIFF expects.
void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so the tag must be at least four characters
// long.
void PutTag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// Builds a 16-byte PCM format body with format tag 1. The byte rate is rate * channels * bits / 8,
// for example 44100 * 2 * 16 / 8 = 176400, and the block alignment is channels * bits / 8, which
// is 4 for 16-bit stereo.
Bytes FmtChunk(int channels, int bits, int rate) {
    Bytes b;
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, 1);
    PutU16(b, static_cast<std::uint16_t>(channels));
    PutU32(b, static_cast<std::uint32_t>(rate));
    PutU32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    PutU16(b, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(b, static_cast<std::uint16_t>(bits));
    return b;
}

// The size field records the unpadded body length, and an odd body gets one zero pad byte so the
// next chunk starts on an even offset.
Bytes Chunk(const char* tag, const Bytes& body) {
    Bytes b;
    PutTag(b, tag);
    PutU32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
    return b;
}

// The RIFF size counts the "WAVE" tag and every chunk, but not the 8-byte "RIFF" header itself.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutTag(b, "RIFF");
    PutU32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Named per process: the sanitizer and release suites, or two checkouts, may run at once.
std::string TempPath(const std::string& name) {
    const std::string file = "quellmarch_sound_" + std::to_string(getpid()) + "_" + name;
    return (std::filesystem::temp_directory_path() / file).string();
}

// Channel c is shifted in phase by c radians, so the channels differ and an interleaving mix-up
// would show.
SoundData Sine(int channels, int rate, int frames, double hz, double amplitude) {
    SoundData s;
    s.channels = channels;
    s.sampleRate = rate;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.samples.push_back(static_cast<std::int16_t>(
                std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate + c))));
    return s;
}

// Divides by 32768 so that full scale comes out near 1, and returns 0 for an empty sound instead
// of dividing by zero.
double Rms(const SoundData& s) {
    double sum = 0;
    for (auto v : s.samples) sum += double(v) * v;
    return s.samples.empty() ? 0 : std::sqrt(sum / s.samples.size()) / 32768.0;
}

}  // namespace

TEST(SoundData, WavRoundTripKeepsEverySample) {
    for (int channels : {1, 2}) {
        SoundData original = Sine(channels, 22050, 1001, 440, 0.8);
        // Putting both 16-bit extremes in the first samples checks that the whole range survives
        // the round trip.
        original.samples[0] = -32768;
        original.samples[1] = 32767;
        const std::string path = TempPath("roundtrip.wav");
        ASSERT_TRUE(SaveWav(original, path));
        const auto loaded = LoadSoundData(path);
        std::remove(path.c_str());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->channels, channels);
        EXPECT_EQ(loaded->sampleRate, 22050);
        EXPECT_EQ(loaded->samples, original.samples);
    }
}

TEST(SoundData, EightBitUnsignedBecomesSigned16) {
    // 8-bit WAV samples are unsigned around 128, and each maps to (v - 128) * 256: 0 gives -32768,
    // 128 gives 0, 255 gives 127 * 256 = 32512.
    const Bytes wav = Riff({FmtChunk(1, 8, 8000), Chunk("data", {0, 128, 255})});
    const auto s = DecodeSound(wav);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(SoundData, ExtensibleHeaderWithPcmIsRead) {
    Bytes fmt = FmtChunk(2, 16, 48000);
    // Offsets 0 to 3 hold the tag, 4 to 7 the size and 8 to 9 the format tag, with 0xFFFE marking
    // the extensible form.
    fmt[4] = 40;                        // chunk size
    fmt[8] = 0xFE, fmt[9] = 0xFF;       // WAVE_FORMAT_EXTENSIBLE
    // These bytes are an extra size of 22, 16 valid bits and a channel mask of 3.
    for (std::uint8_t b : {22, 0, 16, 0, 3, 0, 0, 0}) fmt.push_back(b);  // extra size, bits, mask
    for (int i = 0; i < 16; ++i) fmt.push_back(i == 0 ? 1 : 0);          // sub-format: PCM
    Bytes data;
    PutU16(data, 7);
    PutU16(data, static_cast<std::uint16_t>(-7));
    auto s = DecodeSound(Riff({fmt, Chunk("data", data)}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sampleRate, 48000);
    EXPECT_EQ(s->samples, (std::vector<std::int16_t>{7, -7}));
    // The sub-format starts at 8 + 24: the 8-byte chunk header, the 16 base bytes, 2 bytes of
    // extra size, 2 of valid bits and 4 of mask.
    fmt[8 + 24] = 3;  // sub-format: float, which we do not read
    EXPECT_FALSE(DecodeSound(Riff({fmt, Chunk("data", data)})));
}

TEST(SoundData, ChunksInAnyOrderUnknownOnesSkippedOddOnesPadded) {
    Bytes data;
    PutU16(data, 1000);
    PutU16(data, static_cast<std::uint16_t>(-1000));
    // "LIST" with an odd size exercises the pad byte; "data" before "fmt ".
    const Bytes wav = Riff({Chunk("data", data), Chunk("LIST", {1, 2, 3}), FmtChunk(2, 16, 44100)});
    const auto s = DecodeSound(wav);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->channels, 2);
    EXPECT_EQ(s->samples, (std::vector<std::int16_t>{1000, -1000}));
}

TEST(SoundData, BrokenInputsGiveNothing) {
    Bytes samples(8, 0x10);
    const Bytes good = Riff({FmtChunk(1, 16, 44100), Chunk("data", samples)});
    ASSERT_TRUE(DecodeSound(good));

    Bytes hugeChunk = good;
    // Bytes 40 to 43 are the data chunk's size field, after the 12-byte RIFF header, the 24-byte
    // fmt chunk and the 4-byte "data" tag; 0xFFFFFFFF points far past the end.
    hugeChunk[40] = 0xFF, hugeChunk[41] = 0xFF, hugeChunk[42] = 0xFF, hugeChunk[43] = 0xFF;
    Bytes oggGarbage(200, 0x5A);
    oggGarbage[0] = 'O', oggGarbage[1] = 'g', oggGarbage[2] = 'g', oggGarbage[3] = 'S';
    Bytes shortFmt = FmtChunk(1, 16, 44100);
    // The size and the body both shrink to 12 bytes, fewer than the 16 that the PCM fields need.
    shortFmt[4] = 12;
    shortFmt.resize(8 + 12);

    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"only RIFF", {'R', 'I', 'F', 'F'}},
        {"header cut", Bytes(good.begin(), good.begin() + 20)},
        {"data cut short", Bytes(good.begin(), good.end() - 3)},
        {"chunk size past the end", hugeChunk},
        {"no fmt", Riff({Chunk("data", samples)})},
        {"no data", Riff({FmtChunk(1, 16, 44100)})},
        {"empty data", Riff({FmtChunk(1, 16, 44100), Chunk("data", {})})},
        {"fmt too short", Riff({shortFmt, Chunk("data", samples)})},
        {"24-bit", Riff({FmtChunk(1, 24, 44100), Chunk("data", samples)})},
        {"six channels", Riff({FmtChunk(6, 16, 44100), Chunk("data", samples)})},
        {"zero rate", Riff({FmtChunk(1, 16, 0), Chunk("data", samples)})},
        {"not a sound", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"ogg garbage", oggGarbage},
    };
    // Every case must give an empty result, with no partial sound.
    for (const auto& c : cases) EXPECT_FALSE(DecodeSound(c.bytes)) << c.what;
    EXPECT_FALSE(LoadSoundData(TempPath("does_not_exist.wav")));
}

TEST(SoundData, OggVorbisKeepsLengthAndLevelAndIsDeterministic) {
    for (int channels : {1, 2}) {
        const SoundData original = Sine(channels, 44100, 30000, 523.25, 0.5);
        const std::string a = TempPath("a.ogg"), b = TempPath("b.ogg");
        ASSERT_TRUE(SaveOggVorbis(original, a, 0.4f));
        ASSERT_TRUE(SaveOggVorbis(original, b, 0.4f));
        const Bytes bytesA = ReadFile(a);
        // Two saves of the same input must give identical bytes, so the encoder output is
        // deterministic.
        EXPECT_EQ(bytesA, ReadFile(b));
        std::remove(a.c_str());
        std::remove(b.c_str());

        const auto decoded = DecodeSound(bytesA);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, channels);
        EXPECT_EQ(decoded->sampleRate, 44100);
        // Lossy coding may change the samples, but the frame count must match exactly and the RMS
        // level must match within 0.02.
        EXPECT_EQ(decoded->Frames(), original.Frames());
        EXPECT_NEAR(Rms(*decoded), Rms(original), 0.02);
        // A truncated stream still decodes what it has, or nothing; it must not crash.
        const Bytes cut(bytesA.begin(), bytesA.begin() + bytesA.size() / 2);
        const auto partial = DecodeSound(cut);
        if (partial) {
            EXPECT_LT(partial->Frames(), original.Frames());
        }
    }
}

// Under the sanitizers this shows that no prefix or corruption of a valid file reads out of bounds.
TEST(SoundData, CutAndCorruptedFilesNeverCrash) {
    const SoundData tone = Sine(2, 44100, 4000, 330, 0.5);
    const std::string wavPath = TempPath("fuzz.wav"), oggPath = TempPath("fuzz.ogg");
    ASSERT_TRUE(SaveWav(tone, wavPath));
    ASSERT_TRUE(SaveOggVorbis(tone, oggPath, 0.1f));
    for (const std::string& path : {wavPath, oggPath}) {
        const Bytes file = ReadFile(path);
        std::remove(path.c_str());
        // Decodes every seventh prefix of the file, from empty up to nearly whole.
        for (std::size_t n = 0; n < file.size(); n += 7) DecodeSound(Bytes(file.begin(), file.begin() + n));
        std::uint32_t seed = 12345;
        for (int round = 0; round < 200; ++round) {
            Bytes bent = file;
            for (int k = 0; k < 4; ++k) {
                // A linear congruential step with fixed constants makes the corruption the same on
                // every run.
                seed = seed * 1664525u + 1013904223u;
                // Offsets start at 4, past the four-byte file signature, and the OR with 1 keeps
                // the XOR mask non-zero, so each flip really changes a byte.
                bent[4 + seed % (bent.size() - 4)] ^= static_cast<std::uint8_t>(seed >> 24 | 1);
            }
            const auto s = DecodeSound(bent);
            if (s) {
                EXPECT_TRUE(s->channels == 1 || s->channels == 2);
            }
        }
    }
}
