// Where the 800 x 600 game lands in a window or on a desktop of any size, how a pointer
// position there reads in game coordinates, and the window size the game opens with.
#include <gtest/gtest.h>

#include "media/DisplayLayout.h"

// Each row fits the 800 x 600 game into a drawable area and maps one pointer position, and the
// expected values follow from scaling by the smaller ratio and centring. For 1024 x 576 that is
// min(1.28, 0.96) = 0.96, giving 768 x 576 at x = (1024 - 768) / 2 = 128, and a pointer at 512
// reads (512 - 128) / 0.96 = 400.
TEST(DisplayLayout, TheGameKeepsItsShapeCentredAndThePointerMapsExactly) {
    struct Case {
        const char* what;
        int drawableW, drawableH;    // window (or desktop) in drawable pixels
        int windowW, windowH;        // the same in the window system's units
        int x, y, w, h;              // expected game area
        // A pointer in a border reads as the nearest game edge: on the wide desktop, x = 20 reads
        // 0, while y = 300 reads 300 / 0.96, which truncates to 312.
        int px, py, lx, ly;          // a pointer position and where it reads
    } cases[] = {
        {"the game's own size", 800, 600, 800, 600, 0, 0, 800, 600, 799, 599, 799, 599},
        {"640 x 480 on a low desktop", 640, 480, 640, 480, 0, 0, 640, 480, 320, 240, 400, 300},
        {"wide desktop, borders left and right", 1024, 576, 1024, 576, 128, 0, 768, 576, 512, 288, 400, 300},
        {"a click in the left border", 1024, 576, 1024, 576, 128, 0, 768, 576, 20, 300, 0, 312},
        {"a click in the right border", 1024, 576, 1024, 576, 128, 0, 768, 576, 1023, 575, 799, 598},
        {"narrower than 4:3, borders above and below", 1280, 1024, 1280, 1024, 0, 32, 1280, 960, 640, 512, 400, 300},
        {"a click in the top border", 1280, 1024, 1280, 1024, 0, 32, 1280, 960, 640, 5, 400, 0},
        {"a resized window", 1000, 500, 1000, 500, 166, 0, 667, 500, 999, 250, 799, 300},
        {"HiDPI: twice the pixels of the window", 1600, 1200, 800, 600, 0, 0, 1600, 1200, 400, 300, 400, 300},
    };
    for (const Case& c : cases) {
        const TDisplayLayout layout = FitDisplay(800, 600, c.drawableW, c.drawableH);
        EXPECT_EQ(layout.x, c.x) << c.what;
        EXPECT_EQ(layout.y, c.y) << c.what;
        EXPECT_EQ(layout.w, c.w) << c.what;
        EXPECT_EQ(layout.h, c.h) << c.what;
        int x = c.px, y = c.py;
        // The pointer arrives in window units, and the window and drawable sizes let it be scaled
        // to drawable pixels first. That is why the HiDPI row, with a 1600 x 1200 game area, reads
        // a window position of 400,300 as 400,300.
        WindowToLogical(layout, 800, 600, c.windowW, c.windowH, c.drawableW, c.drawableH, x, y);
        EXPECT_EQ(x, c.lx) << c.what;
        EXPECT_EQ(y, c.ly) << c.what;
    }
}

// Sweeps points from 50 pixels outside each edge of a 1366 x 768 window, in steps of 7 and 11.
// Every one, in a border or outside, must read as a valid game pixel. ASSERT stops at the first
// failure so the output holds one report.
TEST(DisplayLayout, EveryWindowPixelReadsInsideTheGame) {
    const TDisplayLayout layout = FitDisplay(800, 600, 1366, 768);
    for (int wx = -50; wx < 1420; wx += 7)
        for (int wy = -50; wy < 820; wy += 11) {
            int x = wx, y = wy;
            WindowToLogical(layout, 800, 600, 1366, 768, 1366, 768, x, y);
            ASSERT_TRUE(x >= 0 && x <= 799 && y >= 0 && y <= 599) << wx << "," << wy << " -> " << x << "," << y;
        }
}

// ChooseWindowSize reports whether any window fits and, if so, the size. A remembered size is used
// only when it is accepted for this desktop: 1200 x 700 is refused on 1280 x 720, as is 100 x 80
// anywhere. Otherwise the game's 800 x 600 is used, or 640 x 480 when the desktop is too low for
// 600 rows.
TEST(DisplayLayout, TheWindowOpensAtTheRememberedSizeWhenItFits) {
    struct Case {
        const char* what;
        int desktopW, desktopH, rememberedW, rememberedH;
        bool fits;
        int w, h;
    } cases[] = {
        {"nothing remembered", 1920, 1080, 0, 0, true, 800, 600},
        {"remembered", 1920, 1080, 1200, 700, true, 1200, 700},
        {"remembered, too large for this desktop", 1280, 720, 1200, 700, true, 800, 600},
        {"remembered, smaller than any window", 1920, 1080, 100, 80, true, 800, 600},
        {"a desktop too low for 600 rows", 1024, 600, 0, 0, true, 640, 480},
        {"a desktop too small for any window", 800, 500, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(ChooseWindowSize(c.desktopW, c.desktopH, c.rememberedW, c.rememberedH, 800, 600, w, h), c.fits)
            << c.what;
        // A false result leaves no size to compare.
        if (!c.fits) continue;
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
    }
}
