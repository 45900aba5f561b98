/*
 * Counts a TCounter down from CounterLength ticks by the logic clock's Delta. It also keeps a list
 * of shared counters that Manage updates together, optionally dropping each one on the update it
 * runs out.
 */
#include "sprites/Counter.h"

#include "resources/LogicClock.h"
#include "sprites/AnimMath.h"

void TCounter::Activate() {
    Counter = static_cast<float>(CounterLength);
    Active = 1;
}

std::shared_ptr<TCounter> TCounter::Create(int ms, int activate) {
    auto counter = std::make_shared<TCounter>();
    // Ticks are truncated to a whole number.
    counter->CounterLength = static_cast<int>(LogicClock().TicksForMs(ms));
    if (activate) counter->Activate();
    return counter;
}

// A zero length yields 0 instead of dividing.
float TCounter::GetRatio() const { return CounterLength != 0 ? Counter / CounterLength : 0.0f; }

int TCounter::Manage() {
    if (Counter > 0.0f) {
        Counter -= LogicClock().Delta;
        if (Counter <= 0.0f) {
            Stop(1);
            return 1;
        }
    }
    return 0;
}

void TCounter::Stop(int clear) {
    if (clear) Counter = 0.0f;
    Active = 0;
}

std::shared_ptr<TCounter> TCounterList::AddNew(int ms) {
    auto counter = TCounter::Create(ms, 1);
    Counters.push_back(counter);
    return counter;
}

void TCounterList::Manage(int removeFinished) {
    for (auto it = Counters.begin(); it != Counters.end();) {
        // Erase returns the next element, so the loop advances by itself only when nothing was
        // removed.
        if ((*it)->Manage() == 1 && removeFinished) it = Counters.erase(it);
        else ++it;
    }
}
