#pragma once
#include <cstdint>
#include <vector>

namespace media {

class TextureHandle;

struct Vertex {
    float x, y;      // virtual units
    float u, v;
    std::uint8_t r, g, b, a;
};

// Where a finished run of vertices goes: the GL renderer, or nothing in headless mode.
class BatchSink {
public:
    virtual ~BatchSink() = default;
    // texture null: untextured (plain colour). Indices are triangles.
    virtual void Submit(const TextureHandle* texture, int blend, const Vertex* vertices,
                        int vertexCount, const std::uint16_t* indices, int indexCount) = 0;
};

// Collects consecutive draws that share a texture and blend mode and sends them out as
// one draw call. The buffers are sized once, so drawing a frame never allocates.
class SpriteBatch {
public:
    static constexpr int kMaxVertices = 65532;  // fits 16-bit indices
    static constexpr int kMaxIndices = kMaxVertices / 4 * 6;
    // The most points one fan can put in the buffers: its triangles need three indices each.
    static constexpr int kMaxFanPoints = kMaxIndices / 3 + 2;

    SpriteBatch();
    void SetSink(BatchSink* sink) { sink_ = sink; }

    // A quad: corners in the order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const TextureHandle* texture, int blend, const float xy[8], float u0, float v0,
                 float u1, float v1, std::uint32_t rgba);
    // A convex polygon (or any fan around its first point), of any number of points: a
    // fan larger than the buffers goes out in pieces around the same first point.
    void AddFan(const TextureHandle* texture, int blend, const float* xy, int points,
                std::uint32_t rgba);

    void Flush();
    // Flushes and makes the counts of this frame the "last frame" figures.
    void EndFrame();
    // Flushes when the pending run uses `texture` (it is about to go away).
    void Forget(const TextureHandle* texture);

    int LastDrawCalls() const { return lastDrawCalls_; }
    int LastQuads() const { return lastQuads_; }
    int DrawCalls() const { return drawCalls_; }
    int Quads() const { return quads_; }

private:
    void Begin(const TextureHandle* texture, int blend, int vertices, int indices);
    // The fan of `first` and `count` following points (count <= kMaxFanPoints - 1).
    void AddFanPiece(const TextureHandle* texture, int blend, const float* first, const float* xy, int count,
                     std::uint32_t rgba);

    BatchSink* sink_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    int vertexCount_ = 0, indexCount_ = 0;
    const TextureHandle* texture_ = nullptr;
    int blend_ = 0;
    int drawCalls_ = 0, quads_ = 0;
    int lastDrawCalls_ = 0, lastQuads_ = 0;
};

inline std::uint32_t PackRGBA(int r, int g, int b, int a) {
    // Bytes in memory order r, g, b, a on little-endian machines.
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
}

}  // namespace media
