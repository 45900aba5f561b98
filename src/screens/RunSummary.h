#pragma once
#include <string>

// The totals of a finished run, as the game-over screen shows them and the high-score
// table records them.
struct TRunSummary {
    std::string Name;
    int Score = 0;
    int Level = 1;
    int TotalKills = 0;
    double TotalTimeTicks = 0.0;  // logic updates played in the run
    int GaveUp = 0;               // the player gave up (else the board had no move left)
    int Finished = 0;             // every level was won
    // 0 for a level file being tried: no part of the campaign, so it changes no profile
    // and enters no high-score table.
    int Campaign = 1;
};
