#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "sprites/SlideLine.h"

class TDialogYesNo;
class THighScoreList;

// The table of the ten best runs: the lines slide in from both sides one after the other,
// then glow once. OK (or Enter, or Escape) returns to the title with its music playing on;
// "clear" empties the table after a question.
class THighScoresScreen : public TScreen {
public:
    TKeyFocus KeyFocus;  // OK and Clear by keys, from OK
    static constexpr const char* ClearQuestion = "Clear all high scores?";

    TSlideLineList SlideLines;
    int StartY = 200;
    int col1 = 80, col2 = 600, col3 = 720;  // name, score (right edge), level (right edge)
    int w = 0;
    int height = 0;
    int LineGap = 20;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<THighScoreList> Table;
    TScreen* Back = nullptr;  // where OK leads (the title)
    TScreen* Home = nullptr;  // where Back returns to once the table is left
    int Highlight = -1;       // the row just entered, marked until the table is left
    // The heading and the columns' names in the player's language, read when the table opens.
    std::string TitleWord = "High Scores", NameWord = "Name", ScoreWord = "Score", LevelWord = "Level";

    explicit THighScoresScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    virtual void SetSlideLines();
    virtual void ClearHighScores();
    // "lines N moving" or "lines N" when all have arrived, " new R" for the marked row,
    // " own R1,R2" for the current player's rows, and "question" while it is asked.
    std::string TraceSummary() const override;

private:
    void Leave();
    bool OwnRow(std::size_t row) const;
    std::string finalSummary_;
    float highlightClock_ = 0.0f;
};
