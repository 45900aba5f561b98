// A frame is held back until it ends and is drawn and presented only when it differs from
// the picture on screen, or when that picture or a texture under it is no longer as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "media/FrameLedger.h"

namespace {
using media::FrameLedger;
using media::Vertex;

// Writes down every command it runs, in order.
class Log : public FrameLedger::Executor {
public:
    std::vector<std::string> ran;
    void RunClear(const FrameLedger::State& s, int r, int g, int b) override {
        ran.push_back("clear " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + " @" +
                      std::to_string(s.scissor[2]));
    }
    void RunDraw(const FrameLedger::State& s, unsigned texture, int blend, const Vertex* v, int vertexCount,
                 const std::uint16_t* indices, int indexCount) override {
        ran.push_back("draw t" + std::to_string(texture) + " b" + std::to_string(blend) + " x" +
                      std::to_string(static_cast<int>(v[indices[indexCount - 1]].x)) + " n" +
                      std::to_string(vertexCount) + " @" + std::to_string(s.scissor[2]));
    }
};

// What a frame of a resting screen draws, with one field or command to vary.
struct Scene {
    FrameLedger::State state{{0, 0, 800, 600}, 0.0025f, 0.0033f};
    int clear = 10;
    unsigned texture = 7;
    int blend = 3;
    float x = 100.0f;
    std::uint8_t alpha = 255;
    bool extraDraw = false;

    void DrawInto(FrameLedger& ledger) const {
        ledger.Clear(state, clear, 20, 30);
        const Vertex quad[4] = {{x, 0, 0, 0, 255, 255, 255, alpha},
                                {x + 10, 0, 1, 0, 255, 255, 255, alpha},
                                {x + 10, 10, 1, 1, 255, 255, 255, alpha},
                                {x, 10, 0, 1, 255, 255, 255, alpha}};
        const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        ledger.Draw(state, texture, blend, quad, 4, indices, 6);
        if (extraDraw) ledger.Draw(state, 9, 1, quad, 4, indices, 6);
    }
};

TEST(FrameLedger, TheSameFrameAgainIsNeitherDrawnNorPresented) {
    FrameLedger ledger;
    Log log;
    const Scene scene;
    scene.DrawInto(ledger);
    ASSERT_TRUE(ledger.End(log)) << "the first frame is always presented";
    EXPECT_EQ(log.ran, (std::vector<std::string>{"clear 10,20,30 @800", "draw t7 b3 x100 n4 @800"}));
    for (int frame = 0; frame < 3; ++frame) {
        log.ran.clear();
        scene.DrawInto(ledger);
        EXPECT_FALSE(ledger.End(log));
        EXPECT_TRUE(log.ran.empty());
    }
}

TEST(FrameLedger, AnyChangeOnScreenPresentsTheWholeFrame) {
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
        {"a sprite moved", [](Scene& s) { s.x = 101.0f; }},
        {"a sprite faded", [](Scene& s) { s.alpha = 254; }},
        {"another picture", [](Scene& s) { s.texture = 8; }},
        {"another blend", [](Scene& s) { s.blend = 4; }},
        {"another background colour", [](Scene& s) { s.clear = 11; }},
        {"another clip", [](Scene& s) { s.state.scissor[2] = 400; }},
        {"another projection", [](Scene& s) { s.state.scaleY = 0.005f; }},
        {"one draw more", [](Scene& s) { s.extraDraw = true; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        FrameLedger ledger;
        Log log;
        const Scene resting;
        resting.DrawInto(ledger);
        ledger.End(log);
        Scene changed = resting;
        change(changed);
        log.ran.clear();
        changed.DrawInto(ledger);
        ASSERT_TRUE(ledger.End(log));
        EXPECT_EQ(log.ran.size(), changed.extraDraw ? 3u : 2u) << "every command of the frame runs";
        // And back: the screen now shows the changed frame, so the resting one differs from it.
        resting.DrawInto(ledger);
        EXPECT_TRUE(ledger.End(log));
        resting.DrawInto(ledger);
        EXPECT_FALSE(ledger.End(log));
    }
}

TEST(FrameLedger, ALostPictureOrAnEarlyRunPresentsTheSameFrame) {
    FrameLedger ledger;
    Log log;
    const Scene scene;
    scene.DrawInto(ledger);
    ledger.End(log);

    ledger.Invalidate();  // exposed, resized, a texture's pixels changed
    log.ran.clear();
    scene.DrawInto(ledger);
    EXPECT_TRUE(ledger.End(log));
    EXPECT_EQ(log.ran.size(), 2u);

    // A texture upload in the middle of a frame runs what was held so far first, in order,
    // once; the rest runs at the end, and the frame is presented though it matches.
    log.ran.clear();
    ledger.Clear(scene.state, 10, 20, 30);
    ledger.Commit(log);
    ledger.Commit(log);
    EXPECT_EQ(log.ran, (std::vector<std::string>{"clear 10,20,30 @800"}));
    const Vertex quad[4] = {{100, 0, 0, 0, 255, 255, 255, 255},
                            {110, 0, 1, 0, 255, 255, 255, 255},
                            {110, 10, 1, 1, 255, 255, 255, 255},
                            {100, 10, 0, 1, 255, 255, 255, 255}};
    const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    ledger.Draw(scene.state, 7, 3, quad, 4, indices, 6);
    EXPECT_TRUE(ledger.End(log));
    EXPECT_EQ(log.ran, (std::vector<std::string>{"clear 10,20,30 @800", "draw t7 b3 x100 n4 @800"}));
}

}  // namespace
