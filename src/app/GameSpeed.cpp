/*
 * Switches the fixed-rate timer between normal, fast and slow-motion ticking; the toggles keep the
 * two modes apart, and each change reaches the flip mode or the shared logic clock.
 */
#include "app/GameSpeed.h"

#include "app/Display.h"
#include "app/FixedRateLogic.h"
#include "resources/LogicClock.h"

void TGameSpeed::FastOn() { SetFast(1); }

void TGameSpeed::FastOff() {
    // With fast mode already off, nothing changes: the flip sync and the timer are left alone.
    if (fast_ != 1) return;
    SetFast(0);
}

void TGameSpeed::SetFast(int on) {
    fast_ = on;
    ticks_.FastForward = on != 0;
    if (on)
        display_.FlipUnsynced();
    else
        display_.RestoreFlipSync();
    ticks_.Init();
    ticks_.HistoryClear();
}

void TGameSpeed::SlowMotionOn() {
    slowMotion_ = 1;
    // With a default framerate of 60 and the 0.25 speed, the timer runs 15 ticks a second.
    SetFramerate(ticks_.FramerateDefault * SlowMotionSpeed, SlowMotionSpeed);
}

void TGameSpeed::SlowMotionOff() {
    slowMotion_ = 0;
    SetFramerate(static_cast<float>(ticks_.FramerateDefault), 1.0f);
}

void TGameSpeed::SetFramerate(float framerate, float speed) {
    current_ = speed;
    ticks_.Framerate = framerate;
    ticks_.CalcMS();
    // After CalcMS, so that the logic clock gets the new tick length.
    SyncLogicClock();
    ticks_.Init();
}

void TGameSpeed::ToggleFast() {
    if (fast_) {
        FastOff();
        return;
    }
    SlowMotionOff();
    FastOn();
}

void TGameSpeed::ToggleSlowMotion() {
    if (slowMotion_) {
        SlowMotionOff();
        return;
    }
    FastOff();
    SlowMotionOn();
}

void TGameSpeed::SyncLogicClock() const {
    DriveLogicClock().TickMs = ticks_.MS;
    DriveLogicClock().Speed = current_;
}
