#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// Decodes an Ogg Vorbis file held compressed in memory a piece at a time, so that a long
// piece of music costs its file's size rather than minutes of decoded samples. Each playing
// voice has its own stream over the shared bytes.
class TVorbisStream {
public:
    // Null when the bytes are not a mono or stereo Ogg Vorbis stream.
    static std::unique_ptr<TVorbisStream> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    ~TVorbisStream();
    TVorbisStream(const TVorbisStream&) = delete;
    TVorbisStream& operator=(const TVorbisStream&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    long long Frames() const { return frames_; }  // the whole piece
    bool Seek(long long frame);
    // Up to `frames` interleaved frames into `out`; fewer only at the end (0 there).
    int Read(std::int16_t* out, int frames);

private:
    TVorbisStream() = default;
    struct State;
    std::unique_ptr<State> state_;
    int channels_ = 0, sampleRate_ = 0;
    long long frames_ = 0;
};
