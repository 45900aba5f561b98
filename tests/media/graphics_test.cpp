/*
 * Tests the headless graphics layer through a fixture that captures the vertices each draw emits
 * and exposes the graphics state. Separate calls set colour, alpha, blend and transform, clamping
 * them on the way in. That state then shapes every later draw, both in vertex positions and in the
 * per-frame draw records that Flip moves to the last frame. Each quad comes out as four vertices
 * in the order top-left, top-right, bottom-right, bottom-left. Draws are batched into one call for
 * each run that shares a texture, blend and clip rectangle.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "HeadlessGraphicsFixture.h"
#include "media/Clock.h"
#include "media/HeadlessGraphics.h"

TEST_F(HeadlessGraphicsTest, AlphaIsClampedAndStoredAsEightBits) {
    struct Case { float set, stored; int byte; };
    // The stored byte is alpha × 255 truncated, not rounded: 0.5 gives 127.5 → 127 and 0.999 gives
    // 254.7 → 254. NaN is stored as 0, like values below the range.
    const Case cases[] = {{1.7f, 1.0f, 255}, {-0.2f, 0.0f, 0}, {std::nanf(""), 0.0f, 0},
                          {0.5f, 0.5f, 127}, {0.999f, 0.999f, 254}};
    for (const Case& c : cases) {
        SetAlpha(c.set);
        EXPECT_FLOAT_EQ(GetAlpha(), c.stored) << c.set;
        // Clearing the capture makes Drawn()[0] the first vertex of this pass's Plot.
        capture.vertices.clear();
        Plot(0, 0);
        ASSERT_FALSE(Drawn().empty());
        EXPECT_EQ(Drawn()[0].a, c.byte) << c.set;
    }
}

TEST_F(HeadlessGraphicsTest, ColourComponentsAreClamped) {
    // Each component is clamped to 0..255 on its own: 300 → 255, -5 → 0, and 128 is kept.
    SetColor(300, -5, 128);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    SetClsColor(-1, 256, 7);
    EXPECT_EQ(CurrentGraphics()->clscolor_red, 0);
    EXPECT_EQ(CurrentGraphics()->clscolor_green, 255);
}

TEST_F(HeadlessGraphicsTest, RotationAndScaleBuildTheMatrixAndPlaceCorners) {
    SetTransform(90, 2, 1);
    const TMax2DGraphics& s = *CurrentGraphics();
    EXPECT_NEAR(s.tform_ix, 0.0f, 1e-6);   // cos r * sx
    EXPECT_NEAR(s.tform_iy, -1.0f, 1e-6);  // -sin r * sy
    EXPECT_NEAR(s.tform_jx, 2.0f, 1e-6);   // sin r * sx
    EXPECT_NEAR(s.tform_jy, 0.0f, 1e-6);   // cos r * sy

    // A rectangle's corner relative to the handle goes through the matrix, then to origin + position.
    SetOrigin(100, 100);
    // The 4 x 2 rectangle with handle (2, 1) has local corners from (-2, -1) to (2, 1). Position
    // (10, 20) plus origin (100, 100) puts the handle point at (110, 120).
    SetHandle(2, 1);
    DrawRect(10, 20, 4, 2);
    const auto& v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // local (-2, -1): x = 110 + (-2 * 0 + -1 * -1), y = 120 + (-2 * 2 + -1 * 0)
    EXPECT_NEAR(v[0].x, 111.0f, 1e-4);
    EXPECT_NEAR(v[0].y, 116.0f, 1e-4);
    // Clockwise on screen with y down: the rectangle's right edge now points down.
    EXPECT_NEAR(v[1].x, 111.0f, 1e-4);
    // v[1] is local (2, -1): x = 110 + (2 · 0 + -1 · -1) = 111 and y = 120 + (2 · 2 + -1 · 0) =
    // 124.
    EXPECT_NEAR(v[1].y, 124.0f, 1e-4);
}

TEST_F(HeadlessGraphicsTest, ImageHandleLandsOnPositionAndNegativeScaleMirrors) {
    auto image = CreateImage(10, 6);
    SetImageHandle(image, 5, 3);
    SetScale(-1, 1);
    // With handle (5, 3) the 10 x 6 image spans local -5..5 by -3..3. An x scale of -1 flips x, so
    // local (-5, -3) lands at (55, 37) and v[2], local (5, 3), lands at (45, 43).
    DrawImage(image, 50, 40);
    const auto& v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 55.0f);  // the top-left texel is now on the right
    EXPECT_FLOAT_EQ(v[0].y, 37.0f);
    EXPECT_FLOAT_EQ(v[2].x, 45.0f);
    EXPECT_FLOAT_EQ(v[2].y, 43.0f);
}

TEST_F(HeadlessGraphicsTest, VirtualResolutionGivesMouseScaleAndFlooredClipRect) {
    ASSERT_NE(Graphics(1600, 1200), nullptr);
    SetVirtualResolution(800, 600);
    // The mouse scale is virtual units per physical pixel: 800 / 1600 = 0.5.
    EXPECT_FLOAT_EQ(CurrentGraphics()->vres_mousexscale, 0.5f);
    EXPECT_FLOAT_EQ(CurrentGraphics()->vres_mouseyscale, 0.5f);

    // A widescreen layout on a 640 x 480 display: each edge divided by the scale, floored.
    ASSERT_NE(Graphics(640, 480), nullptr);
    // Here the x scale is 1064 / 640 = 1.6625 and the y scale is 600 / 480 = 1.25.
    // PhysicalClipRect divides each viewport edge by these and floors the result.
    SetVirtualResolution(1064, 600);
    SetViewport(133, 0, 798, 600);
    int x, y, w, h;
    media::PhysicalClipRect(x, y, w, h);
    EXPECT_EQ(x, 80);
    SetViewport(100, 7, 50, 50);  // 60.15, 5.6, 30.07, 40 -> floored
    media::PhysicalClipRect(x, y, w, h);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 40);
    SetViewport(133, 0, 798, 600);
    media::PhysicalClipRect(x, y, w, h);
    EXPECT_EQ(x, 80);  // 133 / 1.6625 exactly, not 79.99 through a rounded float scale
    EXPECT_EQ(y, 0);
    // 798 / 1.6625 = 480 and 600 / 1.25 = 480.
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 480);
    GetViewport(x, y, w, h);
    EXPECT_EQ(x, 133);  // the viewport itself stays in virtual units
}

TEST_F(HeadlessGraphicsTest, RecordsDrawsPerFrameAndNeverWaits) {
    ManualClock clock(500);
    UseManualClock(&clock);
    auto image = CreateImage(8, 8, 2);
    SetColor(10, 20, 30);
    SetAlpha(0.25f);
    SetBlend(ALPHABLEND);
    SetRotation(45);
    DrawImage(image, 3, 4, 1);
    DrawText("Hi", 7, 8);
    ASSERT_EQ(media::CurrentFrameDraws().size(), 2u);
    Flip(1);
    Flip(-1);  // the second flip completes an empty frame
    // Neither Flip moved the manual clock, so headless flips return at once whatever sync value
    // they are given.
    EXPECT_EQ(clock.Now(), 500u);
    EXPECT_EQ(media::FlipCount(), 2);
    EXPECT_TRUE(media::LastFrameDraws().empty());
    // Later flips use the normal clock again.
    UseManualClock(nullptr);

    // The colour, alpha, blend and rotation set before the earlier flips still apply: the state
    // outlasts Flip and is copied into each record.
    DrawImage(image, 3, 4, 1);
    DrawText("Hi", 7, 8);
    Flip(0);
    const auto draws = media::LastFrameDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].kind, media::DrawKind::Image);
    EXPECT_EQ(draws[0].image, image.get());
    EXPECT_EQ(draws[0].frame, 1);
    EXPECT_EQ(draws[0].g, 20);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.25f);
    EXPECT_EQ(draws[0].blend, ALPHABLEND);
    EXPECT_FLOAT_EQ(draws[0].rotation, 45.0f);
    EXPECT_EQ(draws[1].kind, media::DrawKind::Text);
    EXPECT_EQ(draws[1].text, "Hi");
    // A text record's width is the same measure TextWidth returns.
    EXPECT_EQ(draws[1].w, TextWidth("Hi"));
}

TEST_F(HeadlessGraphicsTest, GrabPixmapGivesTheClearColour) {
    SetClsColor(12, 34, 56);
    Cls();
    const TPixmap grab = GrabPixmap(10, 10, 4, 3);
    ASSERT_EQ(grab.width, 4);
    ASSERT_EQ(grab.height, 3);
    // The values 12, 34 and 56 are 0x0C, 0x22 and 0x38 behind an opaque alpha. (3, 2) is the last
    // pixel of the 4 x 3 grab.
    EXPECT_EQ(grab.ReadPixel(3, 2), 0xFF0C2238u);
}

TEST_F(HeadlessGraphicsTest, OneDrawCallPerRunOfTextureAndBlend) {
    auto a = CreateImage(4, 4);
    auto b = CreateImage(4, 4);
    for (int i = 0; i < 100; ++i) DrawImage(a, i, i);
    Flip(0);
    // One hundred draws of a single image with unchanged state make one call of 100 quads.
    EXPECT_EQ(LastFrameStats().drawCalls, 1);
    EXPECT_EQ(LastFrameStats().quads, 100);

    // Alternating two images changes the texture on every draw, so each draw starts a new call.
    for (int i = 0; i < 100; ++i) DrawImage(i % 2 ? a : b, i, i);
    Flip(0);
    EXPECT_EQ(LastFrameStats().drawCalls, 100);

    for (int i = 0; i < 10; ++i) {
        SetBlend(i % 2 ? ALPHABLEND : LIGHTBLEND);
        DrawImage(a, i, i);
    }
    Flip(0);
    EXPECT_EQ(LastFrameStats().drawCalls, 10);

    // Colour, alpha, rotation and scale travel in the vertices and do not break a run.
    for (int i = 0; i < 10; ++i) {
        SetColor(i * 20, 0, 0);
        SetAlpha(i / 10.0f);
        SetTransform(i * 30.0f, 1 + i, 1);
        DrawImage(a, i, i);
    }
    SetViewport(0, 0, 100, 100);  // the clip rectangle does break it
    DrawImage(a, 0, 0);
    Flip(0);
    // The ten draws form one call, and the draw after the viewport change forms a second.
    EXPECT_EQ(LastFrameStats().drawCalls, 2);
}

TEST_F(HeadlessGraphicsTest, LinesCoverTheLastPixelOnlyWhenAsked) {
    struct Case { bool lastPixel; float right; };
    for (const Case c : {Case{true, 11.0f}, Case{false, 10.0f}}) {
        capture.vertices.clear();
        // The line from x 0 to x 10 on row 5 becomes a quad one pixel high. Asking for the last
        // pixel moves its right edge from 10 to 11.
        DrawLine(0, 5, 10, 5, c.lastPixel);
        const auto& v = Drawn();
        ASSERT_EQ(v.size(), 4u);
        float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
        for (const auto& p : v) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        EXPECT_FLOAT_EQ(left, 0.0f);
        EXPECT_FLOAT_EQ(right, c.right) << c.lastPixel;
        EXPECT_FLOAT_EQ(top, 5.0f);  // one pixel row high
        EXPECT_FLOAT_EQ(bottom, 6.0f);
    }
}

TEST_F(HeadlessGraphicsTest, PixmapsOfDifferentSizesDrawUnscaledAtOrigin) {
    SetOrigin(5, 5);
    SetScale(3, 3);  // pixmaps ignore the transform
    // With origin (5, 5), the 4 x 2 pixmap at (10, 20) spans 15..19 by 25..27, and v[2] is its
    // bottom-right corner.
    DrawPixmap(TPixmap::Create(4, 2), 10, 20);
    DrawPixmap(TPixmap::Create(7, 9), 0, 0);
    const auto& v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[2].x, 19.0f);
    EXPECT_FLOAT_EQ(v[2].y, 27.0f);
    // The second pixmap, 7 x 9 at (0, 0), spans 5..12 by 5..14, and v[6] is its bottom-right
    // corner.
    EXPECT_FLOAT_EQ(v[6].x, 12.0f);
    EXPECT_FLOAT_EQ(v[6].y, 14.0f);
    // The second pixmap got a texture of its own size: its frame spans 7 x 9 texels.
    const auto* texture = media::Gfx().pixmapScratch.frames.get();
    ASSERT_NE(texture, nullptr);
    // Texture coordinates are normalised to the scratch texture, so multiplying a span by the
    // texture size gives it in texels. v[4], v[5] and v[7] are the top-left, top-right and
    // bottom-left corners.
    EXPECT_NEAR((v[5].u - v[4].u) * texture->width, 7.0f, 1e-3);
    EXPECT_NEAR((v[7].v - v[4].v) * texture->height, 9.0f, 1e-3);
}
