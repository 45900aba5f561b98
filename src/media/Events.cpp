/*
 * Gathers input from SDL, from direct emits and from replays into one queue of TEvents. PollSystem
 * drains SDL into a reused batch through Translate, lets an optional pump filter edit that batch,
 * then emits each event. EmitEvent shows an event to the hooks and to the polled input state
 * before queueing it. PollEvent and WaitEvent take events from the queue into the current event
 * and pump only when the queue is empty, so queued events always come out before the system is
 * read again.
 */
#include "media/Events.h"

#include <SDL.h>

#include <deque>
#include <map>

#include "media/ControllerPort.h"
#include "media/InputState.h"
#include "media/KeyCodes.h"
#include "media/KeyMap.h"
#include "media/Platform.h"
#include "media/RealWindow.h"

namespace {
std::deque<TEvent> queue;
TEvent current;
// A map ordered by handle, so hooks run in the order they were added.
std::map<int, EventHook> hooks;
int nextHook = 1;
PumpFilter pumpFilter;
std::vector<TEvent> pumped;  // reused by every pump, so pumping does not allocate

int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

// Pointer positions in display pixels: in desktop full screen the window is larger than
// the display the game draws into.
TEvent MakePointer(int id, int data, int x, int y) {
    media::WindowToDisplay(x, y);
    return MakeEvent(id, data, x, y);
}

void AppendUtf8Chars(const char* text, std::vector<TEvent>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t code = *p;
        int extra = 0;
        // The lead byte sets how many continuation bytes follow; ASCII, and any byte that starts
        // no sequence, keeps its own value with none.
        if (code >= 0xF0) { code &= 0x07; extra = 3; }
        else if (code >= 0xE0) { code &= 0x0F; extra = 2; }
        else if (code >= 0xC0) { code &= 0x1F; extra = 1; }
        ++p;
        // Stops at the first byte that is not a continuation, so a cut-off sequence yields what
        // was gathered; "é" as 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) code = (code << 6) | (*p & 0x3F);
        out.push_back(MakeEvent(EVENT_KEYCHAR, static_cast<int>(code)));
    }
}

// Keys that type a control character as well as pressing a key.
int ControlCharacter(int virtualKey) {
    switch (virtualKey) {
    case KEY_BACKSPACE: return 8;
    case KEY_TAB: return 9;
    case KEY_ENTER: return 13;
    case KEY_ESCAPE: return 27;
    default: return 0;
    }
}

