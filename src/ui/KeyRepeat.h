#pragma once
#include <memory>

// Auto-repeat for a held key: acts on the press, again after the initial delay, and then
// every delay for as long as the key stays down. Call once per logic update.
class TKeyRepeat {
public:
    virtual ~TKeyRepeat() = default;

    int InitialDelayLength = 0;        // ms before the first repeat
    float InitialDelayCounter = 0.0f;  // ticks left
    int DelayLength = 0;               // ms between repeats
    int DelayCounter = 0;              // ticks left
    int LastState = 0;                 // held at the last call

    static std::shared_ptr<TKeyRepeat> Create(int initialDelayMs, int delayMs);
    virtual void ClearDelays();
    // 1 when the key acts in this update.
    virtual int GetKey(int keyCode);
};

// The same for any mouse button held.
class TMouseRepeat {
public:
    virtual ~TMouseRepeat() = default;

    int InitialDelayLength = 0;
    float InitialDelayCounter = 0.0f;
    int DelayLength = 0;
    int DelayCounter = 0;
    int LastState = 0;

    static std::shared_ptr<TMouseRepeat> Create(int initialDelayMs, int delayMs);
    virtual void ClearDelays();
    virtual int GetButton();
};
