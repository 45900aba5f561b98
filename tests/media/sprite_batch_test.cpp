// The sprite batch's buffers hold a fixed number of vertices and indices: a polygon of any
// size must come out whole, in pieces that fit, and never write past them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/SpriteBatch.h"

namespace {
struct Triangle {
    float x[3], y[3];
};

// Collects the triangles of every draw call, checking each index against its call.
class RecordingSink : public media::BatchSink {
public:
    std::vector<Triangle> triangles;
    int calls = 0;
    void Submit(const media::TextureHandle*, int, const media::Vertex* vertices, int vertexCount,
                const std::uint16_t* indices, int indexCount) override {
        ++calls;
        ASSERT_EQ(indexCount % 3, 0);
        for (int i = 0; i < indexCount; i += 3) {
            Triangle t{};
            for (int k = 0; k < 3; ++k) {
                ASSERT_LT(indices[i + k], vertexCount);
                t.x[k] = vertices[indices[i + k]].x;
                t.y[k] = vertices[indices[i + k]].y;
            }
            triangles.push_back(t);
        }
    }
};

TEST(SpriteBatch, FansOfEverySizeComeOutWholeAroundTheirFirstPoint) {
    const int limit = media::SpriteBatch::kMaxFanPoints;
    for (const int points : {3, 4, limit - 1, limit, limit + 1, 2 * limit + 5, 70000}) {
        std::vector<float> xy;
        for (int p = 0; p < points; ++p) {
            const double a = 2 * M_PI * p / points;
            xy.push_back(static_cast<float>(400 + 300 * std::cos(a)));
            xy.push_back(static_cast<float>(300 + 300 * std::sin(a)));
        }
        RecordingSink sink;
        media::SpriteBatch batch;
        batch.SetSink(&sink);
        batch.AddFan(nullptr, 0, xy.data(), points, media::PackRGBA(255, 255, 255, 255));
        batch.Flush();
        ASSERT_EQ(static_cast<int>(sink.triangles.size()), points - 2) << points;
        // Triangle t joins the first point with points t + 1 and t + 2: no gap, no overlap.
        for (int t = 0; t < points - 2; t += 997) {
            const Triangle& tri = sink.triangles[t];
            EXPECT_EQ(tri.x[0], xy[0]);
            EXPECT_EQ(tri.x[1], xy[(t + 1) * 2]);
            EXPECT_EQ(tri.y[2], xy[(t + 2) * 2 + 1]);
        }
        EXPECT_EQ(sink.calls, points < limit ? 1 : (points - 2 + limit - 3) / (limit - 2)) << points;
    }
}

TEST(SpriteBatch, FansWithTooFewPointsDrawNothing) {
    RecordingSink sink;
    media::SpriteBatch batch;
    batch.SetSink(&sink);
    const float xy[4] = {0, 0, 10, 10};
    batch.AddFan(nullptr, 0, xy, 2, 0);
    batch.AddFan(nullptr, 0, xy, -5, 0);
    batch.AddFan(nullptr, 0, nullptr, 3, 0);
    batch.Flush();
    EXPECT_EQ(sink.calls, 0);
}
}  // namespace
