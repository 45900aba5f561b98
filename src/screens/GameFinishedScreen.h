#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "ui/KeyFocus.h"

#include "screens/RunSummary.h"

class TButton;
class TGameOverScreen;

// The closing page after the campaign's last level, on the open book: a heading, the
// story's closing words and a last thank-you, all in the book's dark ink.
class TGameFinishedScreen : public TScreen {
public:
    int PageWidth = 340;
    static constexpr int InkR = 58, InkG = 38, InkB = 24;  // the book's ink on its parchment

    std::string Title, Text;
    std::vector<std::string> Epilogue;  // the story's closing words, one paragraph a line
    std::shared_ptr<TButton> OKButton;
    TKeyFocus KeyFocus;  // OK by keys
    TScreen* Next = nullptr;  // where the page leads
    // Where a finished run good enough for the high-score table goes to be entered.
    TGameOverScreen* EntryScreen = nullptr;
    int Closing = 0;
    TRunSummary FinishedRun;
    int RunPending = 0;  // the finished run has not gone to the table yet

    explicit TGameFinishedScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    virtual void Close();
    // The run that every level was won in, to be entered in the table after this page.
    void SetFinishedRun(const TRunSummary& run);
    // The program is closing before the name could be asked: the run goes in unasked.
    void ProgramClosing();
    // The page's lines as drawn: the epilogue wrapped to the page, then the thank-you.
    std::vector<std::string> PageLines() const;

private:
    // Where the page leads: the name entry for a qualifying run, else on.
    TScreen* LeadsTo();
};
