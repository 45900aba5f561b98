#pragma once

// The view onto the campaign map: which part of the (larger than the screen) picture shows
// and at what size. The map opens zoomed out, centred, and grows until the current chapter's
// marker sits in the middle of the screen; after a choice it shrinks again towards that
// marker. In between, the pointer near a screen edge scrolls the view, which never shows
// past the picture's edges.
//
// The map is drawn at (ScrollX, ScrollY) at scale 1 - Scale. `z` below is what remains of a
// zoom: 1 as it starts, 0 when it is over.
class TMapCamera {
public:
    static constexpr float EDGE_MARGIN = 60.0f;  // pixels from an edge where scrolling starts
    static constexpr float EDGE_SPEED = 2.0f;    // pixels per logic step right at the edge

    float MapWidth = 800.0f, MapHeight = 600.0f;
    float ScreenW = 800.0f, ScreenH = 600.0f;
    float ScrollX = 0.0f, ScrollY = 0.0f;  // top-left of the map on screen
    float Scale = 0.0f;                    // how much smaller than full size the map is drawn

    TMapCamera() = default;
    TMapCamera(float mapWidth, float mapHeight) : MapWidth(mapWidth), MapHeight(mapHeight) {}

    float DrawScale() const { return 1.0f - Scale; }
    // The smallest scale of the zoom-in: the map's height less a band fills the screen.
    float OpeningScale() const;
    float ZoomInScale(float z) const;
    float ZoomOutScale(float z) const;

    // One step of the opening zoom towards the marker at (mx, my) in map pixels.
    void ZoomIn(float z, float mx, float my);
    // The zoom is over: full size, the marker as near the middle as the edges allow.
    void Settle(float mx, float my);
    // One step of the closing zoom from the view (lastX, lastY) it started at.
    void ZoomOut(float z, float mx, float my, float lastX, float lastY);
    // The pointer at (px, py) near an edge moves the view `delta` logic steps' worth.
    void EdgeScroll(float px, float py, float delta);
    // Keeps the full-size map covering the screen.
    void Clamp();
};
