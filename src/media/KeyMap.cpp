/*
 * Translates SDL scancodes, which name physical key positions whatever the keyboard layout, into
 * the game's virtual key codes. Runs of keys that SDL numbers consecutively are mapped by their
 * offset from the first key of the run, and every other supported key has its own case. Anything
 * else yields -1, which callers must treat as a key with no code.
 */
#include "media/KeyMap.h"

#include <SDL.h>

#include "media/KeyCodes.h"

namespace media {
// Scancodes are positions, so the key in the QWERTY A position reports KEY_A on any layout;
// SDL_SCANCODE_C gives KEY_A + 2.
int VirtualKeyFromScancode(int scancode) {
    // Letters and digits are contiguous in both tables.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return KEY_A + (scancode - SDL_SCANCODE_A);
    // SDL places 0 after 9, so only 1..9 form a run here and 0 goes to the switch below; the
    // keypad digits follow the same pattern.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return KEY_1 + (scancode - SDL_SCANCODE_1);
    // Only F1..F12 are mapped; higher function keys fall through to -1.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return KEY_F1 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return KEY_NUM1 + (scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return KEY_0;
    case SDL_SCANCODE_KP_0: return KEY_NUM0;
    case SDL_SCANCODE_RETURN: return KEY_ENTER;
    // Main and keypad Enter both report KEY_ENTER, so polling cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER: return KEY_ENTER;
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_TAB: return KEY_TAB;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_MINUS: return KEY_MINUS;
    case SDL_SCANCODE_EQUALS: return KEY_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return KEY_OPENBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return KEY_CLOSEBRACKET;
    case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return KEY_QUOTES;
    case SDL_SCANCODE_GRAVE: return KEY_TILDE;
    case SDL_SCANCODE_COMMA: return KEY_COMMA;
    case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
    case SDL_SCANCODE_SLASH: return KEY_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return KEY_CAPSLOCK;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_INSERT: return KEY_INSERT;
    case SDL_SCANCODE_HOME: return KEY_HOME;
    case SDL_SCANCODE_PAGEUP: return KEY_PAGEUP;
    case SDL_SCANCODE_DELETE: return KEY_DELETE;
    case SDL_SCANCODE_END: return KEY_END;
    case SDL_SCANCODE_PAGEDOWN: return KEY_PAGEDOWN;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLL;
    case SDL_SCANCODE_KP_DIVIDE: return KEY_NUMDIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return KEY_NUMMULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return KEY_NUMSUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return KEY_NUMADD;
    case SDL_SCANCODE_KP_PERIOD: return KEY_NUMDECIMAL;
    case SDL_SCANCODE_LSHIFT: return KEY_LSHIFT;
    case SDL_SCANCODE_RSHIFT: return KEY_RSHIFT;
    case SDL_SCANCODE_LCTRL: return KEY_LCONTROL;
    case SDL_SCANCODE_RCTRL: return KEY_RCONTROL;
    case SDL_SCANCODE_LALT: return KEY_LALT;
    case SDL_SCANCODE_RALT: return KEY_RALT;
    // SDL's GUI keys become the left and right system-key codes.
    case SDL_SCANCODE_LGUI: return KEY_LSYS;
    case SDL_SCANCODE_RGUI: return KEY_RSYS;
    // Media keys, international keys and any scancode not listed above all end here.
    default: return -1;
    }
}
}  // namespace media
