#pragma once

// Looks up the effect and score pictures (once the image bank is loaded).
// The creatures' ground line and the picture swap when they land.
constexpr float WUZZET_GROUND_Y = 500.0f;
