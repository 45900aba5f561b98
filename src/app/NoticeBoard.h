#pragma once
#include <memory>
#include <string>

class TDialog;
class TImageFont;

// A message for the player over whatever screen is up: what a screen asks to tell, and the
// first save that fails after the game starts, each shown once in the game's own dialog.
// Play waits while one is open.
class TNoticeBoard {
public:
    // From now on a failed save is told to the player (the first one of the run only).
    void ListenForSaveFailures();
    // The message waits until the board can open it; a later one replaces it.
    void Post(std::string message);
    // Opens a waiting message in `font` (none while the display is not ready: it waits) and
    // runs the open one; 1 while one is open.
    int Manage(const std::shared_ptr<TImageFont>& font);
    void Draw();

    bool IsOpen() const;
    int Shown() const { return shown_; }
    const std::string& Last() const { return last_; }  // the text of the last message shown

private:
    std::shared_ptr<TDialog> open_;
    std::string pending_;
    int saveFailuresSeen_ = -1;  // failures before listening began; -1: not listening, or told
    int shown_ = 0;
    std::string last_;
};
