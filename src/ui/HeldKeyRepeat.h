#pragma once

// Auto-repeat of one key for the widgets: fires when the key goes down (or was tapped
// within the update), again after the initial delay, then at every repeat delay.
class THeldKeyRepeat {
public:
    THeldKeyRepeat(int initialDelayMs, int delayMs) : initialDelayMs_(initialDelayMs), delayMs_(delayMs) {}
    // Once per logic update; true when the key acts now.
    bool Fires(int keyCode);

private:
    int initialDelayMs_, delayMs_;
    float ticksLeft_ = 0.0f;
    bool held_ = false;
};
