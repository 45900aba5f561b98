#pragma once
#include <string>
#include <vector>

#include "app/Screen.h"

// The credits page on the open book: each part of the game with what made it (the project,
// its code, pictures, music and sounds), then the libraries, fonts and tools it is made
// with. Every word comes from the text table. OK or Escape goes back to the screen that
// opened it (the options).
class TCreditsScreen : public TScreen {
public:
    struct Credit {
        std::string Role, Name;
    };
    std::string Title = "Credits";
    std::vector<Credit> Credits;
    std::string MadeWithLabel = "Made with";
    std::vector<std::string> MadeWith;

    explicit TCreditsScreen(TScreenContext& context);
    void Load() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    std::string TraceSummary() const override;
};
