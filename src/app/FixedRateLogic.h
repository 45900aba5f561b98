#pragma once
#include <vector>

#include "app/TrackingVar.h"

class TDisplay;
struct TSettings;

// Turns the real time between frames into logic ticks at a fixed rate (200 per second),
// smoothing timer jitter over a history of frame times. Current and maximum hold the
// whole ticks of the last frame and the most seen.
class TFixedRateLogic : public TTrackingVar {
public:
    // Reads the window switches (a dragged window's time is not game time) and the
    // vertical sync from these, which outlive the timer.
    TFixedRateLogic(const TSettings& settings, TDisplay& display) : settings_(settings), display_(display) {}

    int FramerateDefault = 200;
    float Framerate = 200.0f;
    double LastTime = 0;
    double TmpMS = 0;
    double NumTicks = 0;
    double LastNumTicks = 0;
    float MS = 0.0f;
    float DeltaMultiplier = 1.0f;
    float FullDelta = 0.0f;
    int Threshold = 50;
    int JitterCorrection = 1;
    int HistorySize = 1;
    int HistorySizeMax = 50;
    std::vector<int> History;
    int HistoryCounter = 0;
    int First = 0;
    int FirstMax = 5;
    int IgnoreHistoryOnSpeedChange = 1;
    // Fast mode: one tick per update, whatever the clock says.
    bool FastForward = false;

    void Init() override;
    void Create();
    void CalcMS();
    void SetThreshold(int ms);
    void Calc();
    void SetDelta(float d);
    void SetDefaultFramerate(int rate);
    void HistoryClear();

private:
    const TSettings& settings_;
    TDisplay& display_;
};
