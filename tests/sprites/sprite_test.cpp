/*
 * Tests sprite animation clocks, movement, bounds, rotation, scaling, glow and drawing on a
 * headless 800 by 600 screen. Each test uses a four-frame picture whose frames behave as 40 by 20
 * and a sprite placed at (100, 100). Animation is checked by recording the frame after each
 * ManageAnim call, then counting or sampling that list. Drawing is checked through the records a
 * single Draw leaves and the global alpha, blend and scale afterwards.
 */
#include <span>
#include <vector>

#include "SpriteTestSupport.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Platform.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

namespace {

class SpriteTest : public TickTest {
protected:
    void SetUp() override {
        TickTest::SetUp();
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        picture = TGameImage::CreateFromImage(CreateImage(40, 20, 4), "strip", 1);
        sprite = TSprite::Create(picture, 100, 100);
    }
    void TearDown() override {
        EndGraphics();
        TickTest::TearDown();
    }
    // Frames shown over `updates` logic updates.
    std::vector<int> Frames(int updates) {
        std::vector<int> frames;
        for (int i = 0; i < updates; ++i) {
            sprite->ManageAnim();
            frames.push_back(sprite->frame);
        }
        return frames;
    }
    // The draw routine is a plain function pointer, so only capture-free lambdas fit. The span
    // holds just the records added by that call, counted from the size taken before it.
    std::span<const media::DrawRecord> DrawsOf(void (*draw)(TSprite&)) {
        const std::size_t before = media::CurrentFrameDraws().size();
        draw(*sprite);
        return media::CurrentFrameDraws().subspan(before);
    }

    std::shared_ptr<TGameImage> picture;
    std::shared_ptr<TSprite> sprite;
};

// Counts how often value occurs in v; used to check each frame's share of an animation.
int Count(const std::vector<int>& v, int value) {
    int n = 0;
    for (int x : v) n += x == value;
    return n;
}

}  // namespace

TEST_F(SpriteTest, ForwardLoopShowsEachFrameForItsShareAndWraps) {
    // 500 gives 100 ticks, so each of the four frames lasts 25. In direction 0 the counter starts
    // at 100 and falls, and frame 1 appears once it has fallen 25. When the counter reaches 0 on
    // the hundredth update, the length is added back and frame 0 returns. Two full loops show each
    // frame exactly 50 times.
    sprite->SetupAnim(4, 500, 0, 0, 0, 0, 1);  // 100 ticks
    EXPECT_FLOAT_EQ(sprite->FrameLength, 25.0f);
    EXPECT_FLOAT_EQ(sprite->AnimCounter, 100.0f);
    const auto frames = Frames(200);
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[24], 1);
    EXPECT_EQ(frames[98], 3);
    EXPECT_EQ(frames[99], 0);  // wrapped by adding the length
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Count(frames, f), 50);
}

TEST_F(SpriteTest, AnimationModesTable) {
    struct Case { int dir, reverse, pingpong, loop; std::vector<int> expectStart; };
    // 4 frames over 20 ticks (5 per frame); the frames at updates 0, 5, 10, 15.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, {0, 1, 2, 3}},  // clock falls, frames forward
        {0, 1, 0, 1, {0, 1, 2, 3}},  // starts at 0.01 and rises: clock up in dir 0 means frames back
        {1, 0, 0, 1, {0, 1, 2, 3}},  // clock rises from 0
        {1, 1, 0, 1, {3, 2, 1, 0}},  // starts at the end and falls
    };
    for (const auto& c : cases) {
        // 100 gives 20 ticks, five per frame, so samples five updates apart step one frame each.
        sprite->SetupAnim(4, 100, c.dir, c.reverse, 0, c.pingpong, c.loop);
        const auto frames = Frames(20);
        std::vector<int> sampled = {frames[0], frames[5], frames[10], frames[15]};
        if (c.dir == 0 && c.reverse == 1) {
            // From 0.01 up: frames(1 - ratio) run 3, 2, 1, 0 after the first update.
            sampled = {frames[1], frames[6], frames[11], frames[16]};
            EXPECT_EQ(sampled, (std::vector<int>{3, 2, 1, 0}));
            continue;
        }
        EXPECT_EQ(sampled, c.expectStart) << "dir " << c.dir << " reverse " << c.reverse;
    }
}

