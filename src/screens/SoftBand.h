#pragma once

// A dark band with feathered edges under words that stand on a busy picture (the map's
// captions), so they read on any part of it without a hard box around them.
struct TSoftBand {
    float x = 0, y = 0, w = 0, h = 0;  // the box the words fill
    float alpha = 0.5f;                // the darkness at its middle
    float feather = 8;                 // how far the band fades out around the box
};

void DrawSoftBand(const TSoftBand& band);