void Translate(const SDL_Event& e, std::vector<TEvent>& out) {
    switch (e.type) {
    case SDL_QUIT:
        out.push_back(MakeEvent(EVENT_APPTERMINATE));
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.push_back(MakeEvent(EVENT_APPTERMINATE)); break;
        // Losing focus and minimising both suspend; only a focus gain, or a restore that has the
        // focus, resumes.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: out.push_back(MakeEvent(EVENT_APPSUSPEND)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(MakeEvent(EVENT_APPRESUME)); break;
        case SDL_WINDOWEVENT_RESTORED:
            media::NoteWindowExposed();
            // Shown again without the focus, the game stays in the background.
            if (SDL_Window* window = SDL_GetWindowFromID(e.window.windowID);
                window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS))
                out.push_back(MakeEvent(EVENT_APPRESUME));
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: media::NoteWindowExposed(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            media::NoteWindowResized();
            media::NoteWindowExposed();
            break;
        case SDL_WINDOWEVENT_ENTER: out.push_back(MakeEvent(EVENT_MOUSEENTER)); break;
        case SDL_WINDOWEVENT_LEAVE: out.push_back(MakeEvent(EVENT_MOUSELEAVE)); break;
        case SDL_WINDOWEVENT_MOVED:
            out.push_back(MakeEvent(EVENT_WINDOWMOVE, 0, e.window.data1, e.window.data2));
            break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = media::VirtualKeyFromScancode(e.key.keysym.scancode);
        // Scancodes without a virtual key make no event at all.
        if (key < 0) break;
        if (e.type == SDL_KEYUP) {
            out.push_back(MakeEvent(EVENT_KEYUP, key));
            break;
        }
        out.push_back(MakeEvent(e.key.repeat ? EVENT_KEYREPEAT : EVENT_KEYDOWN, key));
        // Runs for repeats too, so holding Backspace types a backspace character on every repeat;
        // a key release types nothing.
        if (const int ch = ControlCharacter(key)) out.push_back(MakeEvent(EVENT_KEYCHAR, ch));
        break;
    }
    case SDL_TEXTINPUT:
        AppendUtf8Chars(e.text.text, out);
        break;
    case SDL_MOUSEMOTION:
        out.push_back(MakePointer(EVENT_MOUSEMOVE, 0, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons other than left, right and middle give 0 and make no event.
        if (const int button = MouseButton(e.button.button)) {
            const int id = e.type == SDL_MOUSEBUTTONDOWN ? int(EVENT_MOUSEDOWN) : int(EVENT_MOUSEUP);
            out.push_back(MakePointer(id, button, e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // Only the vertical wheel steps are kept, in data.
        out.push_back(MakeEvent(EVENT_MOUSEWHEEL, e.wheel.y));
        break;
    default:
        // Every other type goes to the controller translator, which adds nothing for types it does
        // not handle.
        media::TranslateController(e, out);
        break;
    }
}
}  // namespace

std::string EventName(int id) {
    switch (id) {
    case EVENT_APPSUSPEND: return "AppSuspend";
    case EVENT_APPRESUME: return "AppResume";
    case EVENT_APPTERMINATE: return "AppTerminate";
    case EVENT_APPOPENFILE: return "AppOpenFile";
    case EVENT_APPIDLE: return "AppIdle";
    case EVENT_KEYDOWN: return "KeyDown";
    case EVENT_KEYUP: return "KeyUp";
    case EVENT_KEYCHAR: return "KeyChar";
    case EVENT_KEYREPEAT: return "KeyRepeat";
    case EVENT_MOUSEDOWN: return "MouseDown";
    case EVENT_MOUSEUP: return "MouseUp";
    case EVENT_MOUSEMOVE: return "MouseMove";
    case EVENT_MOUSEWHEEL: return "MouseWheel";
    case EVENT_MOUSEENTER: return "MouseEnter";
    case EVENT_MOUSELEAVE: return "MouseLeave";
    case EVENT_TIMERTICK: return "TimerTick";
    case EVENT_HOTKEYHIT: return "HotkeyHit";
    case EVENT_GADGETACTION: return "GadgetAction";
    case EVENT_WINDOWMOVE: return "WindowMove";
    case EVENT_WINDOWSIZE: return "WindowSize";
    case EVENT_WINDOWCLOSE: return "WindowClose";
    case EVENT_WINDOWACTIVATE: return "WindowActivate";
    case EVENT_WINDOWACCEPT: return "WindowAccept";
    case EVENT_MENUACTION: return "MenuAction";
    case EVENT_STREAMEOF: return "StreamEof";
    case EVENT_STREAMAVAIL: return "StreamAvail";
    case EVENT_PROCESSEXIT: return "ProcessExit";
    case EVENT_PADDOWN: return "PadDown";
    case EVENT_PADUP: return "PadUp";
    case EVENT_PADAXIS: return "PadAxis";
    case EVENT_PADCONNECT: return "PadConnect";
    case EVENT_PADDISCONNECT: return "PadDisconnect";
    default:
        // Any id with the top bit set is a user event, whatever its lower bits hold.
        if (static_cast<unsigned>(id) & EVENT_USEREVENTMASK) return "UserEvent";
        return "Unknown Event, id=" + std::to_string(id);
    }
}

void EmitEvent(const TEvent& event) {
    // Hooks and the input state see every event, even one that FlushEvents later drops from the
    // queue.
    for (auto& [handle, hook] : hooks) hook(event);
    media::InputTakeEvent(event);
    queue.push_back(event);
}

void PollSystem() {
    pumped.clear();
    // The headless back-end reads nothing from SDL, but the filter still runs, so a replay can
    // supply the batch.
    if (CurrentMediaBackend() == MediaBackend::Real && SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e, pumped);
    }
    if (pumpFilter) pumpFilter(pumped);
    for (const TEvent& event : pumped) EmitEvent(event);
}

int PollEvent() {
    if (queue.empty()) PollSystem();
    if (queue.empty()) {
        // Resetting the current event when the queue is empty means stale data is never read as
        // new.
        current = TEvent{};
        return EVENT_NONE;
    }
    current = std::move(queue.front());
    queue.pop_front();
    return current.id;
}

int WaitEvent() {
    while (queue.empty()) {
        PollSystem();
        if (!queue.empty()) break;
        // Without the real back-end, or with a filter deciding each batch, it returns EVENT_NONE
        // instead of sleeping.
        if (CurrentMediaBackend() != MediaBackend::Real || pumpFilter) return EVENT_NONE;
        // Waits up to 10 ms for SDL to have an event without taking it; the loop then pumps again.
        SDL_WaitEventTimeout(nullptr, 10);
    }
    return PollEvent();
}

bool WaitForWindowEvent(int timeoutMs) {
    if (!queue.empty()) return true;
    if (CurrentMediaBackend() != MediaBackend::Real || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
    // Leaves the event in SDL's queue for the next pump to translate.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

int PeekEvent() { return queue.empty() ? int(EVENT_NONE) : queue.front().id; }
const TEvent& CurrentEvent() { return current; }
void FlushEvents() {
    // Pumps first so pending system events are dropped as well; hooks and the input state have
    // still seen them.
    PollSystem();
    queue.clear();
}

int AddEventHook(EventHook hook) {
    hooks.emplace(nextHook, std::move(hook));
    // Handles start at 1 and only grow, so a removed handle is never given out again.
    return nextHook++;
}

void RemoveEventHook(int handle) { hooks.erase(handle); }

void SetPumpFilter(PumpFilter filter) { pumpFilter = std::move(filter); }
