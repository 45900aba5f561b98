#pragma once
#include <span>
#include <string>

struct TImage;

// What the headless back-end records instead of rasterising: one record per draw call of
// Graphics.h, with the drawing state it was made in. Tests and tools read them.
namespace media {

enum class DrawKind { Image, Rect, Oval, Line, Plot, Poly, Text, Pixmap };

struct DrawRecord {
    DrawKind kind = DrawKind::Image;
    const TImage* image = nullptr;  // Image only
    int frame = 0;
    float x = 0, y = 0;             // position as passed (lines: the first point)
    float w = 0, h = 0;             // size as passed (lines: the second point; image: frame size)
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = 0;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float originX = 0.0f, originY = 0.0f;
    float handleX = 0.0f, handleY = 0.0f;  // image handle for images, drawing handle otherwise
    std::string text;                      // Text only
};

// Draws since the last flip, and those of the frame that the last flip completed.
std::span<const DrawRecord> CurrentFrameDraws();
std::span<const DrawRecord> LastFrameDraws();
// Frames presented since the display was opened; in a window a frame the screen already
// shows is not presented again.
long long FlipCount();

// Headless full screen fails while this is set, as a window system may refuse it.
void RefuseFullScreen(bool refuse);

// The clip rectangle in physical pixels that the current viewport gives (both back-ends).
void PhysicalClipRect(int& x, int& y, int& w, int& h);

}  // namespace media
