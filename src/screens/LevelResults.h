#pragma once
#include <string>

// What the results scroll reports about the level just won.
struct TLevelResults {
    int Chapter = 1;
    int SubLevel = 1;
    int Score = 0;           // points earned in the level
    int Kills = 0;           // gems cleared in the level
    float TimeTicks = 0.0f;  // logic updates played in the level
    int GameFinished = 0;    // 1 when it was the campaign's last level
};

// Whole seconds of a number of logic updates of `frameMs` milliseconds each.
long long RunSeconds(double ticks, double frameMs);
// "M:SS" of a number of logic updates.
std::string RunClockText(double ticks, double frameMs);