TEST_F(SpriteTest, PingPongBouncesAtBothEndsInEitherDirection) {
    for (int dir : {0, 1}) {
        // Each sweep lasts 20 ticks, so 80 updates cover several bounces. The last 40 updates must
        // still reach both end frames, and the counter must stay above 0 and at most 20.
        sprite->SetupAnim(4, 100, dir, 0, 0, 1, 1);  // 20 ticks
        const auto frames = Frames(80);
        // Every frame keeps being shown, and both end frames recur: the clock never sticks.
        for (int f = 0; f < 4; ++f) EXPECT_GT(Count(frames, f), 8) << "dir " << dir << " frame " << f;
        const std::vector<int> tail(frames.begin() + 40, frames.end());
        EXPECT_GT(Count(tail, 0), 3) << "dir " << dir;
        EXPECT_GT(Count(tail, 3), 3) << "dir " << dir;
        EXPECT_GT(sprite->AnimCounter, 0.0f);
        EXPECT_LE(sprite->AnimCounter, 20.0f);
    }
}

TEST_F(SpriteTest, OneShotAndCountedLoopsHoldTheEndFrame) {
    int calls = 0;
    // The callback lambda captures nothing, so the local counter is reached through a static
    // pointer.
    static int* callsPtr;
    callsPtr = &calls;
    sprite->AnimStoppedFunction = [](TSprite*) { ++*callsPtr; };
    // With looping off, 20 updates reach frame 3 and fire the callback once, so one more update
    // makes two calls.
    sprite->SetupAnim(4, 100, 0, 0, 0, 0, 0);
    Frames(20);
    EXPECT_EQ(sprite->frame, 3);
    EXPECT_EQ(sprite->ManageAnim(), 1);  // keeps firing at the end
    EXPECT_EQ(calls, 2);

    calls = 0;
    sprite->SetupAnim(4, 100, 0, 0, 0, 0, 1);
    // With LoopCount 2, 40 updates run two passes. The wrap between them fires the callback, and
    // the second pass stops on frame 3 with Loop cleared and no further call.
    sprite->LoopCount = 2;
    Frames(40);
    EXPECT_EQ(sprite->Loop, 0);
    EXPECT_EQ(sprite->frame, 3);
    EXPECT_EQ(calls, 1);  // the first wrap only

    // A stopped animation reports 0, and Draw then shows whatever ImageFrame holds.
    sprite->StopAnim();
    EXPECT_EQ(sprite->ManageAnim(), 0);
    sprite->ImageFrame = 2;
    const auto draws = DrawsOf([](TSprite& s) { s.Draw(); });
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].frame, 2);
}

TEST_F(SpriteTest, MovementUsesStartVelocityThenGravity) {
    sprite->dx = 2;
    sprite->dy = -1;
    sprite->ygravity = 0.5f;
    // Move adds the old velocity first and gravity after: x is 100 + 2, y is 100 - 1, then dy is
    // -1 + 0.5.
    sprite->Move();
    EXPECT_FLOAT_EQ(sprite->x, 102.0f);
    EXPECT_FLOAT_EQ(sprite->y, 99.0f);
    EXPECT_FLOAT_EQ(sprite->dy, -0.5f);
    // With Delta 0.5 every step is halved: x is 102 + 2 * 0.5 = 103 and y is 99 - 0.5 * 0.5 =
    // 98.75. Delta is reset so later steps use whole ticks.
    Delta = 0.5f;
    sprite->Move();
    EXPECT_FLOAT_EQ(sprite->x, 103.0f);
    EXPECT_FLOAT_EQ(sprite->y, 98.75f);
    Delta = 1.0f;

    sprite->Rotation = 90;
    sprite->speed = 3;
    sprite->ygravity = 0;
    // At Rotation 90, MoveForward points the speed of 3 wholly along x, so dx is 3 and dy is 0.
    sprite->MoveForward();
    EXPECT_NEAR(sprite->dx, 3.0f, 1e-5);
    EXPECT_NEAR(sprite->dy, 0.0f, 1e-5);

    // Width follows the scale: twice the 40-pixel frame is 80.
    sprite->SetScaleXY(2);
    EXPECT_FLOAT_EQ(sprite->ScaleY, 2.0f);
    EXPECT_FLOAT_EQ(sprite->Width(), 80.0f);
}

