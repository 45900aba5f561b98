/*
 * Turns script steps into window-system events for the frame being built. Deliver first releases
 * queued entries whose frame and clock reading have both come, then expands each step whose frame
 * has been reached, moving next_ forward. Expand appends the immediate events to `out` and queues
 * the later ones (key and pad releases, a double click's second click) in pending_. Pointer events
 * pass through the optional PositionMap first. Finished holds once every step is expanded and
 * nothing is left queued.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>

#include "media/KeyCodes.h"

namespace {
constexpr int LEFT_BUTTON = 1, RIGHT_BUTTON = 2;

bool Holds(const TScriptStep& step, int modifier) {
    return std::find(step.modifiers.begin(), step.modifiers.end(), modifier) != step.modifiers.end();
}

// The character a key types on a US layout, 0 for none: keys that type a control
// character do so whatever else is held, as on the desktop; with Ctrl or Alt held the
// others type nothing.
int TypedCharacter(const TScriptStep& step) {
    switch (step.key) {
    case KEY_BACKSPACE: return 8;
    case KEY_TAB: return 9;
    case KEY_ENTER: return 13;
    case KEY_ESCAPE: return 27;
    default: break;
    }
    // Only the left Control and Alt keys are checked here.
    if (Holds(step, KEY_LCONTROL) || Holds(step, KEY_LALT)) return 0;
    const bool shift = Holds(step, KEY_LSHIFT);
    if (step.key == KEY_SPACE) return ' ';
    // The arithmetic assumes the codes for A..Z run consecutively. For example, Shift with KEY_C
    // gives 'A' + 2 = 'C'.
    if (step.key >= KEY_A && step.key <= KEY_Z) return (shift ? 'A' : 'a') + (step.key - KEY_A);
    // A shifted digit takes its character from the US number row by index. For example, Shift with
    // KEY_1 gives index 1, which is '!'.
    if (step.key >= KEY_0 && step.key <= KEY_9) return shift ? ")!@#$%^&*("[step.key - KEY_0] : '0' + (step.key - KEY_0);
    return 0;
}
}  // namespace

TScriptPlayer::TScriptPlayer(std::vector<TScriptStep> steps, PositionMap toDisplay)
    : steps_(std::move(steps)), toDisplay_(std::move(toDisplay)) {}

TEvent TScriptPlayer::Pointer(int id, int data, int x, int y) const {
    // The position is mapped in place before it is stored, so the event carries display pixels.
    if (toDisplay_) toDisplay_(x, y);
    TEvent event = MakeEvent(id, data);
    event.x = x;
    event.y = y;
    return event;
}

void TScriptPlayer::Deliver(long long frame, std::uint32_t now, std::vector<TEvent>& out) {
    // What was put off comes first: it belongs to earlier actions.
    for (std::size_t i = 0; i < pending_.size();) {
        // Both conditions must hold. For example, a double click expanded in frame 5 at clock 1000
        // queues {6, 1100}. If frame 6 is made at clock 1050, the second click waits for a later
        // frame.
        if (pending_[i].frame <= frame && now >= pending_[i].at) {
            out.insert(out.end(), pending_[i].events.begin(), pending_[i].events.end());
            // The index is not advanced, because the next entry has just moved into slot i.
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (next_ < steps_.size() && steps_[next_].frame <= frame) Expand(steps_[next_++], frame, now, out);
}

void TScriptPlayer::Expand(const TScriptStep& step, long long frame, std::uint32_t now, std::vector<TEvent>& out) {
    const int x = step.x, y = step.y;
    auto click = [&](int button, std::vector<TEvent>& into) {
        into.push_back(Pointer(EVENT_MOUSEMOVE, 0, x, y));
        into.push_back(Pointer(EVENT_MOUSEDOWN, button, x, y));
        into.push_back(Pointer(EVENT_MOUSEUP, button, x, y));
    };
    switch (step.action) {
    case ScriptAction::Click: click(LEFT_BUTTON, out); break;
    case ScriptAction::RightClick: click(RIGHT_BUTTON, out); break;
    case ScriptAction::DoubleClick: {
        click(LEFT_BUTTON, out);
        Pending second{frame + 1, now + DOUBLE_CLICK_GAP_MS, {}};
        click(LEFT_BUTTON, second.events);
        pending_.push_back(std::move(second));
        break;
    }
    case ScriptAction::Move: out.push_back(Pointer(EVENT_MOUSEMOVE, 0, x, y)); break;
    case ScriptAction::Press:
        out.push_back(Pointer(EVENT_MOUSEMOVE, 0, x, y));
        out.push_back(Pointer(EVENT_MOUSEDOWN, LEFT_BUTTON, x, y));
        break;
    case ScriptAction::Release:
        out.push_back(Pointer(EVENT_MOUSEMOVE, 0, x, y));
        out.push_back(Pointer(EVENT_MOUSEUP, LEFT_BUTTON, x, y));
        break;
    case ScriptAction::Key: {
        // An `at` of 0 puts no clock condition on the release, so it comes with the next frame
        // whatever the clock reads.
        Pending release{frame + 1, 0, {}};
        for (const int modifier : step.modifiers) out.push_back(MakeEvent(EVENT_KEYDOWN, modifier));
        out.push_back(MakeEvent(EVENT_KEYDOWN, step.key));
        if (const int ch = TypedCharacter(step)) out.push_back(MakeEvent(EVENT_KEYCHAR, ch));
        release.events.push_back(MakeEvent(EVENT_KEYUP, step.key));
        // Modifiers are released in the reverse of their press order, after the key itself.
        for (auto m = step.modifiers.rbegin(); m != step.modifiers.rend(); ++m)
            release.events.push_back(MakeEvent(EVENT_KEYUP, *m));
        pending_.push_back(std::move(release));
        break;
    }
    case ScriptAction::Text:
        // Text produces only character events, with no key down or up, so only code that reads
        // typed characters sees it.
        for (const char32_t ch : step.text) out.push_back(MakeEvent(EVENT_KEYCHAR, static_cast<int>(ch)));
        break;
    case ScriptAction::Close: out.push_back(MakeEvent(EVENT_APPTERMINATE)); break;
    case ScriptAction::FocusOut: out.push_back(MakeEvent(EVENT_APPSUSPEND)); break;
    case ScriptAction::FocusIn: out.push_back(MakeEvent(EVENT_APPRESUME)); break;
    case ScriptAction::PadButton:
        // Let go in the next frame, as a key is.
        out.push_back(MakeEvent(EVENT_PADDOWN, step.pad));
        pending_.push_back({frame + 1, 0, {MakeEvent(EVENT_PADUP, step.pad)}});
        break;
    case ScriptAction::PadAxis: {
        TEvent moved = MakeEvent(EVENT_PADAXIS, step.pad);
        // The axis position travels in the event's x field.
        moved.x = step.value;
        out.push_back(moved);
        break;
    }
    case ScriptAction::PadConnect: {
        TEvent connected = MakeEvent(EVENT_PADCONNECT);
        connected.extra = SCRIPT_PAD_NAME;
        out.push_back(std::move(connected));
        break;
    }
    case ScriptAction::PadDisconnect: out.push_back(MakeEvent(EVENT_PADDISCONNECT)); break;
    }
}
