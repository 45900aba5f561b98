#pragma once

// What a clearing is worth. `total` is the length of every run cleared at once, a cell
// where two runs cross counted in both.
int ScoreForTotal(int total);
// The score picture a cleared gem shows: 0 for "score10" up to 7 for "score80".
int ScorePictureForTotal(int total);
// A freed creature is worth this on top of its gem.
constexpr int CREATURE_POINTS = 100;
// The score picture of a freed creature ("score100").
constexpr int CREATURE_SCORE_PICTURE = 8;
