#pragma once
#include <list>
#include <memory>

// A one-shot countdown in ticks.
class TCounter {
public:
    int Active = 0;
    float Counter = 0.0f;      // ticks left
    int CounterLength = 1000;  // full length in ticks

    virtual ~TCounter() = default;

    virtual void Activate();
    static std::shared_ptr<TCounter> Create(int ms, int activate = 0);
    virtual float GetRatio() const;  // 1 -> 0
    virtual int Manage();            // 1 on the update it runs out
    virtual void Stop(int clear);
};

class TCounterList {
public:
    std::list<std::shared_ptr<TCounter>> Counters;

    std::shared_ptr<TCounter> AddNew(int ms);
    void Manage(int removeFinished);
};
