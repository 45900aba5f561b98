/*
 * Tests TDisplay on its own, built on a TSettings and, where needed, callbacks that record saves
 * and timer restarts. Table cases map window pixels to logical ones and back through a ratio and
 * offsets. Further tests cover rounding, a zero ratio that must not divide, and the vsync switch
 * together with fast mode's temporary unsynced flip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Display.h"
#include "app/Settings.h"

// The display on its own: a settings value and the services it calls, no application.
namespace {
// One mapping row: logical = window × ratio − offset, with the offsets in logical pixels. For
// example, pillarboxed x 80 × 0.625 − 50 = 0, and the right edge 1360 × 0.625 − 50 = 800. With
// virtualResolution 0 both directions leave the point unchanged whatever the ratio.
struct Case {
    const char* what;
    int virtualResolution;
    float ratio, xOff, yOff;
    TScreenPoint window, logical;
};
}  // namespace

TEST(Display, WindowPixelsMapToTheLogicalScreenAndBack) {
    const Case cases[] = {
        {"no virtual resolution", 0, 0.625f, 50, 0, {640, 480}, {640, 480}},
        {"a 1280 x 960 window", 1, 0.625f, 0, 0, {640, 480}, {400, 300}},
        {"pillarboxed: logical 0 is window 80", 1, 0.625f, 50, 0, {80, 0}, {0, 0}},
        {"pillarboxed: the right edge", 1, 0.625f, 50, 0, {1360, 960}, {800, 600}},
        {"letterboxed above and below", 1, 0.5f, 0, 25, {200, 50}, {100, 0}},
        {"a window smaller than the game", 1, 2.0f, 0, 0, {400, 300}, {800, 600}},
        {"left of the picture is off the screen", 1, 0.625f, 50, 0, {0, 0}, {-50, 0}},
    };
    for (const Case& c : cases) {
        TSettings settings;
        TDisplay display(settings);
        display.UsingVirtualResolution = c.virtualResolution;
        display.VirtualRatioX = display.VirtualRatioY = c.ratio;
        display.vxOff = c.xOff;
        display.vyOff = c.yOff;
        // Both directions are checked on every row, so each row must survive a round trip.
        EXPECT_EQ(display.ToVirtual(c.window), c.logical) << c.what;
        EXPECT_EQ(display.ToWindow(c.logical), c.window) << c.what;
    }
}

TEST(Display, PixelsBetweenLogicalOnesRoundToTheNearestAndARatioOfNothingMapsNothing) {
    TSettings settings;
    TDisplay display(settings);
    display.UsingVirtualResolution = 1;
    display.VirtualRatioX = display.VirtualRatioY = 0.625f;
    // Window pixel 1 is 0.625 logical pixels in, pixel 3 is 1.875: both round to the nearest.
    EXPECT_EQ(display.ToVirtual({1, 3}), (TScreenPoint{1, 2}));
    // Going back divides: 1 / 0.625 = 1.6 rounds to 2, and 2 / 0.625 = 3.2 rounds to 3.
    EXPECT_EQ(display.ToWindow({1, 2}), (TScreenPoint{2, 3}));
    // A ratio not yet known (0) must not divide: the point stays as it is.
    display.VirtualRatioX = 0.0f;
    EXPECT_EQ(display.ToWindow({10, 20}), (TScreenPoint{10, 20}));
}

TEST(Display, TheVSyncSwitchSetsTheFlipSyncSavesAndRestartsTheTimerAndFastModeRestoresIt) {
    TSettings settings;
    std::vector<int> saves;
    int restarts = 0;
    // Only two hooks are given: saves records the mark each save passes, and forgetButtons is left
    // empty.
    TDisplay display(settings, {.saveSettings = [&](int mark) { saves.push_back(mark); },
                                .restartTiming = [&] { ++restarts; },
                                .forgetButtons = {}});
    // Default settings give FlipSync 1, so the first ToggleVSync turns vsync off.
    display.SetFlipSync();
    ASSERT_EQ(display.FlipSync, 1);
    display.ToggleVSync();
    EXPECT_EQ(settings.VSync, 0);
    EXPECT_EQ(display.FlipSync, 0);
    EXPECT_EQ(saves, std::vector<int>{1});
    EXPECT_EQ(restarts, 1);
    display.ToggleVSync();
    ASSERT_EQ(display.FlipSync, 1);
    // FlipUnsynced drops the sync for fast mode, and RestoreFlipSync brings back the value it had
    // before.
    display.FlipUnsynced();
    EXPECT_EQ(display.FlipSync, 0);
    display.RestoreFlipSync();
    EXPECT_EQ(display.FlipSync, 1);
}
