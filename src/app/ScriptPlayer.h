#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/InputScript.h"
#include "media/Events.h"

// Turns a script of player actions into the events the window system would deliver, pump
// by pump. A click is a press and a release in the same pump (as a touchpad's tap sends
// them); a key is released in the next frame, so a combination such as Alt+Return is seen
// held; the second click of a double click follows 100 ms after the first.
class TScriptPlayer {
public:
    // Maps a logical 800 x 600 position to the display pixels that pointer events carry.
    using PositionMap = std::function<void(int& x, int& y)>;

    explicit TScriptPlayer(std::vector<TScriptStep> steps, PositionMap toDisplay = {});

    // Appends to `out` what is due while frame `frame` (counted from 1) is being made and
    // the clock reads `now`: actions of this and earlier frames not yet delivered, then
    // releases and second clicks whose moment has come.
    void Deliver(long long frame, std::uint32_t now, std::vector<TEvent>& out);
    bool Finished() const { return next_ >= steps_.size() && pending_.empty(); }

    static constexpr std::uint32_t DOUBLE_CLICK_GAP_MS = 100;

private:
    struct Pending {
        long long frame = 0;   // not before this frame ...
        std::uint32_t at = 0;  // ... nor before this clock reading
        std::vector<TEvent> events;
    };
    void Expand(const TScriptStep& step, long long frame, std::uint32_t now, std::vector<TEvent>& out);
    TEvent Pointer(int id, int data, int x, int y) const;

    std::vector<TScriptStep> steps_;
    std::size_t next_ = 0;
    std::vector<Pending> pending_;
    PositionMap toDisplay_;
};
