#pragma once
#include <string>

// A value shown on the debug panel as "Label 003/010": the last value and the largest.
class TTrackingVar {
public:
    virtual ~TTrackingVar() = default;
    int Current = 0;
    int maximum = 0;
    int displayLimit = 999;
    int displayLimitChars = 3;
    std::string Label;

    virtual void Init();
    virtual void Display(float x, float y);
    virtual std::string GetDisplay() const;

protected:
    std::string Padded(int value) const;
};

// A millisecond stopwatch: Start, then Calc stores the time since.
class TDebugVar : public TTrackingVar {
public:
    void Start();
    void Calc();
};

// Frames per second, counted over whole seconds.
class TFPSCounter : public TTrackingVar {
public:
    int counter = 0;
    int time = 0;
    int framerate = 0;
    int minimum = 999;

    void Init() override;
    std::string GetDisplay() const override;
    void Calc();
};
