/*
 * Gathers quads and fans into fixed vertex and index buffers and hands each run to the sink as one
 * submission. Every add goes through Begin, which flushes the pending run when the texture or
 * blend changes or when the new shape would not fit. Flush submits the run and resets the counts,
 * EndFrame makes this frame's counters the last-frame figures, and Forget flushes a pending run
 * that uses a texture about to go away.
 */
#include "media/SpriteBatch.h"

#include <algorithm>
#include <cstring>

namespace media {

// The buffers are sized once at their maxima; vertexCount_ and indexCount_ mark how much of them
// is in use.
SpriteBatch::SpriteBatch() : vertices_(kMaxVertices), indices_(kMaxIndices) {}

void SpriteBatch::Begin(const TextureHandle* texture, int blend, int vertices, int indices) {
    if (vertexCount_ > 0 && (texture != texture_ || blend != blend_)) Flush();
    // After this, the shape always fits: an empty buffer holds any quad and any fan piece.
    if (vertexCount_ + vertices > kMaxVertices || indexCount_ + indices > kMaxIndices) Flush();
    texture_ = texture;
    blend_ = blend;
}

static void SetVertex(Vertex& v, float x, float y, float u, float t, std::uint32_t rgba) {
    v.x = x;
    v.y = y;
    v.u = u;
    v.v = t;
    // Copies the four bytes straight into r, g, b, a, so PackRGBA's order on little-endian
    // machines puts red in r.
    std::memcpy(&v.r, &rgba, 4);
}

void SpriteBatch::AddQuad(const TextureHandle* texture, int blend, const float xy[8], float u0,
                          float v0, float u1, float v1, std::uint32_t rgba) {
    Begin(texture, blend, 4, 6);
    Vertex* v = &vertices_[vertexCount_];
    SetVertex(v[0], xy[0], xy[1], u0, v0, rgba);
    SetVertex(v[1], xy[2], xy[3], u1, v0, rgba);
    SetVertex(v[2], xy[4], xy[5], u1, v1, rgba);
    SetVertex(v[3], xy[6], xy[7], u0, v1, rgba);
    // The highest vertex index is 65531, so base and base + 3 fit in 16 bits.
    const auto base = static_cast<std::uint16_t>(vertexCount_);
    std::uint16_t* i = &indices_[indexCount_];
    // Two triangles, 0-1-2 and 0-2-3, cover the quad's corners.
    i[0] = base;
    i[1] = base + 1;
    i[2] = base + 2;
    i[3] = base;
    i[4] = base + 2;
    i[5] = base + 3;
    vertexCount_ += 4;
    indexCount_ += 6;
    // Only quads are counted here; fans add to the draw calls but not to quads_.
    ++quads_;
}

void SpriteBatch::AddFan(const TextureHandle* texture, int blend, const float* xy, int points,
                         std::uint32_t rgba) {
    // Fewer than three points make no triangle, so nothing is added.
    if (!xy || points < 3) return;
    // Each piece shares its last point with the next one, so the pieces leave no gap.
    for (int start = 1; start < points - 1;) {
        // kMaxFanPoints is 98298 / 3 + 2 = 32768, so a piece takes at most 32767 points. With
        // 40000 points: the first piece covers points 1..32767, start moves to 32767, the second
        // covers 32767..39999, then start reaches 39999 and the loop ends.
        const int count = std::min(points - start, kMaxFanPoints - 1);
        AddFanPiece(texture, blend, xy, xy + start * 2, count, rgba);
        start += count - 1;
    }
}

void SpriteBatch::AddFanPiece(const TextureHandle* texture, int blend, const float* first, const float* xy,
                              int count, std::uint32_t rgba) {
    // With count 4 there are 5 vertices (the first point plus 4) and 3 triangles, so 9 indices.
    const int points = count + 1, triangles = count - 1;
    Begin(texture, blend, points, triangles * 3);
    const auto base = static_cast<std::uint16_t>(vertexCount_);
    // Fans are untextured here: every vertex gets texture coordinates 0, 0.
    SetVertex(vertices_[vertexCount_], first[0], first[1], 0.0f, 0.0f, rgba);
    for (int p = 0; p < count; ++p)
        SetVertex(vertices_[vertexCount_ + 1 + p], xy[p * 2], xy[p * 2 + 1], 0.0f, 0.0f, rgba);
    std::uint16_t* i = &indices_[indexCount_];
    for (int t = 0; t < triangles; ++t) {
        // Each triangle joins the first point with two neighbouring points.
        i[t * 3] = base;
        i[t * 3 + 1] = static_cast<std::uint16_t>(base + t + 1);
        i[t * 3 + 2] = static_cast<std::uint16_t>(base + t + 2);
    }
    vertexCount_ += points;
    indexCount_ += triangles * 3;
}

void SpriteBatch::Flush() {
    if (vertexCount_ == 0) return;
    // With no sink the run is dropped, yet it still counts as a draw call.
    if (sink_) sink_->Submit(texture_, blend_, vertices_.data(), vertexCount_, indices_.data(), indexCount_);
    ++drawCalls_;
    vertexCount_ = 0;
    indexCount_ = 0;
}

void SpriteBatch::EndFrame() {
    Flush();
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
    drawCalls_ = 0;
    quads_ = 0;
}

void SpriteBatch::Forget(const TextureHandle* texture) {
    // Clearing texture_ makes the next Begin compare with null rather than with a texture that is
    // about to go away.
    if (vertexCount_ > 0 && texture_ == texture) Flush();
    if (texture_ == texture) texture_ = nullptr;
}

}  // namespace media
