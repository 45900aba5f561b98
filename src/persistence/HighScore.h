#pragma once
#include <string>

// One run in the high-score table.
struct THighScore {
    std::string name;
    int score = 0;
    int level = 0;
};
