#pragma once
#include <string>
#include <vector>

#include "app/Screen.h"

// The credits page on the open book: each role with the person who filled it, then the
// testers. The names come from the text table beside the roles. OK or Escape goes back to
// the screen that opened it (the options).
class TCreditsScreen : public TScreen {
public:
    struct Credit {
        std::string Role, Name;
    };
    std::string Title = "Credits";
    std::vector<Credit> Credits;
    std::string TestersLabel = "Testers";
    std::vector<std::string> Testers;

    TCreditsScreen();
    void Load() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    std::string TraceSummary() const override;
};
