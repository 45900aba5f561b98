#pragma once
#include <memory>

class TChannel;
class TGameFade;
class TScreen;

// How the way out of a screen looks and sounds.
struct TLeaving {
    bool fadeMusic = true;  // the music fades with the screen (else it plays on)
    int fades = 1;          // the fade's length in standard fade lengths
    bool animate = true;    // the screen goes on moving under the fade
};

// Takes the player from screen to screen: names the next screen and starts the fade that
// leads there; the change itself comes when the fade has covered the screen. No screen
// (nullptr) leads out of the program.
class TNavigator {
public:
    // `music` is where the music plays now; it is read at every change, so it may be replaced.
    TNavigator(TGameFade& fade, TScreen& exitScreen, const std::shared_ptr<TChannel>& music)
        : fade_(fade), exit_(exitScreen), music_(music) {}

    void GoTo(TScreen* screen, TLeaving leave = {});
    // Names where the coming fade leads without starting it: what Escape does, whose fade
    // the framework starts (FadeToDestination).
    void SetDestination(TScreen* screen) { destination_ = screen ? screen : &exit_; }
    void FadeToDestination(float lengthMs, bool fadeMusic);

    // Where the last change led or leads (nullptr before the first).
    TScreen* Destination() const { return destination_; }
    bool LeadsOut() const { return destination_ == &exit_; }
    TScreen& ExitScreen() const { return exit_; }

private:
    TGameFade& fade_;
    TScreen& exit_;
    const std::shared_ptr<TChannel>& music_;
    TScreen* destination_ = nullptr;
};
