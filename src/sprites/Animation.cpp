/*
 * Runs TAnimation, a clock stepped through phases of Length ticks. Manage moves Counter by the
 * logic clock's Delta, down from the phase length when Reverse is 0 or up from 0 when it is 1.
 * When a phase runs out, Manage calls EndAnim, which picks the next phase, restarts or reflects a
 * cycling animation, or finishes it. Init and Create only set it up, and Start makes it active.
 * The ratio and frame getters all read Counter against the length of CurrentPhase.
 */
#include "sprites/Animation.h"

#include "media/Degrees.h"
#include "resources/LogicClock.h"
#include "sprites/AnimMath.h"

void TAnimation::AddPhase(int ms) {
    if (TotalPhases >= MAX_PHASES) return;
    Length[TotalPhases] = LogicClock().TicksForMs(ms);
    ++TotalPhases;
}

std::shared_ptr<TAnimation> TAnimation::Create(int ms, int leaveActive, int reverse, int cycle, int pingpong) {
    auto anim = std::make_shared<TAnimation>();
    anim->Init(ms, leaveActive, reverse, cycle, pingpong);
    return anim;
}

void TAnimation::Clear() {
    Active = LoopTotal = 0;
    Counter = 0.0f;
    CurrentPhase = Finished = LeaveActive = PingPong = Reverse = OriginalReverse = LoopCount = 0;
    TotalPhases = 1;
    Cycle = 0;
    Direction = 1;
}

int TAnimation::EndAnim() {
    CurrentPhase += Direction == 1 ? 1 : -1;
    const bool atEnd = (Direction == 1 && CurrentPhase >= TotalPhases) || (Direction == 0 && CurrentPhase <= -1);
    if (atEnd) {
        ++LoopCount;
        // A LoopTotal of 0 or less never ends the cycle; with LoopTotal 3, the third completed
        // loop finishes it.
        const bool goOn = Cycle == 1 && !(LoopTotal > 0 && LoopCount == LoopTotal);
        if (goOn && PingPong) {
            // The overshoot past the end carries over by reflection.
            if (Direction == 1) {
                // When the forward run counted down, Counter is at or below 0 here, so -2 becomes
                // 2 and counting up resumes from the overshoot.
                Counter = -Counter;
                Reverse = 1;
                Direction = 0;
                CurrentPhase = TotalPhases - 1;
            } else {
                // When the return run counted up past a Length[0] of 100 to 103, the countdown
                // restarts from 97.
                Counter = Length[0] - (Counter - Length[0]);
                Reverse = 0;
                Direction = 1;
                CurrentPhase = 0;
            }
            return 0;
        }
        if (goOn) {
            CurrentPhase = 0;
        } else {
            Finished = 1;
            if (LeaveActive) {
                CurrentPhase = TotalPhases - 1;
                // Parked at the clock's final value, so the ratio keeps its end value while the
                // animation stays active.
                Counter = Reverse ? Length[CurrentPhase] : 0.0f;
            } else {
                Counter = 0.0f;
                CurrentPhase = 0;
                Active = 0;
            }
            return 1;
        }
    }
    // The next phase or a new loop starts from its full count; unlike ping-pong, any overshoot is
    // dropped.
    Counter = Reverse ? 0.0f : Length[CurrentPhase];
    return 0;
}

int TAnimation::GetAnimFrame(int frames) const {
    // Reverse doubles as the direction, so both clocks show the first frame at the start of a
    // phase; the length is truncated to whole ticks.
    return AnimFrame(Counter, static_cast<float>(static_cast<int>(Length[CurrentPhase])), frames, Reverse);
}

int TAnimation::GetAnimFrameProper(int frames) const {
    const int frame = GetAnimFrame(frames);
    // Mirrored when counting up: with 4 frames at 30 of 100 ticks, GetAnimFrame gives 1 and this
    // gives 2.
    return Reverse == 1 ? frames - 1 - frame : frame;
}

float TAnimation::GetRatio() const {
    const float length = Length[CurrentPhase];
    return length != 0.0f ? Counter / length : 0.0f;
}

float TAnimation::GetRatioSine() const { return static_cast<float>(SinDeg(GetRatio() * 90.0)); }
float TAnimation::GetRatioSine180() const { return Smooth(GetRatio()); }
float TAnimation::GetRatioInv() const { return 1.0f - GetRatio(); }
float TAnimation::GetRatioInvSine() const { return static_cast<float>(SinDeg((1.0 - GetRatio()) * 90.0)); }
float TAnimation::GetRatioInvSine180() const { return Smooth(GetRatioInv()); }

void TAnimation::Init(int ms, int leaveActive, int reverse, int cycle, int pingpong) {
    Length[0] = LogicClock().TicksForMs(ms);
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Cycle = cycle;
    Direction = 1;
    LeaveActive = leaveActive;
    PingPong = pingpong;
    Reverse = OriginalReverse = reverse;
    LoopCount = 0;
}

void TAnimation::InsertPhase(int ms, int index) {
    if (TotalPhases >= MAX_PHASES || index < 0 || index > TotalPhases) return;
    for (int i = TotalPhases; i > index; --i) Length[i] = Length[i - 1];
    Length[index] = LogicClock().TicksForMs(ms);
    ++TotalPhases;
}

int TAnimation::Manage() {
    if (!Active) return 0;
    // Counting down ends at 0 or below, counting up only once past the length; either way 1 means
    // a phase ended, and Finished tells whether the whole animation did.
    if (!Reverse) {
        Counter -= LogicClock().Delta;
        if (Counter <= 0.0f) {
            EndAnim();
            return 1;
        }
    } else {
        Counter += LogicClock().Delta;
        if (Counter > Length[CurrentPhase]) {
            EndAnim();
            return 1;
        }
    }
    return 0;
}

void TAnimation::Reset() {
    // Zeroing Counter makes Start refill it, whereas a plain Start keeps a positive leftover
    // countdown.
    Counter = 0.0f;
    Start();
}

void TAnimation::Start() {
    if (PingPong) Reverse = OriginalReverse;
    if (Reverse) Counter = 0.0f;
    else if (Counter <= 0.0f) Counter = Length[CurrentPhase];
    Active = 1;
    CurrentPhase = 0;
    Finished = 0;
    Direction = 1;
    LoopCount = 0;
}

void TAnimation::Stop() {
    // Placing the phase at the end makes EndAnim treat the loop as complete; a cycling animation
    // with loops left starts over instead of finishing.
    CurrentPhase = Direction == 1 ? TotalPhases - 1 : 0;
    EndAnim();
}
