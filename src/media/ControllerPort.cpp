/*
 * Tracks a single active game controller through SDL's controller events and turns its input into
 * TEvents. The file-scope active and activeId hold it. Open fills them and emits a connect event,
 * and Close empties them. TranslateController drops button and axis events from any other instance
 * id. When the active controller is removed, the next connected one is opened in its place.
 */
#include "media/ControllerPort.h"

#include <SDL.h>

#include "media/PadCodes.h"

namespace {
SDL_GameController* active = nullptr;
// Stays at -1 while no controller is open; it is only compared with events while active is set.
SDL_JoystickID activeId = -1;

int PadButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PAD_A;
    case SDL_CONTROLLER_BUTTON_B: return PAD_B;
    case SDL_CONTROLLER_BUTTON_X: return PAD_X;
    case SDL_CONTROLLER_BUTTON_Y: return PAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PAD_BACK;
    case SDL_CONTROLLER_BUTTON_START: return PAD_START;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_DPUP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DPDOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_DPLEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_DPRIGHT;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PAD_LEFTSHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PAD_RIGHTSHOULDER;
    // Buttons not listed here give -1 and make no event.
    default: return -1;
    }
}

int PadAxisOf(Uint8 sdlAxis) {
    switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PAD_LEFTX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PAD_LEFTY;
    // Only the left stick's two axes pass; every other axis gives -1.
    default: return -1;
    }
}

// Takes the controller at `deviceIndex` into use; false when it cannot be opened.
bool Open(int deviceIndex, std::vector<TEvent>& out) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return false;
    active = controller;
    // Later events name a controller by its joystick instance id, not by the device index it was
    // opened with, so that id is kept for matching.
    activeId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    TEvent connected = MakeEvent(EVENT_PADCONNECT);
    const char* name = SDL_GameControllerName(controller);
    // A nameless controller stays nameless here: the screens name it in the player's language.
    connected.extra = name ? name : "";
    out.push_back(std::move(connected));
    return true;
}

void OpenNextConnected(SDL_JoystickID gone, std::vector<TEvent>& out) {
    const int count = SDL_NumJoysticks();
    // The removed controller may still be listed while its removal is handled, so its id is
    // skipped; the first other game controller that opens wins.
    for (int i = 0; i < count; ++i)
        if (SDL_IsGameController(i) && SDL_JoystickGetDeviceInstanceID(i) != gone && Open(i, out)) return;
}

void Close() {
    if (active) SDL_GameControllerClose(active);
    active = nullptr;
    activeId = -1;
}
}  // namespace

namespace media {
void StartControllers() {
    // A second call does nothing, since the subsystem is started only once.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // The controllers already plugged in arrive as "added" events at the first pump.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void StopControllers() {
    Close();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TranslateController(const SDL_Event& e, std::vector<TEvent>& out) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index; a controller added while one is active is ignored.
        if (!active) Open(e.cdevice.which, out);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (active && e.cdevice.which == activeId) {
            const SDL_JoystickID gone = activeId;
            // The disconnect event goes out before any connect event of the replacement.
            Close();
            out.push_back(MakeEvent(EVENT_PADDISCONNECT));
            OpenNextConnected(gone, out);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (active && e.cbutton.which == activeId)
            if (const int button = PadButtonOf(e.cbutton.button); button >= 0)
                out.push_back(MakeEvent(e.type == SDL_CONTROLLERBUTTONDOWN ? EVENT_PADDOWN : EVENT_PADUP, button));
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (active && e.caxis.which == activeId)
            if (const int axis = PadAxisOf(e.caxis.axis); axis >= 0)
                out.push_back(MakeEvent(EVENT_PADAXIS, axis, e.caxis.value));
        break;
    default:
        break;
    }
}
}  // namespace media
