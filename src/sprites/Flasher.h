#pragma once
#include <memory>

class TGameSound;

// Switches something on and off for a while; the owner draws it only while FlashState is 1.
class TFlasher {
public:
    std::shared_ptr<TGameSound> FlashSound;  // played each time it comes on again
    int FlashState = 1;                      // 1 on
    float AnimCounter = 0.0f;                // ticks left in the whole effect
    int DelayEnd = 0;                        // flashing starts once AnimCounter is down to this
    float FlashCounter = 0.0f;               // ticks left in the current state
    int OnLength = 0, OffLength = 0;

    virtual ~TFlasher() = default;

    static std::shared_ptr<TFlasher> Create(int totalMs, int onMs, int offMs, int delayMs = 0);
    virtual int Manage();  // 1 when the effect is over
    virtual void PlayFlashSound();
    virtual void SetToOff();
};
