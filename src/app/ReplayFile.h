#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/Events.h"

// A recording of a run: its seed, the clock's start, a frame limit, and per frame the
// input events each pump delivered, the focus answers the window gave, the milliseconds the clock moved at its end and, now
// and then, a digest of the game's state there (recordings without digests still play).
// Recordings are files like any other and may be damaged or hand-made, so every number
// is checked against what a real run can produce before the program sees it.
struct ReplayEvent {
    int pump = 0;
    TEvent event;
};

// An answer the window system gave outside its events: whether the window had the focus
// when the program asked after `pump` pumps of the frame.
struct ReplayFocus {
    int pump = 0;
    bool focused = false;
};

struct ReplayFrame {
    std::vector<ReplayEvent> events;
    std::vector<ReplayFocus> focus;
    std::uint32_t elapsedMs = 0;
    bool complete = false;  // false for the frame in which the recorded run ended
    // A digest of what the game held at the end of the frame, taken every few seconds so
    // that a replay going its own way stops where it parted; `digestLine` is the line of
    // the recording that holds it, for the message.
    bool digestGiven = false;
    std::uint64_t digest = 0;
    int digestLine = 0;
};

struct ReplayScript {
    bool seedGiven = false;
    int seed = 0;
    std::uint32_t start = 0;
    long long frames = 0;  // 0: no limit was recorded
    std::vector<ReplayFrame> steps{ReplayFrame{}};
};

inline constexpr const char* REPLAY_HEADER = "quellmarch-replay 1";

// The bounds a recorded value must keep. Wheel steps and pointer positions feed sums and
// scalings in the input state, so values no window system delivers are refused.
constexpr int REPLAY_MAX_PUMP = 1 << 20;
constexpr int REPLAY_MAX_WHEEL_STEPS = 1 << 16;
constexpr int REPLAY_MAX_POINTER = 1 << 20;  // pixels either side of the window's corner
// A connected controller's name ends its event's line ("e PUMP ID 0 0 0 0 NAME").
constexpr std::size_t REPLAY_MAX_PAD_NAME = 80;

// The controller name as a recording's line can hold it: one line, trimmed; empty for a
// controller without a name of its own.
std::string ReplayPadName(const std::string& name);
bool ReplayPadNameFits(const std::string& name);

// Reads the text of a recording. On a fault returns false with `error` naming the line
// ("line N: cannot read '...'", or a missing header).
bool ParseReplay(const std::string& text, ReplayScript& script, std::string& error);
