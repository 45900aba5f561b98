#pragma once

// The logical screen every screen draws in, whatever the window's size: the display scales
// it to the window.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
