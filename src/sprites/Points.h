#pragma once

// A sub-pixel position.
struct TAccuratePoint {
    float X = 0.0f, Y = 0.0f;
    void Set(float x, float y) { X = x; Y = y; }
};

// Window and monitor geometry in whole pixels.
struct TPoint {
    int X = 0, Y = 0;
    void Set(int x, int y) { X = x; Y = y; }
};

struct TRect {
    int L = 0, T = 0, R = 0, B = 0;  // left, top, right, bottom edges
};
