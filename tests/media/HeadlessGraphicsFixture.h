#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "media/Graphics.h"
#include "media/GraphicsInternal.h"
#include "media/Platform.h"

// Opens an 800 x 600 headless display and captures the vertices the batcher sends out.
class HeadlessGraphicsTest : public ::testing::Test {
protected:
    struct Capture : media::BatchSink {
        std::vector<media::Vertex> vertices;
        void Submit(const media::TextureHandle*, int, const media::Vertex* v, int count,
                    const std::uint16_t*, int) override {
            vertices.insert(vertices.end(), v, v + count);
        }
    };

    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        media::Gfx().batch.SetSink(&capture);
    }
    void TearDown() override { EndGraphics(); }

    // Vertices of everything drawn so far (flushes the batch).
    const std::vector<media::Vertex>& Drawn() {
        media::Gfx().batch.Flush();
        return capture.vertices;
    }

    Capture capture;
};
