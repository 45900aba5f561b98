#pragma once

// The clock of the fixed-rate logic as everything that moves reads it: how far the update in
// progress moves things (Delta, in logic ticks: 1 is one tick of the 200 Hz logic) and how a
// length in milliseconds turns into ticks at the game's current speed.
struct TLogicClock {
    float Delta = 1.0f;
    float TickMs = 5.0f;  // milliseconds per logic tick
    float Speed = 1.0f;   // below 1 in slow motion
    float TicksForMs(float ms) const { return ms / TickMs / Speed; }
    // Milliseconds of real time that `ticks` logic ticks last at the current tick length.
    float MsForTicks(float ticks) const { return ticks * TickMs; }
};

// There is one logic loop per process, so one clock: read it here. The application's
// fixed-rate logic drives it through DriveLogicClock() (and the name Delta in the
// application's globals is this clock's Delta); tests and tools that step things by hand
// set it the same way. Until something drives it, one tick passes per update at 200 Hz.
namespace logic_clock_detail {
extern TLogicClock clock;  // constant-initialised, so it is ready before any code runs
}
constexpr const TLogicClock& LogicClock() { return logic_clock_detail::clock; }
constexpr TLogicClock& DriveLogicClock() { return logic_clock_detail::clock; }
