#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "screens/LevelResults.h"
#include "sprites/SlideLine.h"

class TAnimation;
class TButton;
class TGameImage;
class TGameSound;
class TGameText;

// The parchment scroll that shows a won level's results over the game screen: it unrolls
// with the score, matches and time sliding in, rolls up again at OK (or a click, or
// Escape), and then leads on at once. The game screen owns it, shows it when
// the outro ends and asks it each update whether the player has moved on.
class TLevelCompleteScreen : public TScreen {
public:
    enum { Hidden = 0, Shown = 1 };

    TSlideLineList SlideLines;
    TLevelResults Results;
    int gap = 40;
    int lines = 3;
    int h = 120;
    int StartY = 271;
    int w = 0, col1 = 0, col2 = 0;
    int colgap = 25;
    int HeaderY = 50;
    int Active = Hidden;
    int RollingUp = 0;
    int LeadOn = 0;  // the scroll has rolled up: the owner takes over
    std::shared_ptr<TGameImage> Body, ScrollTop, ScrollBottom, HeaderImage;
    std::shared_ptr<TAnimation> Unroll;
    std::shared_ptr<TGameSound> ActivateSound, DeactivateSound;
    std::shared_ptr<TButton> OKButton;
    TKeyFocus KeyFocus;  // OK by keys
    std::string ScoreLabel = "Score", MatchesLabel = "Matches", TimeLabel = "Time", LevelLabel = "Level";

    explicit TLevelCompleteScreen(TScreenContext& context);
    void Load() override;
    void Kill() override;
    void Draw() override;

    // Unrolls the scroll with these results and starts the level-end music.
    virtual void Show(const TLevelResults& results);
    virtual void Hide();
    // One logic update; 1 while the scroll takes the input.
    virtual int Manage();
    virtual void RollUp();
    virtual void SetSlideLines();
    // 1 while rolled up or rolling (the unroll's ratio), 0 when fully open.
    float Closedness() const;

private:
    void DrawResults(float r);
};
