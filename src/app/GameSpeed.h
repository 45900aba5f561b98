#pragma once

class TDisplay;
class TFixedRateLogic;

// Fast mode and slow motion, the developer's speeds: fast runs one tick per update and flips
// without waiting for the screen; slow motion stretches every tick, and with it every
// duration the game counts in ticks. The timer and the display outlive it.
class TGameSpeed {
public:
    TGameSpeed(TFixedRateLogic& ticks, TDisplay& display) : ticks_(ticks), display_(display) {}

    float SlowMotionSpeed = 0.25f;

    int Fast() const { return fast_; }
    int SlowMotion() const { return slowMotion_; }
    float Current() const { return current_; }

    void FastOn();
    void FastOff();
    void SlowMotionOn();
    void SlowMotionOff();
    // The debug keys: each turns its speed on, ending the other, or back off.
    void ToggleFast();
    void ToggleSlowMotion();
    // The logic clock every layer reads follows the tick length and this speed.
    void SyncLogicClock() const;

private:
    // Fast mode on or off: logic ticks as fast as the machine runs, the flip unsynced.
    void SetFast(int on);
    void SetFramerate(float framerate, float speed);

    TFixedRateLogic& ticks_;
    TDisplay& display_;
    int fast_ = 0;
    int slowMotion_ = 0;
    float current_ = 1.0f;
};
