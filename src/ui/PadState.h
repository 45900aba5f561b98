#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "media/PadCodes.h"

struct TEvent;

// The game controller as one logic update sees it, and the plain mapping that makes it
// press the keys the game already understands, so every screen and the board play by it
// unchanged: the D-pad and the left stick are the arrows (held, they repeat as a held key
// does), A is Enter, B and Back are Escape, Start is Enter (and on the board the menu), X is
// H (the hint), Y or either shoulder held is Shift (the diagonal chord).
class TPadState {
public:
    // A stick pushed past PRESS_AT counts as a press of its direction; it is let go only
    // once back within RELEASE_AT, so a stick resting near the edge does not flicker.
    static constexpr int PRESS_AT = 16000, RELEASE_AT = 8000;
    static constexpr std::uint32_t REPEAT_AFTER_MS = 400, REPEAT_EVERY_MS = 120;
    enum Direction { UP, DOWN, LEFT, RIGHT, DIRECTIONS };

    // Takes in a controller event; returns the key it presses now, or -1.
    int Take(const TEvent& event);
    // The key a direction held long enough presses again at `nowMs`, or -1; call until -1.
    int Repeat(std::uint32_t nowMs);
    // The key is held through the controller.
    bool HoldsKey(int code) const;
    // The Start presses taken since the last call (they press Enter as well).
    int TakeStart();
    // The controller went away since the last call.
    bool TakeLost();

    bool Connected() const { return connected_; }
    const std::string& Name() const { return name_; }
    bool ButtonDown(int button) const { return button >= 0 && button < PAD_BUTTON_COUNT && buttons_[button]; }
    int Axis(int axis) const { return axis >= 0 && axis < PAD_AXIS_COUNT ? axes_[axis] : 0; }
    bool DirectionHeld(int direction) const;
    // Counts the changes a player makes: buttons, directions entered or left, plugging in
    // and out. A stick's small wanderings inside its dead zone are no change, so a worn stick
    // that drifts does not keep waking the game.
    unsigned Changes() const { return changes_; }
    // Lets go of everything held (the keys were flushed, or the controller went away).
    void Release();

    static int KeyOfButton(int button);
    static int KeyOfDirection(int direction);

private:
    // A direction newly held presses its arrow, and its repeat starts at the next Repeat.
    int Update(const std::array<bool, DIRECTIONS>& before);

    bool connected_ = false;
    std::string name_;
    std::array<bool, PAD_BUTTON_COUNT> buttons_{};
    std::array<int, PAD_AXIS_COUNT> axes_{};
    std::array<bool, DIRECTIONS> stick_{};  // the stick's directions, with the release margin
    std::array<bool, DIRECTIONS> repeatStarted_{};
    std::array<std::uint32_t, DIRECTIONS> nextRepeat_{};
    int startHits_ = 0;
    bool lost_ = false;
    unsigned changes_ = 0;
};
