#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "screens/GameTotals.h"
#include "screens/HighScoreEntry.h"
#include "screens/RunSummary.h"

class TButton;
class THighScoresScreen;

// The screen at the end of a run: over the chapter's picture, dimmed, a heading and why the
// run ended, the run's totals sliding in, and, for a score good enough for the high-score
// table, a name field. OK (or Enter) records the name and opens the table with the new line
// marked; otherwise it leads on. It also takes the name for a run that won every level.
class TGameOverScreen : public TScreen {
public:
    static constexpr float HeadingY = 70, ReasonY = 138;

    TRunSummary Run;  // the run just ended, set before the screen starts
    TGameTotals GameTotals;
    std::shared_ptr<TButton> OKButton;
    TKeyFocus KeyFocus;  // OK by keys
    THighScoreEntry High;
    TScreen* Next = nullptr;                   // where OK leads
    THighScoresScreen* TableScreen = nullptr;  // shown after a name was entered
    std::string Heading, Reason;

    explicit TGameOverScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    // "heading H reason R" and, while the name is asked, " name [TYPED]".
    std::string TraceSummary() const override;
    virtual void Leave();
    // The lost run is cleared from the player's profile and saved.
    virtual void ResetProfileRun();
    // The program is closing: a qualifying run goes in under the name typed so far (or the
    // player's own).
    void ProgramClosing();

private:
    // Enters the run (once) and says where the screen leads.
    TScreen* Finish();
    std::string finalSummary_;
};
