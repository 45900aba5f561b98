#include "app/FixedRateLogic.h"

#include <numeric>

#include "app/Display.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "media/Clock.h"

void TFixedRateLogic::Create() { History.assign(HistorySizeMax, 0); }

void TFixedRateLogic::CalcMS() { MS = 1000.0f / static_cast<int>(Framerate); }

void TFixedRateLogic::Init() {
    CalcMS();
    LastTime = MilliSecs();
    NumTicks = 0;
    LastNumTicks = 1;
    SetDelta(1.0f);
    Current = maximum = 0;
    displayLimit = 999;
    displayLimitChars = 3;
    First = FirstMax;
}

void TFixedRateLogic::SetThreshold(int ms) { Threshold = ms; }

void TFixedRateLogic::SetDelta(float d) {
    Delta = d * DeltaMultiplier;
    FullDelta = d;
}

void TFixedRateLogic::SetDefaultFramerate(int rate) {
    FramerateDefault = rate;
    Framerate = static_cast<float>(rate);
}

void TFixedRateLogic::HistoryClear() {
    for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); ++i) History[i] = 0;
    HistorySize = 1;
    HistoryCounter = 0;
}

void TFixedRateLogic::Calc() {
    if (FastForward) {
        NumTicks = 1;
        Current = 1;
        return;
    }
    // A moved window: the time spent dragging is not game time.
    if (!settings_.FullScreen && display_.WindowMovedSinceLastCheck()) {
        Init();
        display_.SetWindowCoords();
        display_.SetClientCoords();
    }
    if (History.empty()) Create();

    const double now = MilliSecs();
    if (now < LastTime) {
        // The clock wrapped or went back: repeat the previous frame's ticks.
        NumTicks = LastNumTicks;
    } else {
        TmpMS = now - LastTime;
        // A stall slows the game down instead of making it jump.
        if (TmpMS > Threshold) TmpMS = Threshold;

        double average;
        if (First > 0) {
            --First;
            average = TmpMS;
        } else {
            History[HistoryCounter] = static_cast<int>(TmpMS);
            const long sum = std::accumulate(History.begin(), History.begin() + HistorySize, 0L);
            average = static_cast<double>(sum) / HistorySize;
            ++HistoryCounter;
            if (HistorySize < HistorySizeMax) ++HistorySize;
            if (HistoryCounter >= HistorySize) HistoryCounter = 0;
        }

        if (JitterCorrection) {
            // With vertical sync the frame times cluster around the display period: a real
            // change of rate takes effect at once, a wobble of a millisecond is averaged away.
            if (IgnoreHistoryOnSpeedChange && settings_.VSync == 1 &&
                (TmpMS < average - 1 || TmpMS > average + 1))
                average = TmpMS;
            NumTicks = average / MS;
        } else {
            NumTicks = TmpMS / MS;
        }
    }
    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) maximum = static_cast<int>(NumTicks);
    Current = static_cast<int>(NumTicks);
}
