#pragma once
#include <memory>

// A multi-phase clock: each phase runs its own length in ticks and hands out a ratio
// (1 -> 0, or 0 -> 1 with Reverse) that its owner turns into motion, scale or alpha.
class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    int Active = 0;
    int LoopTotal = 0;       // cycles before a cycling animation finishes; <= 0 endless
    float Counter = 0.0f;    // clock of the current phase
    int CurrentPhase = 0;
    int Finished = 0;
    int TotalPhases = 1;
    int Cycle = 0;
    int Direction = 1;       // 1: phases first to last; 0: back (ping-pong return)
    float Length[MAX_PHASES] = {};
    int LeaveActive = 0;
    int PingPong = 0;
    int Reverse = 0;         // 0: the clock counts down; 1: up
    int OriginalReverse = 0;
    int LoopCount = 0;

    virtual ~TAnimation() = default;

    virtual void AddPhase(int ms);
    static std::shared_ptr<TAnimation> Create(int ms, int leaveActive = 0, int reverse = 0, int cycle = 0,
                                              int pingpong = 0);
    virtual void Clear();
    virtual int EndAnim();   // 1 when the animation finished
    virtual int GetAnimFrame(int frames) const;
    virtual int GetAnimFrameProper(int frames) const;
    virtual float GetRatio() const;
    virtual float GetRatioSine() const;
    virtual float GetRatioSine180() const;
    virtual float GetRatioInv() const;
    virtual float GetRatioInvSine() const;
    virtual float GetRatioInvSine180() const;
    virtual void Init(int ms, int leaveActive = 0, int reverse = 0, int cycle = 0, int pingpong = 0);
    virtual void InsertPhase(int ms, int index);
    virtual int Manage();    // 1 when a phase ended in this update
    virtual void Reset();
    virtual void Start();
    virtual void Stop();
};
