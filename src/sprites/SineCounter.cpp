/*
 * Advances an angle in degrees by Speed times the logic clock's Delta and keeps ratio equal to its
 * sine after each Manage or SetCounter. Past either end of the StartPoint to EndPoint range the
 * angle wraps by the range's width, or with RunOnce is clamped to that end and the counter goes
 * inactive; Manage returns 0 when called while inactive.
 */
#include "sprites/SineCounter.h"

#include "media/Degrees.h"
#include "resources/LogicClock.h"

std::shared_ptr<TSineCounter> TSineCounter::Create(float start, float end, float speed, int runOnce) {
    auto counter = std::make_shared<TSineCounter>();
    counter->Init(start, end, speed, runOnce);
    return counter;
}

void TSineCounter::Init(float start, float end, float speed, int runOnce) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    RunOnce = runOnce;
    Counter = start;
    ratio = 0.0f;
}

int TSineCounter::Manage() {
    if (!Active) return 0;
    Counter += Speed * LogicClock().Delta;
    if (Counter >= EndPoint) {
        if (RunOnce) {
            Counter = EndPoint;
            Active = 0;
        } else {
            // Wraps by the range's width: start 0, end 360 and a counter of 365 give 5.
            Counter -= EndPoint - StartPoint;
        }
    } else if (Counter < StartPoint) {
        if (RunOnce) {
            Counter = StartPoint;
            Active = 0;
        } else {
            Counter += EndPoint - StartPoint;
        }
    }
    ratio = static_cast<float>(SinDeg(Counter));
    return 1;
}

void TSineCounter::Reset() {
    Counter = 0.0f;
    ratio = 0.0f;
}

void TSineCounter::SetCounter(float angle) {
    Counter = angle;
    ratio = static_cast<float>(SinDeg(angle));
}
