#pragma once
#include <cstdint>

// How often a screen is drawn. While something moves (a swap, a fall, a burst, a fade, the
// player's pointer) every pass is drawn. Once the screen has shown nothing but decorative
// motion (glints, glows, blinks, drifting creatures, a clock) for a while and the player
// has not touched anything, it is drawn only Hertz times a second: that motion needs no
// more, and a software renderer pays for every pixel of every frame drawn. Any input ends
// the rest at once, so the frame answering it is drawn in the pass that reads it. Only the
// drawing is paced: the logic runs every pass, so what the game does never depends on it.
class TDecorPace {
public:
    // The glints and glows are slow swells and the clock turns once a second; the trapped
    // creatures' blinks (15 pictures a second) and the bonus loops skip a picture or two,
    // which at rest reads as the same motion. Each frame costs a software renderer 5-10 ms.
    static constexpr int Hertz = 10;
    static constexpr std::uint32_t PeriodMs = 1000 / Hertz;
    // Input and motion must have been quiet this long before the pace drops.
    static constexpr std::uint32_t SettleMs = 1000;

    // A key, a button, the wheel or the pointer moved.
    void NoteInput(std::uint32_t nowMs);
    // Whether this pass is drawn: atRest tells that the screen shows nothing but
    // decorative motion now, drawn hertz times a second while it rests.
    bool Draw(std::uint32_t nowMs, bool atRest, int hertz = Hertz);
    // The pace starts over as after input (a new screen, a window shown again).
    void Reset(std::uint32_t nowMs) { NoteInput(nowMs); }
    bool Resting() const { return resting_; }

private:
    std::uint32_t quietSince_ = 0;  // the later of the last input and the last motion
    std::uint32_t lastDrawn_ = 0;
    bool resting_ = false;
};
