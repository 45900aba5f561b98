// The view onto the campaign map: the zooms, the edge scrolling and its limits.
#include <gtest/gtest.h>

#include "screens/MapCamera.h"

namespace {
constexpr float W = 1200, H = 900;
}

TEST(MapCamera, ZoomInStartsCentredSmallAndEndsOnTheMarker) {
    TMapCamera camera(W, H);
    const float f = 600.0f / (H - 250);
    camera.ZoomIn(1.0f, 879, 137);
    EXPECT_NEAR(camera.DrawScale(), f, 1e-5);
    EXPECT_NEAR(camera.ScrollX, -(W * f - 800) / 2, 1e-3);
    EXPECT_NEAR(camera.ScrollY, -(H * f - 600) / 2, 1e-3);
    // At the end the marker, kept clear of the edges, is in the middle of the screen.
    camera.ZoomIn(0.0f, 400, 298);
    EXPECT_FLOAT_EQ(camera.DrawScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera.ScrollX, 0.0f);
    EXPECT_FLOAT_EQ(camera.ScrollY, 0.0f);
    camera.ZoomIn(0.0f, 650, 450);
    EXPECT_FLOAT_EQ(camera.ScrollX, 400 - 650);
    EXPECT_FLOAT_EQ(camera.ScrollY, 300 - 450);
    camera.Settle(879, 137);  // chapter 1, near the top right corner
    EXPECT_FLOAT_EQ(camera.ScrollX, 800 - W);
    EXPECT_FLOAT_EQ(camera.ScrollY, 0.0f);
}

TEST(MapCamera, ZoomOutShrinksTowardsTheMarkerWithoutShowingPastTheEdges) {
    TMapCamera camera(W, H);
    const float f = 600.0f / (H - 250), t = 2 * f - 1;
    camera.ZoomOut(1.0f, 675, 565, -275, -300);
    EXPECT_FLOAT_EQ(camera.DrawScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera.ScrollX, -275);
    camera.ZoomOut(0.0f, 675, 565, -275, -300);
    EXPECT_NEAR(camera.DrawScale(), t, 1e-5);
    for (float z : {0.0f, 0.5f, 1.0f}) {
        camera.ZoomOut(z, 135, 358, -100, -100);
        EXPECT_LE(camera.ScrollX, 0.0f);
        EXPECT_GE(camera.ScrollY, 600 - H * camera.DrawScale() - 1e-3);
    }
}

TEST(MapCamera, EdgeScrollingFollowsThePointerAndStopsAtTheMapsEdges) {
    TMapCamera camera(W, H);
    camera.Settle(529, 234);
    const float x0 = camera.ScrollX, y0 = camera.ScrollY;
    camera.EdgeScroll(400, 300, 1.0f);  // the middle: nothing moves
    EXPECT_FLOAT_EQ(camera.ScrollX, x0);
    EXPECT_FLOAT_EQ(camera.ScrollY, y0);
    camera.EdgeScroll(0, 300, 1.0f);  // at the left edge, full speed towards it
    EXPECT_FLOAT_EQ(camera.ScrollX, x0 + 2);
    camera.EdgeScroll(770, 300, 1.0f);  // half way into the right margin, half speed
    EXPECT_FLOAT_EQ(camera.ScrollX, x0 + 1);
    for (int i = 0; i < 1000; ++i) camera.EdgeScroll(0, 0, 1.0f);
    EXPECT_FLOAT_EQ(camera.ScrollX, 0.0f);
    EXPECT_FLOAT_EQ(camera.ScrollY, 0.0f);
    for (int i = 0; i < 1000; ++i) camera.EdgeScroll(799, 599, 1.0f);
    EXPECT_FLOAT_EQ(camera.ScrollX, 800 - W);
    EXPECT_FLOAT_EQ(camera.ScrollY, 600 - H);
}

TEST(MapCamera, APictureNoLargerThanTheScreenStaysPut) {
    TMapCamera camera(640, 480);
    camera.ZoomIn(1.0f, 320, 240);
    EXPECT_FLOAT_EQ(camera.DrawScale(), 1.0f);
    camera.Settle(320, 240);
    camera.EdgeScroll(0, 0, 1.0f);
    EXPECT_FLOAT_EQ(camera.ScrollX, 80.0f);  // centred
    EXPECT_FLOAT_EQ(camera.ScrollY, 60.0f);
}
