/*
 * Keeps one file-wide record of keyboard, typed-character and mouse state, which
 * media::InputTakeEvent updates from each emitted event and the polling functions below read. Hit
 * counters pile up until a KeyHit or MouseHit call returns and clears them, while held flags
 * follow the latest down or up event. Mouse position is stored in physical pixels and turned into
 * virtual units only when read, using the scale of whichever graphics object is current at that
 * moment. Cursor calls reach SDL only when the real media backend is active, so the polled state
 * still works without a window.
 */
#include "media/Input.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include "media/Graphics.h"
#include "media/InputState.h"
#include "media/KeyCodes.h"
#include "media/Platform.h"
#include "media/SaturatingAdd.h"

namespace {
// The unsigned read and write counters run freely and are reduced modulo this size, which stays
// consistent when they wrap because 256 divides the unsigned range.
constexpr int CHAR_RING = 256;
constexpr int MOUSE_BUTTONS = 4;  // index 1..3 used

struct PolledState {
    std::array<int, KEY_COUNT> keyHits{};
    std::array<int, KEY_COUNT> keyDown{};
    std::array<int, CHAR_RING> chars{};
    unsigned charRead = 0, charWrite = 0;
    std::array<int, MOUSE_BUTTONS> mouseHits{};
    std::array<int, MOUSE_BUTTONS> mouseDown{};
    int mouseX = 0, mouseY = 0, mouseZ = 0;  // physical pixels, wheel steps
} state;

// With no current graphics the factor is 1, so MouseX and MouseY then report physical pixels.
float MouseScaleX() {
    const TMax2DGraphics* g = CurrentGraphics();
    return g ? g->vres_mousexscale : 1.0f;
}
float MouseScaleY() {
    const TMax2DGraphics* g = CurrentGraphics();
    return g ? g->vres_mouseyscale : 1.0f;
}

bool ValidKey(int code) { return code >= 0 && code < KEY_COUNT; }
bool ValidButton(int button) { return button >= 1 && button < MOUSE_BUTTONS; }
}  // namespace

namespace media {
void InputTakeEvent(const TEvent& event) {
    switch (event.id) {
    case EVENT_KEYDOWN:
        // Codes outside the table come from keys we do not map; they must not index it.
        if (ValidKey(event.data)) {
            ++state.keyHits[event.data];
            state.keyDown[event.data] = 1;
        }
        break;
    case EVENT_KEYUP:
        if (ValidKey(event.data)) state.keyDown[event.data] = 0;
        break;
    case EVENT_KEYCHAR:
        // The unsigned difference counts unread characters even after the counters wrap; once 256
        // are waiting, further characters are dropped rather than overwriting unread ones.
        if (state.charWrite - state.charRead < CHAR_RING) {
            state.chars[state.charWrite % CHAR_RING] = event.data;
            ++state.charWrite;
        }
        break;
    case EVENT_MOUSEDOWN:
        if (ValidButton(event.data)) {
            ++state.mouseHits[event.data];
            state.mouseDown[event.data] = 1;
        }
        break;
    case EVENT_MOUSEUP:
        if (ValidButton(event.data)) state.mouseDown[event.data] = 0;
        break;
    case EVENT_MOUSEMOVE:
        state.mouseX = event.x;
        state.mouseY = event.y;
        break;
    case EVENT_MOUSEWHEEL:
        state.mouseZ = SaturatingAdd(state.mouseZ, event.data);
        break;
    default:
        break;
    }
}
}  // namespace media

// Three presses since the last call return 3, and an immediate second call returns 0.
int KeyHit(int code) {
    if (!ValidKey(code)) return 0;
    const int hits = state.keyHits[code];
    state.keyHits[code] = 0;
    return hits;
}

int KeyDown(int code) { return ValidKey(code) ? state.keyDown[code] : 0; }

int GetChar() {
    if (state.charRead == state.charWrite) return 0;
    return state.chars[state.charRead++ % CHAR_RING];
}

void FlushKeys() {
    state.keyHits.fill(0);
    state.keyDown.fill(0);
    // Setting both counters equal empties the ring, whatever was unread.
    state.charRead = state.charWrite = 0;
}

int MouseHit(int button) {
    if (!ValidButton(button)) return 0;
    const int hits = state.mouseHits[button];
    state.mouseHits[button] = 0;
    return hits;
}

int MouseDown(int button) { return ValidButton(button) ? state.mouseDown[button] : 0; }
// The product is truncated toward zero: physical 401 at scale 0.5 reads as 200.
int MouseX() { return static_cast<int>(state.mouseX * MouseScaleX()); }
int MouseY() { return static_cast<int>(state.mouseY * MouseScaleY()); }
int MouseZ() { return state.mouseZ; }

void FlushMouse() {
    state.mouseHits.fill(0);
    state.mouseDown.fill(0);
    state.mouseZ = 0;
}

// The position is stored even without a window so MouseX reads it back at once; SDL warps within
// the focused window when given nullptr.
void MoveMouse(int x, int y) {
    state.mouseX = x;
    state.mouseY = y;
    if (CurrentMediaBackend() == MediaBackend::Real) SDL_WarpMouseInWindow(nullptr, x, y);
}

void ShowMouse() {
    if (CurrentMediaBackend() == MediaBackend::Real) SDL_ShowCursor(SDL_ENABLE);
}

void HideMouse() {
    if (CurrentMediaBackend() == MediaBackend::Real) SDL_ShowCursor(SDL_DISABLE);
}
