#pragma once
#include <memory>
#include <string>

#include "screens/RunSummary.h"
#include "sprites/SlideLine.h"

class TGameText;
class TImageFont;

// The run's three total lines (score, gems cleared, time played) that slide in one after
// the other on the game-over screen.
class TGameTotals : public TSlideLineList {
public:
    int gap = 40;
    int lines = 3;
    int h = 0;
    int StartY = 150;
    int w = 0, col1 = 0, col2 = 0;
    int colgap = 50;
    TRunSummary Run;
    float FrameMs = 5.0f;  // the logic frame's length, for the time line
    std::shared_ptr<TImageFont> Font;  // the lines' font

    // The rows' names in the player's language (the text table's "Score", "Gems Cleared", "Time").
    std::string Labels[3] = {"Score", "Gems cleared", "Time"};

    // Lays the lines out for this run and starts them.
    // `text` gives the rows' words in the player's language (English without it); `font`
    // sets them.
    void SetSlideLines(const TRunSummary& run, float frameMs, const TGameText* text,
                       const std::shared_ptr<TImageFont>& font);
    // Centres the block on the screen (when no name entry sits below it).
    void CentreVert();
    // The score with thousands separators, the gems, the time as m:ss.
    std::string Value(int row) const;
    // 54321 -> "54,321".
    static std::string Grouped(long long n);
    void Draw();

private:
    int valueWidth_ = 0;  // values are right-aligned in their column
};
