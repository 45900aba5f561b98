/*
 * Computes where the letterboxed logical screen sits in the drawable, maps pointer positions back
 * through that placement, and picks the window size to start with.
 */
#include "media/DisplayLayout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int WINDOW_FRAME_H = 70;   // title bar and task bar
constexpr int SMALL_W = 640, SMALL_H = 480;
constexpr int MIN_W = 320, MIN_H = 240;
}  // namespace

TDisplayLayout FitDisplay(int logicalW, int logicalH, int drawableW, int drawableH) {
    TDisplayLayout layout;
    // Any non-positive size gives the default layout: origin 0, size 1 by 1, scale 1.
    if (logicalW <= 0 || logicalH <= 0 || drawableW <= 0 || drawableH <= 0) return layout;
    // The smaller ratio makes both sides fit: 640x480 into 1920x1080 gives scale 2.25, a 1440x1080
    // area at x 240, y 0.
    layout.scale = std::min(static_cast<double>(drawableW) / logicalW, static_cast<double>(drawableH) / logicalH);
    layout.w = std::max(1, static_cast<int>(logicalW * layout.scale + 0.5));
    layout.h = std::max(1, static_cast<int>(logicalH * layout.scale + 0.5));
    layout.x = (drawableW - layout.w) / 2;
    layout.y = (drawableH - layout.h) / 2;
    return layout;
}

void WindowToLogical(const TDisplayLayout& layout, int logicalW, int logicalH, int windowW, int windowH,
                     int drawableW, int drawableH, int& x, int& y) {
    if (windowW <= 0 || windowH <= 0 || logicalW <= 0 || logicalH <= 0) return;
    // Window units become drawable pixels first: with a 960x540 window over that 1920x1080
    // drawable, pointer (120, 270) becomes (240, 540) and then logical (0, 240).
    const double dx = static_cast<double>(x) * drawableW / windowW;
    const double dy = static_cast<double>(y) * drawableH / windowH;
    const double lx = std::floor((dx - layout.x) * logicalW / layout.w);
    const double ly = std::floor((dy - layout.y) * logicalH / layout.h);
    x = static_cast<int>(std::clamp(lx, 0.0, static_cast<double>(logicalW - 1)));
    y = static_cast<int>(std::clamp(ly, 0.0, static_cast<double>(logicalH - 1)));
}

bool ChooseWindowSize(int desktopW, int desktopH, int rememberedW, int rememberedH, int logicalW, int logicalH,
                      int& w, int& h) {
    const int roomH = desktopH - WINDOW_FRAME_H;
    // A 1366x768 desktop leaves 698 rows of room, so a remembered 800x600 is used but 1024x768 is
    // not.
    if (rememberedW >= MIN_W && rememberedH >= MIN_H && rememberedW <= desktopW && rememberedH <= roomH) {
        w = rememberedW;
        h = rememberedH;
        return true;
    }
    if (logicalH <= roomH && logicalW <= desktopW) {
        w = logicalW;
        h = logicalH;
        return true;
    }
    if (SMALL_H <= roomH && SMALL_W <= desktopW) {
        w = SMALL_W;
        h = SMALL_H;
        return true;
    }
    return false;
}
