#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"

class TGameImage;
class TGameSound;
class TDialogYesNo;

// The pause menu over the game screen: a parchment scroll that unrolls with Resume,
// Options, Help, Restart Level, Give Up and Save and Exit; the two that throw away play ask
// first. The game screen owns it, runs it every update and
// stands still while it is up; the screen acts on the choice the menu reports.
class TGameMenu : public TScreen {
public:
    enum class Result {
        Fading,       // the scroll is rolling up: nothing answers
        Nothing,      // no change this update
        Opened,       // Escape opened the menu
        Closed,       // Escape or Resume closed it
        Options,      // the player chose the options
        Help,         // ... the instructions
        SaveAndExit,  // ... to keep the run and leave the board
        RestartLevel, // ... and said yes to restarting the level
        GiveUp,       // ... and said yes to giving up the run
    };
    static constexpr const char* RestartQuestion = "Restart this level? Its points so far are lost.";
    static constexpr const char* GiveUpQuestion = "Give up? The run ends here.";

    static constexpr int FADE_MS = 375;

    int Active = 0;        // 1 while the menu is shown or rolling up
    int MouseState = 1;    // the pointer was visible before Show
    int QuitFlag = 0;
    std::shared_ptr<TGameSound> ActivateSound, DeactivateSound, ScrollSound;
    std::shared_ptr<TGameImage> ScrollBody, ScrollTop, ScrollBottom;
    TKeyFocus KeyFocus;  // the buttons by keys, from Resume
    std::shared_ptr<TDialogYesNo> Question;  // open while a choice asks to be sure
    Result Asking = Result::Nothing;         // what a yes to it means

    explicit TGameMenu(TScreenContext& context);
    void Load() override;
    void Kill() override;
    void Draw() override;

    // Opens the menu (playing the activation sound when asked).
    // While the run is lost (the board is dying) restarting and giving up are not offered.
    virtual void Show(int playSound, int runLost = 0);
    // Rolls it up again, from however far it had unrolled.
    virtual void Hide();
    // One logic update, run by the game screen. `mayOpen`: Escape may open the menu now.
    virtual Result Manage(bool mayOpen, bool runLost = false);
    // How far the scroll is open: 0 rolled up .. 1 open.
    float Progress() const { return progress_; }
    bool Open() const { return Active && opening_; }

private:
    Result ManageQuestion();
    void Ask(const char* question, Result onYes);
    void Play(const std::shared_ptr<TGameSound>& sound) const;
    float progress_ = 0.0f;
    bool opening_ = false;
};
