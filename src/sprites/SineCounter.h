#pragma once
#include <memory>

// An angle that runs round a range (or once through it) and gives its sine: glows,
// bobbing, pulsing.
class TSineCounter {
public:
    int Active = 1;
    float Counter = 0.0f;  // degrees
    float Speed = 1.0f;    // degrees per tick, may be negative
    float StartPoint = 0.0f, EndPoint = 360.0f;
    float ratio = 0.0f;    // sin(Counter)
    int RunOnce = 0;       // 1: stop at the end of the range instead of wrapping

    virtual ~TSineCounter() = default;

    static std::shared_ptr<TSineCounter> Create(float start, float end, float speed, int runOnce = 0);
    virtual void Init(float start, float end, float speed, int runOnce = 0);
    virtual int Manage();
    virtual void Reset();
    virtual void SetCounter(float angle);
};
