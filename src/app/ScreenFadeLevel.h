#pragma once

// How far the fade between screens has come: what the music follows.
struct TScreenFadeLevel {
    int Active = 0;
    float Ratio = 0.0f;  // visibility of the screen: 1 clear .. 0 covered
};
