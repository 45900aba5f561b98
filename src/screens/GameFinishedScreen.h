#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"

class TButton;

// The closing page after the campaign's last level, on the open book.
class TGameFinishedScreen : public TScreen {
public:
    int PageWidth = 340;
    std::string Title, Text;
    std::shared_ptr<TButton> OKButton;
    TScreen* Next = nullptr;  // where the page leads
    int Closing = 0;

    TGameFinishedScreen();
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    virtual void Close();
};
