#pragma once
#include <cairo.h>

#include <cstdint>

#include "Paint.h"

// The storybook borderland, painted from layers: sky, clouds, far hills, near hills,
// trees, water and flowers, lit from the top left. Each chapter is one region of it.

enum class TreeStyle { None, Round, Blossom, Willow, Pine, Autumn, Mushroom };
enum class WaterStyle { None, Spring, River, Lake, Falls };

struct Scene {
    Rgb skyTop, skyBottom;
    Rgb sun;               // colour of the sun's glow
    double sunX = 0.15, sunY = 0.12;  // as fractions of the picture
    double sunStrength = 0.8;
    Rgb farHills, midHills, nearHills;
    Rgb grassLight;
    TreeStyle trees = TreeStyle::Round;
    Rgb leaves;
    WaterStyle water = WaterStyle::None;
    Rgb waterColour = Hex(0x5AB8E0);
    Rgb flowers[3];
    int flowerCount = 0;
    bool night = false;    // stars and fireflies
    double mist = 0;       // 0..1
    bool leavesFalling = false;
    double horizon = 0.45; // fraction of the height where the far hills sit
    std::uint32_t seed = 1;
};

// The scene of chapter 1..10.
Scene ChapterScene(int chapter);
// Paints `scene` over the whole w x h surface of `cr` (no calm centre, no grain).
void PaintScene(cairo_t* cr, int w, int h, const Scene& scene);
// Soft wash over the middle so the board reads clearly over the picture.
void CalmCentre(cairo_t* cr, double cx, double cy, double rx, double ry, double strength);
void Vignette(cairo_t* cr, int w, int h, double strength);
// A puffy cloud lit from the top left, centred on (cx, cy).
void PaintCloud(cairo_t* cr, double cx, double cy, double width, double height, std::uint32_t seed, double alpha);
