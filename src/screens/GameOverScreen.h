#pragma once
#include <memory>

#include "app/Screen.h"
#include "screens/GameTotals.h"
#include "screens/HighScoreEntry.h"
#include "screens/RunSummary.h"

class TButton;

// The screen after the run is lost: the run's totals slide in, and a score good enough for
// the high-score table asks for a name. OK (or Enter) records it and leads on.
class TGameOverScreen : public TScreen {
public:
    TRunSummary Run;  // the run just lost, set before the screen starts
    TGameTotals GameTotals;
    std::shared_ptr<TButton> OKButton;
    THighScoreEntry High;
    TScreen* Next = nullptr;  // where OK leads

    TGameOverScreen();
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    virtual void Leave();
    // The lost run is cleared from the player's profile and saved.
    virtual void ResetProfileRun();
};