TEST_F(SpriteTest, BoundsClampAndOffScreenTests) {
    // BoundsCheck keeps the sprite on screen around its handle. x -5 goes to 20 and y 700 to 590,
    // half the 40 by 20 frame in from each edge. MoveRight with a huge speed stops at 780 the same
    // way.
    sprite->SetPosition(-5, 700);
    sprite->BoundsCheck();
    EXPECT_FLOAT_EQ(sprite->x, 20.0f);
    EXPECT_FLOAT_EQ(sprite->y, 590.0f);
    sprite->xspeed = 1000;
    sprite->MoveRight();
    EXPECT_FLOAT_EQ(sprite->x, 780.0f);

    struct Case { float x, y; int mid; int out; };
    // With a mid handle, the sprite is out once more than half its width (20) or height (10) lies
    // past an edge. Without it, the sprite is out once x is below -40 or above 800, or y is below
    // -20.
    const std::vector<Case> cases = {
        {-19, 300, 1, 0}, {-21, 300, 1, 1}, {821, 300, 1, 1}, {400, 611, 1, 1},
        {-39, 300, 0, 0}, {-41, 300, 0, 1}, {801, 300, 0, 1}, {400, -21, 0, 1},
    };
    for (const auto& c : cases) {
        picture->MidHandle(c.mid);
        sprite->SetPosition(c.x, c.y);
        EXPECT_EQ(sprite->OutOfBounds(), c.out) << c.x << "," << c.y << " mid " << c.mid;
    }
}

TEST_F(SpriteTest, RotationScaleAndGlowClocks) {
    sprite->Rotation = 358;
    // Rotation wraps into the full circle: 358 plus 5 gives 3.
    sprite->SetupRotation(5, 0, 1);
    sprite->ManageRotation();
    EXPECT_FLOAT_EQ(sprite->Rotation, 3.0f);

    // 0.1 and 0.2 per tick for 10 ticks take the scales from 1 to 2 and 3; the extra 10 updates
    // change nothing.
    sprite->SetupScale(0.1f, 0.2f, 50);  // 10 ticks
    for (int i = 0; i < 20; ++i) sprite->ManageScale();
    EXPECT_NEAR(sprite->ScaleX, 2.0f, 1e-5);
    EXPECT_NEAR(sprite->ScaleY, 3.0f, 1e-5);

    sprite->SetGlow(2, 0.05f, 0.1f);
    sprite->ManageGlow();
    EXPECT_EQ(sprite->Glow, 0.0f);

    sprite->SetGlow(3, 0, 45, 0.2f, 0.6f);
    sprite->ManageGlow();
    sprite->ManageGlow();  // 90 degrees: full glow
    EXPECT_NEAR(sprite->Glow, 0.6f, 1e-5);
}

TEST_F(SpriteTest, DrawingRoundsShadowsGlowsAndRestoresState) {
    sprite->RoundCoords = 1;
    sprite->SetPosition(10.5f, -0.5f);
    sprite->SetShadow(1, 3, 3, 0.5f);
    sprite->Alpha = 0.8f;
    sprite->SetGlow(1, 0.5f);
    // With RoundCoords, (10.5, -0.5) is drawn at (11, 0), while the shadow keeps 10.5 + 3 = 13.5.
    // The shadow is black at 0.5 times the sprite's 0.8 alpha, giving 0.4. The glow is drawn with
    // LIGHTBLEND at half strength, 255 * 0.5 giving 127.
    const auto draws = DrawsOf([](TSprite& s) { s.Draw(); });
    ASSERT_EQ(draws.size(), 4u);  // shadow, picture, glow's shadow, glow
    EXPECT_EQ(draws[0].r, 0);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.4f);
    EXPECT_FLOAT_EQ(draws[0].x, 13.5f);  // the shadow is not rounded
    EXPECT_FLOAT_EQ(draws[1].x, 11.0f);
    EXPECT_FLOAT_EQ(draws[1].y, 0.0f);
    EXPECT_EQ(draws[1].r, 255);
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.8f);
    EXPECT_EQ(draws[3].blend, LIGHTBLEND);
    EXPECT_EQ(draws[3].r, 127);
    // Drawing puts back the global alpha, blend and scale it changed.
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);

    // An invisible sprite draws nothing and leaves the blend set before it unchanged.
    sprite->visible = 0;
    SetBlend(SOLIDBLEND);
    EXPECT_EQ(sprite->DrawLight(1.0f), 0);
    EXPECT_EQ(GetBlend(), SOLIDBLEND);
    EXPECT_TRUE(DrawsOf([](TSprite& s) { s.Draw(); }).empty());
}
