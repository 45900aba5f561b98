#pragma once
#include <functional>
#include <string>
#include <vector>

// Window and application events. The platform pump turns what the window system reports
// into these; the headless back-end and replays emit them directly.
enum EventId {
    EVENT_NONE = 0,
    EVENT_APPSUSPEND = 0x101,
    EVENT_APPRESUME = 0x102,
    EVENT_APPTERMINATE = 0x103,
    EVENT_APPOPENFILE = 0x104,
    EVENT_APPIDLE = 0x105,
    EVENT_KEYDOWN = 0x201,
    EVENT_KEYUP = 0x202,
    EVENT_KEYCHAR = 0x203,
    EVENT_KEYREPEAT = 0x204,
    EVENT_MOUSEDOWN = 0x401,
    EVENT_MOUSEUP = 0x402,
    EVENT_MOUSEMOVE = 0x403,
    EVENT_MOUSEWHEEL = 0x404,
    EVENT_MOUSEENTER = 0x405,
    EVENT_MOUSELEAVE = 0x406,
    EVENT_TIMERTICK = 0x801,
    EVENT_HOTKEYHIT = 0x1001,
    EVENT_GADGETACTION = 0x2001,
    EVENT_WINDOWMOVE = 0x4001,
    EVENT_WINDOWSIZE = 0x4002,
    EVENT_WINDOWCLOSE = 0x4003,
    EVENT_WINDOWACTIVATE = 0x4004,
    EVENT_WINDOWACCEPT = 0x4005,
    EVENT_MENUACTION = 0x8001,
    EVENT_STREAMEOF = 0x10001,
    EVENT_STREAMAVAIL = 0x10002,
    EVENT_PROCESSEXIT = 0x20001,
    // The game controller in use: `data` is a PadButton or PadAxis, `x` an axis's value,
    // `extra` the name of a controller that connected.
    EVENT_PADDOWN = 0x40001,
    EVENT_PADUP = 0x40002,
    EVENT_PADAXIS = 0x40003,
    EVENT_PADCONNECT = 0x40004,
    EVENT_PADDISCONNECT = 0x40005,
    EVENT_USEREVENTMASK = 0x80000000,
};

struct TEvent {
    int id = EVENT_NONE;
    int source = 0;
    int data = 0;   // key code, character, mouse button, wheel steps, pad button or axis
    int mods = 0;
    int x = 0;      // mouse position in physical window pixels; a pad axis's value
    int y = 0;
    std::string extra;
};

// An event with its id, data and position (or a pad axis's value in x), as the window, the
// controllers and the scripts make them.
inline TEvent MakeEvent(int id, int data = 0, int x = 0, int y = 0) {
    TEvent event;
    event.id = id;
    event.data = data;
    event.x = x;
    event.y = y;
    return event;
}

// "AppSuspend", "KeyDown", ... or "Unknown Event, id=" followed by the id.
std::string EventName(int id);

// Emits an event: hooks see it, the polled input state takes it in, and it joins the queue.
void EmitEvent(const TEvent& event);
// Reads what the window system has for us and emits it (no-op in the headless back-end).
void PollSystem();
// Takes the next event off the queue into CurrentEvent(); pumps the system first when
// the queue is empty. Returns its id, or EVENT_NONE when there is none.
int PollEvent();
// Like PollEvent, but sleeps until an event arrives (headless: returns EVENT_NONE).
int WaitEvent();
// Sleeps until the window system has an event or `timeoutMs` pass, without taking the
// event; returns at once when events are queued, and in the headless back-end. True when
// an event is waiting.
bool WaitForWindowEvent(int timeoutMs);
// The next event without taking it; EVENT_NONE when the queue is empty.
int PeekEvent();
const TEvent& CurrentEvent();
void FlushEvents();

using EventHook = std::function<void(const TEvent&)>;
int AddEventHook(EventHook hook);  // returns a handle for RemoveEventHook
void RemoveEventHook(int handle);

// Called once per PollSystem with the events it found, before they are emitted: lets a
// recorder keep each pump's events, and a replay suppress the window system entirely.
using PumpFilter = std::function<void(std::vector<TEvent>& events)>;
void SetPumpFilter(PumpFilter filter);
