/*
 * Maps a run total to points and a score picture; totals above ten score as ten (80, picture 7).
 */
#include "rules/Scoring.h"

#include <algorithm>

int ScoreForTotal(int total) {
    if (total <= 0) return 0;
    if (total <= 3) return 10;
    return std::min(total, 10) * 10 - 20;
}

int ScorePictureForTotal(int total) {
    if (total <= 3) return 0;
    return std::min(total, 10) - 3;
}
