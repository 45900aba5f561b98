#pragma once

// Where the game's fixed logical screen lands in a window or on a desktop of any size: as
// large as fits without changing its shape, centred, with borders on the other sides. The
// drawing is made at the drawable's own pixel size, so it stays sharp at any scale.
struct TDisplayLayout {
    int x = 0, y = 0;  // top-left of the game area in drawable pixels (top-left origin)
    int w = 1, h = 1;  // its size in drawable pixels
    double scale = 1;  // drawable pixels per logical pixel
};

TDisplayLayout FitDisplay(int logicalW, int logicalH, int drawableW, int drawableH);

// A pointer position in window coordinates to logical ones. The window may count in other
// units than the drawable (a HiDPI display). A position in a border reads as the nearest
// edge of the game area, so it always lies in 0..logicalW-1, 0..logicalH-1.
void WindowToLogical(const TDisplayLayout& layout, int logicalW, int logicalH, int windowW, int windowH,
                     int drawableW, int drawableH, int& x, int& y);

// The window size the game opens with on a desktop of this size: the size remembered from
// the last run when it fits, else the logical size, or 640 x 480 when the desktop is too
// low for that (a window needs 70 pixels for its title and the task bar). False when not
// even 640 x 480 fits.
bool ChooseWindowSize(int desktopW, int desktopH, int rememberedW, int rememberedH, int logicalW, int logicalH,
                      int& w, int& h);
