#pragma once
#include <memory>

class TAudioDirector;
class TFixedRateLogic;
class TGameImage;
class TInputSnapshot;
class TSprite;

// Pause and the background: while either holds, nothing is played, the music and speech go
// quiet, and the screen is drawn dimmed under the "paused" picture. The player pauses with
// P, a controller that goes away pauses, and so may a window that loses the focus; any
// key, click or button carries on. The audio, the timer and the input outlive it.
class TPauseState {
public:
    TPauseState(TAudioDirector& audio, TFixedRateLogic& ticks, TInputSnapshot& input)
        : audio_(audio), ticks_(ticks), input_(input) {}

    int Paused = 0;
    int Suspended = 0;  // the window is in the background
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    std::shared_ptr<TSprite> Picture;

    // Neither paused nor in the background: the logic and the music run.
    bool Playing() const { return !Paused && !Suspended; }
    // The pause key: pauses or carries on; the key itself reaches nothing else.
    void Toggle();
    // Pauses unless paused already (the input is left as it is).
    void Hold();
    void Resume();
    void EnterBackground();
    void LeaveBackground();

    // The picture shown while paused, centred on the screen.
    void SetPicture(const std::shared_ptr<TGameImage>& image);
    void Draw() const;

private:
    TAudioDirector& audio_;
    TFixedRateLogic& ticks_;
    TInputSnapshot& input_;
};
